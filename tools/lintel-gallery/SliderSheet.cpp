#include "SliderSheet.h"

#include "Lintel/Tables/StyledSlider.h"

namespace LintelGallery {

using AppKit::WindowTester;

namespace {

using State = std::function<void(WindowTester&, const Placed&)>;

AppKit::NSSlider& slider(const Placed& control) { return static_cast<AppKit::NSSlider&>(*control.view); }

State at(double value)
{
    return [value](WindowTester&, const Placed& control) { slider(control).setDoubleValue(value); };
}

// Half-way, held down on the knob.
void pressed(WindowTester&, const Placed& control)
{
    auto& view = slider(control);
    view.setDoubleValue(50);
    view.cell()->highlight(true, view.bounds(), view);
}

void disabled(WindowTester&, const Placed& control)
{
    slider(control).setDoubleValue(50);
    slider(control).setEnabled(false);
}

} // namespace

ContactSheet sliderSheet()
{
    ContactSheet sheet;
    sheet.columns = {"at the start", "a quarter", "at the end", "pressed", "disabled"};
    sheet.rows = {
        {"StyledSlider",
         [](AppKit::NSView& content, CoreGraphics::CGRect where) {
             auto view = AppKit::make<Lintel::StyledSlider>(where);
             view->setMaxValue(100);
             content.addSubview(view);
             return Placed{view, view.get()};
         },
         {at(0), at(25), at(100), pressed, disabled}},
        {"StyledScrollableSlider",
         [](AppKit::NSView& content, CoreGraphics::CGRect where) {
             auto view = AppKit::make<Lintel::StyledScrollableSlider>(where);
             view->setMaxValue(100);
             view->setDoubleValue(50);
             content.addSubview(view);
             return Placed{view, view.get()};
         },
         {at(0), at(25), at(100), pressed, disabled}},
    };
    return sheet;
}

} // namespace LintelGallery

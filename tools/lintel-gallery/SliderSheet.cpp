/*
 * Builds the contact sheet of Lintel's sliders and image controls. Each row pairs a maker, which
 * places one control at the frame it is given inside the content view, with one state per column
 * that puts the placed control into that column's look. States reach the control through Placed's
 * view, cast back to the type the row's maker made, so each state only suits rows whose maker made
 * that type. The image rows give nullptr for the quarter and end columns.
 */
#include "SliderSheet.h"

#include "Lintel/Controls/ClickableImageView.h"
#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Tables/StyledSlider.h"
#include "Lintel/Tables/TrackingSlider.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSImage.h"

namespace LintelGallery {

using AppKit::WindowTester;

namespace {

using State = std::function<void(WindowTester&, const Placed&)>;

// static_cast does not check the type, so only the slider rows' states go through here.
AppKit::NSSlider& slider(const Placed& control) { return static_cast<AppKit::NSSlider&>(*control.view); }

// With the makers' maximum of 100, at(25) puts the knob a quarter of the way along.
State at(double value)
{
    return [value](WindowTester&, const Placed& control) { slider(control).setDoubleValue(value); };
}

// Half-way, held down on the knob.
void pressed(WindowTester&, const Placed& control)
{
    auto& view = slider(control);
    view.setDoubleValue(50);
    // Highlights the cell over its whole bounds, drawing the pressed look without sending a mouse
    // event.
    view.cell()->highlight(true, view.bounds(), view);
}

// Set to half-way first, so the knob sits mid-track in its disabled look.
void disabled(WindowTester&, const Placed& control)
{
    slider(control).setDoubleValue(50);
    slider(control).setEnabled(false);
}

// The control as its maker left it.
void normal(WindowTester&, const Placed&) {}

// The mouse held down on the control's middle.
void heldDown(WindowTester& tester, const Placed& control)
{
    // Converted to the window's coordinates (nullptr as the target), since the event's location is
    // given in the window.
    const CoreGraphics::CGRect frame = control.view->convert(control.view->bounds(), nullptr);
    tester.window().sendEvent(AppKit::NSEvent::mouseEvent(AppKit::NSEventType::leftMouseDown, {frame.midX(), frame.midY()}, 0, 1, 1));
}

// Only the image rows use this, so the view is cast to NSControl rather than to NSSlider.
void imageDisabled(WindowTester&, const Placed& control) { static_cast<AppKit::NSControl&>(*control.view).setEnabled(false); }

// An image view of the image at the row's frame.
template <class View>
Placed imageView(AppKit::NSView& content, CoreGraphics::CGRect where, const Foundation::ImageResource& image)
{
    // The image is set before the view is added, so it shows from the first layout.
    auto view = AppKit::make<View>(where);
    view->setImage(AppKit::NSImage::named(image));
    content.addSubview(view);
    // The view and its click target are the same view.
    return Placed{view, view.get()};
}

} // namespace

ContactSheet sliderSheet()
{
    ContactSheet sheet;
    // Each row's list of states follows these five columns in order.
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
             // Starts half-way; each state then sets its own value.
             view->setDoubleValue(50);
             content.addSubview(view);
             return Placed{view, view.get()};
         },
         {at(0), at(25), at(100), pressed, disabled}},
        {"ClickableImageView",
         [](AppKit::NSView& content, CoreGraphics::CGRect where) {
             return imageView<Lintel::ClickableImageView>(content, where, Lintel::ImageResources::organiserIconStar());
         },
         {normal, nullptr, nullptr, heldDown, imageDisabled}},
        {"TrackingSlider",
         [](AppKit::NSView& content, CoreGraphics::CGRect where) {
             // Made like the image views, then cast back to set its value.
             Placed placed = imageView<Lintel::TrackingSlider>(content, where, Lintel::ImageResources::cursorTrackingslider());
             auto& slider = static_cast<Lintel::TrackingSlider&>(*placed.view);
             slider.setDoubleValue(0.5);
             return placed;
         },
         {normal, nullptr, nullptr, heldDown, imageDisabled}},
    };
    return sheet;
}

} // namespace LintelGallery

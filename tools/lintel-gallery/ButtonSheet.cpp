/*
 * Builds the gallery's two contact sheets of buttons. Each row names a control and gives a
 * function that creates it, frames it within the cell's control rect and adds it to the content
 * view. Each row also lists one state function per column, matched by position, that puts the
 * placed control into that column's look, with nullptr where the row has no state for a column.
 * States cast the placed view to the class they need, such as NSControl, NSButton or
 * StyledSegmentedControl, so a row may only list states its control's class satisfies.
 */
#include "ButtonSheet.h"

#include "Lintel/Controls/BackButton.h"
#include "Lintel/Controls/CornerButton.h"
#include "Lintel/Controls/CursorButton.h"
#include "Lintel/Controls/DarkHighlightButton.h"
#include "Lintel/Controls/FavouriteCheckBox.h"
#include "Lintel/Controls/PopUpCyclingButton.h"
#include "Lintel/Controls/StyledButton.h"
#include "Lintel/Controls/StyledCheckBox.h"
#include "Lintel/Controls/StyledPopDownButton.h"
#include "Lintel/Controls/StyledPopUpButton.h"
#include "Lintel/Controls/StyledSegmentedControl.h"
#include "Lintel/Controls/TesselPushButton.h"
#include "Lintel/Styles/LintelResources.h"

#include "AppKit/NSImage.h"

namespace LintelGallery {

using AppKit::WindowTester;
using CoreGraphics::CGRect;

namespace {

using State = std::function<void(WindowTester&, const Placed&)>;

// The frame is set before the view joins the content. The returned Placed holds the view both as
// an owner and as a raw pointer, so the view itself is also the click target.
template <class View>
Placed place(AppKit::NSView& content, std::shared_ptr<View> view, CGRect where)
{
    view->setFrame(where);
    content.addSubview(view);
    return {view, view.get()};
}

// The frame a control of its natural size takes at the left of the cell's control frame, centred
// on its height: its intrinsic size is that of its alignment rectangle, which its alignment insets
// surround.
CGRect natural(const AppKit::NSView& view, CGRect where)
{
    // An intrinsic size of 80×22 with insets of 2 left, 2 right, 1 top and 3 bottom gives a frame
    // of 84×26. Its x is where.minX() − 2, so the alignment rectangle starts at the cell's left,
    // and its y is midY − 13.
    const CoreGraphics::CGSize size = view.intrinsicContentSize();
    const AppKit::NSEdgeInsets insets = view.alignmentRectInsets();
    const CoreGraphics::CGSize frame{size.width + insets.left + insets.right, size.height + insets.top + insets.bottom};
    return {{where.minX() - insets.left, where.midY() - frame.height / 2}, frame};
}

// The dynamic_cast on a reference throws std::bad_cast when the placed view is not an NSControl.
AppKit::NSControl& control(const Placed& placed) { return dynamic_cast<AppKit::NSControl&>(*placed.view); }

const State normal = [](WindowTester&, const Placed&) {};
// Sets only the cell's highlighted flag, without tracking a click.
const State pressed = [](WindowTester&, const Placed& placed) { control(placed).cell()->setHighlighted(true); };
// Pressed as tracking presses it, through the cell's highlight: for the cells that show a press
// otherwise than by their highlighted state.
const State highlighted = [](WindowTester&, const Placed& placed) { dynamic_cast<AppKit::NSButton&>(*placed.view).highlight(true); };
// The button is switched to a toggle type before its state is set on.
const State on = [](WindowTester&, const Placed& placed) {
    auto& button = dynamic_cast<AppKit::NSButton&>(*placed.view);
    button.setButtonType(AppKit::NSButtonType::toggle);
    button.setState(AppKit::NSControlStateValueOn);
};
const State mixed = [](WindowTester&, const Placed& placed) {
    dynamic_cast<AppKit::NSButton&>(*placed.view).setState(AppKit::NSControlStateValueMixed);
};
// Focus is shown by making the control first responder of the tester's window, not by clicking or
// tabbing.
const State focused = [](WindowTester& tester, const Placed& placed) { tester.window().makeFirstResponder(placed.view); };
const State disabled = [](WindowTester&, const Placed& placed) { control(placed).setEnabled(false); };

std::shared_ptr<AppKit::NSMenu> sortMenu()
{
    // Each call makes a new menu, so every control that takes one gets its own. Each item has no
    // action and an empty key equivalent.
    auto menu = std::make_shared<AppKit::NSMenu>();
    for (const char* title : {"Name", "Date Modified", "Size"})
        menu->addItem(std::make_shared<AppKit::NSMenuItem>(title, std::nullopt, ""));
    return menu;
}

} // namespace

ContactSheet buttonSheet()
{
    ContactSheet sheet;
    // Every row of this sheet lists six states, one per column in this order.
    sheet.columns = {"normal", "pressed", "on", "mixed", "focused", "disabled"};
    sheet.rows = {
        {"StyledButton",
         [](AppKit::NSView& t, CGRect r) {
             // Controls are made with an empty frame; place gives them their real frame once their
             // size is known.
             auto button = AppKit::make<Lintel::StyledButton>(CGRect{});
             button->setTitle("Apply");
             return place(t, button, natural(*button, r));
         },
         {normal, pressed, on, nullptr, focused, disabled}},
        {"StyledButton, fixed width 150",
         [](AppKit::NSView& t, CGRect r) {
             auto button = Lintel::StyledButton::make(CGRect{}, 150);
             button->setTitle("A title too long for its width");
             return place(t, button, natural(*button, r));
         },
         {normal, pressed, on, nullptr, focused, disabled}},
        {"StyledCheckBox",
         [](AppKit::NSView& t, CGRect r) {
             auto box = AppKit::make<Lintel::StyledCheckBox>(CGRect{});
             box->setTitle("Loop playback");
             // Check boxes take a fixed 120-point width and the full height of the cell's control
             // frame, rather than their natural size.
             box->setBordered(false);
             return place(t, box, CGRect{r.origin, {120, r.size.height}});
         },
         {normal, pressed, on, mixed, focused, disabled}},
        {"TesselPushButton",
         [](AppKit::NSView& t, CGRect r) {
             auto button = Lintel::TesselPushButton::make(CGRect{}, 30, 110);
             button->setTitle("Render");
             return place(t, button, natural(*button, r));
         },
         {normal, pressed, nullptr, nullptr, focused, disabled}},
        {"BackButton",
         [](AppKit::NSView& t, CGRect r) {
             auto back = AppKit::make<Lintel::BackButton>(CGRect{});
             return place(t, back, natural(*back, r));
         },
         {normal, pressed, on, nullptr, focused, disabled}},
        {"CornerButton",
         [](AppKit::NSView& t, CGRect r) {
             auto button = AppKit::make<Lintel::CornerButton>(CGRect{});
             button->setTitle("More");
             return place(t, button, CGRect{r.origin, {60, 24}});
         },
         {normal, pressed, nullptr, nullptr, focused, disabled}},
        {"FavouriteCheckBox",
         [](AppKit::NSView& t, CGRect r) {
             auto star = AppKit::make<Lintel::FavouriteCheckBox>(CGRect{});
             star->setTitle("Favourite");
             star->setBordered(false);
             return place(t, star, CGRect{r.origin, {120, r.size.height}});
         },
         {normal, pressed, on, nullptr, focused, disabled}},
        {"CursorButton",
         [](AppKit::NSView& t, CGRect r) {
             auto button = AppKit::make<Lintel::CursorButton>(CGRect{});
             button->setTitle("Cycle");
             return place(t, button, CGRect{r.origin, {80, 24}});
         },
         {normal, highlighted, nullptr, nullptr, focused, disabled}},
        {"DarkHighlightButton",
         [](AppKit::NSView& t, CGRect r) {
             auto button = AppKit::make<Lintel::DarkHighlightButton>(CGRect{});
             button->setImage(AppKit::NSImage::named(Lintel::ImageResources::propertiesTableAdd()));
             button->setImagePosition(AppKit::NSCellImagePosition::imageOnly);
             button->setBordered(false);
             return place(t, button, CGRect{r.origin, {24, 22}});
         },
         {normal, pressed, nullptr, nullptr, focused, disabled}},
        {"PopUpCyclingButton",
         [](AppKit::NSView& t, CGRect r) {
             // The pop-up is placed only as the cycler's target, and its Placed is discarded. The
             // row's states all act on the cycler, which sits 116 points right of the cell's left
             // edge.
             auto popUp = Lintel::StyledPopUpButton::make(CGRect{}, false, 110);
             popUp->setMenu(sortMenu());
             place(t, popUp, natural(*popUp, r));
             auto cycler = AppKit::make<Lintel::PopUpCyclingButton>(CGRect{});
             cycler->setImage(AppKit::NSImage::named(Lintel::ImageResources::organiserIconDisclose()));
             cycler->setBordered(false);
             cycler->setTarget(popUp);
             return place(t, cycler, CGRect{{r.minX() + 116, r.minY()}, {24, 22}});
         },
         {normal, highlighted, nullptr, nullptr, focused, disabled}},
    };
    return sheet;
}

ContactSheet menuButtonSheet()
{
    // These states are local to this sheet; they cast to the segmented control or the pop-up,
    // which only the rows that list them hold.
    const State selected = [](WindowTester&, const Placed& placed) {
        dynamic_cast<Lintel::StyledSegmentedControl&>(*placed.view).setHideSelection(false);
    };
    const State segmentPressed = [](WindowTester&, const Placed& placed) {
        auto& segments = dynamic_cast<Lintel::StyledSegmentedControl&>(*placed.view);
        segments.setHideSelection(false);
        // The pressed segment is 0 while the selection stays on segment 1, so both looks show at
        // once.
        segments.segmentedCell()->setPressedSegment(0);
    };
    const State labelled = [](WindowTester&, const Placed& placed) {
        dynamic_cast<Lintel::StyledPopUpButton&>(*placed.view).setLabel("Sort");
    };
    ContactSheet sheet;
    // This sheet has five columns, and each row lists five states to match them.
    sheet.columns = {"normal", "pressed", "selected, a label", "focused", "disabled"};
    sheet.rows = {
        {"StyledSegmentedControl",
         [](AppKit::NSView& t, CGRect r) {
             auto segments = AppKit::make<Lintel::StyledSegmentedControl>(CGRect{});
             segments->setSegmentCount(3);
             for (const auto& [index, label] : {std::pair{0L, "Mix"}, {1L, "Osc"}, {2L, "Env"}}) {
                 segments->setLabel(label, index);
                 // A width of 0, which AppKit takes as sizing the segment to its label.
                 segments->setWidth(0, index);
             }
             segments->setSelectedSegment(1);
             // Wider than the control frame: centred on it instead, which centres it in its cell.
             CGRect frame = natural(*segments, r);
             // Only x is recentred on the cell's midpoint; y stays centred on the control frame's
             // height as natural set it.
             frame.origin.x = r.midX() - frame.width() / 2;
             return place(t, segments, frame);
         },
         {normal, segmentPressed, selected, focused, disabled}},
        {"StyledPopUpButton",
         [](AppKit::NSView& t, CGRect r) {
             auto popUp = Lintel::StyledPopUpButton::make(CGRect{}, false, 150);
             popUp->setMenu(sortMenu());
             return place(t, popUp, natural(*popUp, r));
         },
         {normal, pressed, labelled, focused, disabled}},
        {"ToolPopUpButton",
         [](AppKit::NSView& t, CGRect r) {
             // The tool pop-up is built through the templated make with no width and then given a
             // fixed 110×20 frame.
             auto popUp = Lintel::StyledPopUpButton::make<Lintel::ToolPopUpButton>(CGRect{}, false, std::nullopt);
             popUp->setMenu(sortMenu());
             return place(t, popUp, CGRect{r.origin, {110, 20}});
         },
         {normal, pressed, nullptr, focused, disabled}},
        {"StyledPopDownButton",
         [](AppKit::NSView& t, CGRect r) {
             auto button = AppKit::make<Lintel::StyledPopDownButton>(CGRect{});
             button->setMenu(sortMenu());
             button->setTitle("Actions");
             return place(t, button, CGRect{r.origin, {120, 24}});
         },
         {normal, pressed, nullptr, focused, disabled}},
    };
    return sheet;
}

} // namespace LintelGallery

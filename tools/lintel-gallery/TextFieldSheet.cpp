/*
 * Builds the contact sheet of Lintel's text fields and labels across six states. Each maker places
 * a control and returns a Placed whose view is the control and whose clickTarget is what the
 * states click or disable. For the properties field that target is its inner text field; for the
 * TesselStyledTextField it is the hosted view's first subview. States drive the WindowTester with
 * clicks and typing, so the order of steps within a state matters, and rows give nullptr for
 * columns they have no state for.
 */
#include "TextFieldSheet.h"

#include "Lintel/Styles/LTImagesAK.h"
#include "Lintel/Tables/StyledTableGroupRowLabel.h"
#include "Lintel/Tables/StyledTableRowLabel.h"
#include "Lintel/Tables/StyledTextLabel.h"
#include "Lintel/Tables/TesselStyledTextField.h"
#include "Lintel/Tables/ValidatingPropertiesField.h"
#include "Lintel/Tables/ValidatingTextField.h"

#include "AppKit/NSText.h"
#include "Foundation/RunLoop.h"
#include "SwiftUI/NSHostingView.h"

#include <cstdlib>
#include <optional>

namespace LintelGallery {

using AppKit::WindowTester;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

namespace {

using State = std::function<void(WindowTester&, const Placed&)>;

// The text the StyledTextField starts with, and what the Tessel rows type.
const std::string sampleText = "Hello world";

template <class Field>
Placed field(AppKit::NSView& content, CGRect where, const std::string& text)
{
    auto view = AppKit::make<Field>(where);
    view->setStringValue(text);
    content.addSubview(view);
    return {view, view.get()};
}

template <class Label>
Placed label(AppKit::NSView& content, CGRect where)
{
    auto view = AppKit::make<Label>(where);
    // Every label row shows the same text as bare, read-only text.
    view->setStringValue("Gain  -12.5 dB");
    view->setEditable(false);
    view->setSelectable(false);
    view->setBezeled(false);
    view->setDrawsBackground(false);
    content.addSubview(view);
    return {view, view.get()};
}

// The keyboard in the field, the insertion point after its text.
void focus(WindowTester& tester, const Placed& control)
{
    // Clicked 4 points in from the right end, so the insertion point lands after the text.
    tester.click(*control.clickTarget, {control.clickTarget->bounds().maxX() - 4, control.clickTarget->bounds().midY()});
}

// The field edited, its first word selected with a double click.
void editWithSelection(WindowTester& tester, const Placed& control)
{
    focus(tester, control);
    // Focused first so the field is already editing. The double click 14 points from the left end
    // lands on the first word.
    tester.click(*control.clickTarget, {control.clickTarget->bounds().minX() + 14, control.clickTarget->bounds().midY()}, 0, 2);
}

void disable(WindowTester&, const Placed& control)
{
    // Only targets that are NSControls are disabled; any other target is left as it is.
    if (auto* controlView = dynamic_cast<AppKit::NSControl*>(control.clickTarget))
        controlView->setEnabled(false);
}

void select(WindowTester&, const Placed& control)
{
    // Only views that are Lintel::Selectable are marked; any other is left as it is.
    if (auto* selectable = dynamic_cast<Lintel::Selectable*>(control.view.get()))
        selectable->setSelected(true);
}

// Invalid with a message, shown while the field has the keyboard.
void invalidate(WindowTester& tester, const Placed& control)
{
    auto* validating = dynamic_cast<Lintel::ValidatingField*>(control.view.get());
    // Marked invalid and given its message before the focus, so the message shows as soon as the
    // field takes the keyboard.
    validating->setValid(false);
    validating->setMessage("Enter a number from 0 to 10");
    focus(tester, control);
}

// A State object rather than a function, so it sits in the lists beside the function states.
const State normal = [](WindowTester&, const Placed&) {};

// A field that checks what is typed, as an owner would: a number from 0 to 10, or invalid with a
// message, shown while the field has the keyboard.
class NumberField final : public Lintel::ValidatingTextField {
public:
    void textDidChange(const Foundation::Notification& notification) override
    {
        // Judged before the field takes the editor's text and updates its popover.
        const auto editor = currentEditor();
        // While the field is being edited, the editor holds the typed text.
        const std::string text = editor ? editor->string() : stringValue();
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // "7.5" passes. "12" is over 10. In "7a", end stops at 'a'. An empty text fails outright.
        const bool valid = !text.empty() && *end == '\0' && number >= 0 && number <= 10;
        setValid(valid);
        setMessage(valid ? std::nullopt : std::optional<std::string>("Enter a number from 0 to 10"));
        // The base is called last, so it sees the validity and message just set.
        ValidatingTextField::textDidChange(notification);
    }
};

Placed propertiesField(std::shared_ptr<Lintel::ValidatingPropertiesField> view, AppKit::NSView& content, CGRect where)
{
    content.addSubview(view);
    // Added before its frame is set. Its height is always 24, whatever height the row gives.
    view->setFrame({where.origin, {where.size.width, 24}});
    view->textField()->setStringValue("0.25");
    // The inner text field is the target, so clicks and focus go to where the text is edited.
    return Placed{view, view->textField().get()};
}

// The SwiftUI field, hosted over the control's frame; its text lives in a string its binding keeps.
Placed hostedField(AppKit::NSView& content, CGRect where, bool disabled)
{
    // Shared by both closures, so the typed text lives as long as any copy of the binding.
    auto text = std::make_shared<std::string>();
    SwiftUI::Binding<std::string> binding([text] { return *text; }, [text](std::string value) { *text = std::move(value); });
    auto host = std::make_shared<SwiftUI::NSHostingView>(
        SwiftUI::View(Lintel::TesselStyledTextField("Preset name", binding)).disabled(disabled));
    content.addSubview(host);
    host->setFrame(where);
    host->layoutSubtreeIfNeeded();
    // One pass of the main run loop between the two layouts lets the hosted SwiftUI view make its
    // subviews. subviews().at(0) throws if there are none.
    Foundation::RunLoop::main().runFor(0);
    host->layoutSubtreeIfNeeded();
    return {host, host->subviews().at(0).get()};
}

} // namespace

ContactSheet textFieldSheet()
{
    ContactSheet sheet;
    sheet.columns = {"normal", "focused", "editing, a selection", "disabled", "invalid, its message", "selected"};
    // Types into the focused field, then double-clicks its first word.
    const auto typeThenSelect = [](WindowTester& tester, const Placed& control) {
        focus(tester, control);
        tester.type(sampleText);
        editWithSelection(tester, control);
    };
    const auto typeThenFocus = [](WindowTester& tester, const Placed& control) {
        focus(tester, control);
        tester.type(sampleText);
    };
    sheet.rows = {
        {"StyledTextField", [](AppKit::NSView& c, CGRect r) { return field<Lintel::StyledTextField>(c, r, sampleText); },
         {normal, focus, editWithSelection, disable, nullptr, select}},
        {"ValidatingTextField", [](AppKit::NSView& c, CGRect r) { return field<NumberField>(c, r, "7.5"); },
         {normal, focus, editWithSelection, disable, invalidate, select}},
        {"ValidatingPropertiesField",
         [](AppKit::NSView& c, CGRect r) { return propertiesField(Lintel::ValidatingPropertiesField::make(), c, r); },
         {normal, focus, editWithSelection, nullptr, invalidate, nullptr}},
        {"ValidatingPropertiesField, icon",
         [](AppKit::NSView& c, CGRect r) {
             return propertiesField(Lintel::ValidatingPropertiesField::make(Lintel::LTImagesAK::trackingSliderCursor()), c, r);
         },
         {normal, focus, editWithSelection, nullptr, invalidate, nullptr}},
        {"TesselStyledTextField", [](AppKit::NSView& c, CGRect r) { return hostedField(c, r, false); },
         {normal, typeThenFocus, typeThenSelect, nullptr, nullptr, nullptr}},
        {"TesselStyledTextField, disabled", [](AppKit::NSView& c, CGRect r) { return hostedField(c, r, true); },
         {nullptr, nullptr, nullptr, normal, nullptr, nullptr}},
        {"StyledTextLabel", [](AppKit::NSView& c, CGRect r) { return label<Lintel::StyledTextLabel>(c, r); },
         {normal, nullptr, nullptr, disable, nullptr, select}},
        {"StyledTableRowLabel", [](AppKit::NSView& c, CGRect r) { return label<Lintel::StyledTableRowLabel>(c, r); },
         {normal, nullptr, nullptr, disable, nullptr, select}},
        {"StyledTableGroupRowLabel", [](AppKit::NSView& c, CGRect r) { return label<Lintel::StyledTableGroupRowLabel>(c, r); },
         {normal, nullptr, nullptr, disable, nullptr, select}},
    };
    return sheet;
}

} // namespace LintelGallery

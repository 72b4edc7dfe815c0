/*
 * Bridges a StyledTextField into a SwiftUI hierarchy. makeNSView builds the field once, with the
 * coordinator as its delegate. Each updateNSView pass refreshes the coordinator's copy of the view
 * value, then the text, the placeholder and the environment settings. The coordinator turns the
 * field's text notifications into binding writes and editing callbacks. applyEnvironment is shared
 * by both paths, so a new field and an updated one carry the same alignment, truncation, line
 * limit and enabled state.
 */
#include "Lintel/Tables/TesselStyledTextField.h"

#include "Lintel/Extensions/ToolkitConversions.h"

namespace Lintel {

TesselStyledTextField::TesselStyledTextField(std::optional<std::string> placeholder, SwiftUI::Binding<std::string> text,
                                             std::shared_ptr<TextFieldCellStyle> style, std::function<void(bool)> onEditingChanged)
    : placeholderText(std::move(placeholder))
    , boundText(std::move(text))
    , fieldStyle(style ? std::move(style) : std::make_shared<TextFieldCellStyle>())
    , onEditingChanged(std::move(onEditingChanged))
{}

std::shared_ptr<TesselStyledTextFieldCoordinator> TesselStyledTextField::makeCoordinator() const
{
    // The coordinator gets a copy of this value, which updateNSView overwrites on every pass.
    return std::make_shared<TesselStyledTextFieldCoordinator>(*this);
}

void TesselStyledTextField::applyEnvironment(StyledTextField& field, const SwiftUI::EnvironmentValues& environment)
{
    field.setAllowsDefaultTighteningForTruncation(environment.allowsTightening);
    // With no line limit in the environment this passes 0, which NSTextField reads as no limit.
    field.setMaximumNumberOfLines(environment.lineLimit.value_or(0));
    switch (environment.multilineTextAlignment) {
    // Leading is always mapped to left and trailing to right, whatever the layout direction.
    case SwiftUI::TextAlignment::leading:
        field.setAlignment(AppKit::NSTextAlignment::left);
        break;
    case SwiftUI::TextAlignment::center:
        field.setAlignment(AppKit::NSTextAlignment::center);
        break;
    case SwiftUI::TextAlignment::trailing:
        field.setAlignment(AppKit::NSTextAlignment::right);
        break;
    }
    field.setLineBreakMode(lineBreakMode(environment.truncationMode));
    field.setEnabled(environment.isEnabled);
}

std::shared_ptr<StyledTextField> TesselStyledTextField::makeNSView(Context& context) const
{
    // Made with an empty frame; its size comes from Auto Layout, since it does not turn its
    // autoresizing mask into constraints.
    auto field = AppKit::make<StyledTextField>({});
    field->setPlaceholderString(placeholderText);
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Lets a truncated value show in full in a tooltip on hover.
    field->setAllowsExpansionToolTips(true);
    // Without this delegate, typing would never reach the binding or onEditingChanged.
    field->setDelegate(context.coordinator);
    applyEnvironment(*field, context.environment);
    return field;
}

void TesselStyledTextField::updateNSView(StyledTextField& field, Context& context) const
{
    // The coordinator writes through the binding this value holds now, not the one it was made
    // with: the view may be bound to another model since.
    context.coordinator->parent = *this;
    // Setting the same text again would put the insertion point at the end while the user types.
    if (const std::string text = boundText.wrappedValue(); field.stringValue() != text)
        field.setStringValue(text);
    // Applied on every pass, so a placeholder changed in the view value shows at once.
    field.setPlaceholderString(placeholderText);
    applyEnvironment(field, context.environment);
}

void TesselStyledTextFieldCoordinator::controlTextDidChange(const Foundation::Notification& notification)
{
    // A notification whose object is not an NSTextField changes nothing.
    const auto field = std::dynamic_pointer_cast<AppKit::NSTextField>(notification.object);
    if (!field)
        return;
    // The binding is written before the callback, so the callback already reads the new text; true
    // is reported on every keystroke, not once when editing begins.
    parent.boundText.setWrappedValue(field->stringValue());
    if (parent.onEditingChanged)
        parent.onEditingChanged(true);
}

void TesselStyledTextFieldCoordinator::controlTextDidEndEditing(const Foundation::Notification&)
{
    if (parent.onEditingChanged)
        parent.onEditingChanged(false);
}

} // namespace Lintel

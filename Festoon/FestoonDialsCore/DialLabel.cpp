/*
 * Builds a dial label and runs its typing cycle. A tap opens a focused text field bound to
 * valueString; Return submits, and Escape or losing the focus closes the field. showValue
 * refreshes valueString from the parameter on appear and on every value change, and clears
 * typedSinceShown. typedText sets that flag on every edit, so submit can tell typed text from the
 * formatter's rounded display. endTyping is the shared exit for Return and Escape and calls
 * onEditingEnded; focus loss only clears isEditing.
 */
#include "Festoon/FestoonDialsCore/DialLabel.h"

#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/ComparableExtensions.h"
#include "Festoon/FestoonCore/CustomFontModifier.h"
#include "Festoon/FestoonDialsCore/DefaultLabelFormatter.h"

#include "Foundation/MainActor.h"
#include "Foundation/StringCase.h"
#include "SwiftUI/EmptyView.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/TextField.h"
#include "SwiftUI/VStack.h"

#include <cmath>

namespace Festoon {

using namespace SwiftUI;

namespace {

constexpr std::string_view sourceFile = "FestoonDialsCore/DialLabel";

} // namespace

DialLabel::DialLabel(Binding<std::shared_ptr<AudioParameter>> param, Color color, LabelDisplayOptions displayOptions, FestoonFont font,
                     std::shared_ptr<const LabelFormatter> formatter, std::function<void()> onEditingEnded)
    : param(std::move(param))
    , displayOptions(std::move(displayOptions))
    , formatter(formatter ? std::move(formatter) : std::make_shared<DefaultLabelFormatter>(*this->param.wrappedValue(), 1))
    , onEditingEnded(std::move(onEditingEnded))
    , color(std::move(color))
    , font(font)
{}

View DialLabel::body() const
{
    // The negative spacing draws the value row 10 points closer to the name line than their frames
    // allow. The tap covers the whole stack, and startEditing ignores it while the field is
    // already open.
    return VStack(HorizontalAlignment::center, -10, {nameLine(), isEditing.wrappedValue() ? editingField() : valueRow()})
        .onTapGesture([this] { startEditing(); })
        .onChange(param.wrappedValue()->value(), [this] { showValue(); })
        .onAppear([this] { showValue(); })
        .onChange(editingFieldFocussed.wrappedValue(), [this](const bool&, const bool& focused) { focusChanged(focused); });
}

View DialLabel::styled(View text, CGFloat size) const { return text.modifier(CustomFontModifier{font, size}); }

View DialLabel::nameLine() const
{
    if (!displayOptions.showName)
        return EmptyView();
    const std::string name = displayOptions.customTitle.value_or(param.wrappedValue()->name());
    return styled(Text(Foundation::uppercased(name)), displayOptions.labelFontSize).foregroundColor(color);
}

View DialLabel::editingField() const
{
    return styled(TextField("", typedText()), displayOptions.editingFontSize)
        .foregroundColor(displayOptions.valueColor)
        .textFieldStyle(TextFieldStyle::roundedBorder)
        .multilineTextAlignment(TextAlignment::center)
        .focused(editingFieldFocussed.projectedValue())
        .frame(displayOptions.labelWidth, 40)
        .onKeyPress(KeyPress::Phases::down() | KeyPress::Phases::repeat(),
                    [this](const KeyPress& press) {
                        Foundation::MainActor::assertIsolated(sourceFile);
                        if (press.key != KeyEquivalent::escape())
                            return KeyPress::Result::ignored;
                        endTyping();
                        return KeyPress::Result::handled;
                    })
        .onSubmit([this] { submit(); });
}

Binding<std::string> DialLabel::typedText() const
{
    // Each set, that is each edit the field makes, marks typedSinceShown before storing the text.
    // showValue is the only step that clears the mark again.
    return Binding<std::string>([text = valueString.projectedValue()] { return text.wrappedValue(); },
                                [text = valueString.projectedValue(), typed = typedSinceShown.projectedValue()](std::string value) {
                                    typed.setWrappedValue(true);
                                    text.setWrappedValue(std::move(value));
                                });
}

View DialLabel::valueRow() const
{
    const AudioParameter& parameter = *param.wrappedValue();
    const std::string suffix = parameter.displayableSuffix();
    const auto valueText = [&](const std::string& text) {
        return styled(Text(text), displayOptions.valueFontSize).foregroundColor(displayOptions.valueColor);
    };
    // The whole row takes the click that starts typing, the gap between value and unit too.
    return HStack(VerticalAlignment::center, 4,
                  {valueText(formatter->format(parameter.value())),
                   displayOptions.showSuffix && !suffix.empty() ? valueText(suffix) : EmptyView()})
        .contentShape()
        .frame(std::nullopt, 40);
}

void DialLabel::startEditing() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // While the field is open, a further tap must neither reopen it nor move the focus.
    if (isEditing.wrappedValue())
        return;
    isEditing.setWrappedValue(true);
    editingFieldFocussed.setWrappedValue(true);
}

void DialLabel::showValue() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    valueString.setWrappedValue(formatter->format(param.wrappedValue()->value()));
    typedSinceShown.setWrappedValue(false);
}

void DialLabel::focusChanged(bool focused) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Losing the focus bypasses endTyping, so onEditingEnded is not called and valueString keeps
    // the typed text until the next showValue.
    if (isEditing.wrappedValue() && !focused)
        isEditing.setWrappedValue(false);
}

void DialLabel::submit() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    AudioParameter& parameter = *param.wrappedValue();
    // The value's text is rounded: read back untyped, it would move the value to what it shows.
    const std::optional<float> typed = typedSinceShown.wrappedValue() ? formatter->value(valueString.wrappedValue()) : std::nullopt;
    if (typed) {
        const ClosedRange<float>& range = parameter.valueRange();
        // Typed text is in the display scale, and displayScaleFactor brings it back to the
        // parameter's scale. For the ±600 cent parameter in the tests, typing 3 becomes 300, and
        // -9 becomes -900, which clamps to -600.
        float value = clamped(*typed * parameter.displayScaleFactor(), range);
        // An indexed parameter takes whole numbers only, as a knob drag sends them.
        if (parameter.isIndexed())
            value = std::round(value);
        // Sent as a single change: the host sees one value event, with no touch or release around
        // it.
        parameter.setValue(value, ParameterEditor::ui, ParameterEditorState::change);
    }
    // Runs whether or not anything was applied. Text that does not parse, such as "abc", sets
    // nothing but still closes the field.
    endTyping();
}

void DialLabel::endTyping() const
{
    if (onEditingEnded)
        onEditingEnded();
    // Rewrites valueString from the parameter, which drops the typed text and clears
    // typedSinceShown, so the field next opens with the current value.
    showValue();
    isEditing.setWrappedValue(false);
}

} // namespace Festoon

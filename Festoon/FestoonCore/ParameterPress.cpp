/*
 * Turns a kit button's press and release into the sequence of setValue calls the host needs, each
 * tagged as an interface edit. Callers pair begin or beginHold at the press with commit or release
 * at mouse-up.
 */
#include "Festoon/FestoonCore/ParameterPress.h"

#include <cmath>

namespace Festoon::ParameterPress {

void begin(AudioParameter& parameter)
{
    // Re-sending the current value opens the interaction without changing the value.
    parameter.setValue(parameter.value(), ParameterEditor::ui, ParameterEditorState::beginInteractive);
}

void beginHold(AudioParameter& parameter)
{
    parameter.setValue(0, ParameterEditor::ui, ParameterEditorState::beginInteractive);
    parameter.setValue(1, ParameterEditor::ui, ParameterEditorState::change);
}

void commit(AudioParameter& parameter, AUValue value)
{
    parameter.setValue(value, ParameterEditor::ui, ParameterEditorState::change);
    parameter.setValue(value, ParameterEditor::ui, ParameterEditorState::endInteractive);
}

void release(AudioParameter& parameter, bool inside, AUValue value)
{
    if (inside)
        commit(parameter, value);
    else
        parameter.setValue(parameter.value(), ParameterEditor::ui, ParameterEditorState::endInteractive);
}

AUValue toggled(const AudioParameter& parameter) { return parameter.value() == 0 ? 1 : 0; }

// Truncation makes 2.7 count as index 2, and -0.5 truncates to zero, so it counts as index 0.
bool isOn(const AudioParameter& parameter, int valueIndex) { return std::trunc(parameter.value()) == static_cast<AUValue>(valueIndex); }

std::string title(const AudioParameter& parameter, int valueIndex)
{
    const auto& strings = parameter.valueStrings();
    // at() throws std::out_of_range for an index past the value strings.
    return strings ? strings->at(static_cast<std::size_t>(valueIndex)) : std::string();
}

} // namespace Festoon::ParameterPress

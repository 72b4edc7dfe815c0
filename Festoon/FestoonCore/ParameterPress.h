#pragma once

#include "Festoon/FestoonCore/AudioParameter.h"

#include <string>

// How the kit's press buttons edit their parameter: every press is bracketed by a
// beginInteractive and an endInteractive from the interface, so the host records a touch and a
// release around the change. Main thread.
namespace Festoon::ParameterPress {

using AUValue = AudioParameter::AUValue;

// begin(current): the press of a selecting or toggling button.
void begin(AudioParameter& parameter);
// begin(0), then change(1): the press of a button that holds its parameter at 1.
void beginHold(AudioParameter& parameter);
// change(value), then end(value): a release that sets the value.
void commit(AudioParameter& parameter, AUValue value);
// A release: commit(value) inside the button, else end(current), which leaves the value as it is.
void release(AudioParameter& parameter, bool inside, AUValue value);

// What a toggling button sets: 1 when the value is exactly 0, else 0.
AUValue toggled(const AudioParameter& parameter);
// Whether the value, truncated toward zero, is the index.
bool isOn(const AudioParameter& parameter, int valueIndex);
// The value string at the index; empty when the parameter has none.
std::string title(const AudioParameter& parameter, int valueIndex);

} // namespace Festoon::ParameterPress

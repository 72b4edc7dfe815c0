#pragma once

#include "AudioToolbox/AUParameter.h"
#include "AudioToolbox/AUParameterTree.h"

#include <memory>
#include <string>
#include <string_view>

namespace Zentrope {

// The parameter that the text names: its identifier or its display name, in any case. Throws
// HostError when the tree has none of that name.
std::shared_ptr<AudioToolbox::AUParameter> findParameter(const AudioToolbox::AUParameterTree& tree,
                                                         std::string_view name);

// The value that the text gives the parameter: a number inside its range (a whole one for an
// indexed or on/off parameter), or one of its value strings in any case, which stands for the
// range's minimum plus the string's index; for an on/off parameter without value strings, "on"
// (its maximum) or "off" (its minimum) in any case. Throws HostError for anything else.
AudioToolbox::AUValue parameterValue(const AudioToolbox::AUParameter& parameter, std::string_view text);

// The value as a host shows it: its value string when it has one, else the number ("%g").
std::string describeValue(const AudioToolbox::AUParameter& parameter, AudioToolbox::AUValue value);

// The parameter's value strings, as in "Off, A, B"; empty without any.
std::string describeValueStrings(const AudioToolbox::AUParameter& parameter);

// "0 to 2", "-60 to 0", "0.01 to 0.2".
std::string describeRange(const AudioToolbox::AUParameter& parameter);

// The unit of the parameter's values, for people ("dB", "cents", "indexed"...).
std::string_view unitName(const AudioToolbox::AUParameter& parameter);

} // namespace Zentrope

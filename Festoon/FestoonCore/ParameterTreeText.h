#pragma once

#include "AudioToolbox/AUParameter.h"

#include <string>
#include <string_view>

namespace Festoon {

// The host parameter tree's text for a value: "-" for none or NaN, the value string whose index
// is the value truncated toward zero, otherwise the value with no decimals.
std::string parameterTextFromValue(const AudioToolbox::AUParameter& parameter, const AudioToolbox::AUValue* value);

// The tree's value for a text: the whole text read as a number in the C locale; 0 when it is
// none (leading blanks or anything left over included) or NaN.
AudioToolbox::AUValue parameterValueFromText(std::string_view text);

} // namespace Festoon

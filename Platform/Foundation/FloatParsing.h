#pragma once

#include <optional>
#include <string_view>

namespace Foundation {

// Float(String): the whole text read as a 32-bit floating-point number in the C locale, as the C
// library reads one ("1e2", "-0.5", "inf", "nan", hexadecimal). None for empty text, text that
// starts with white space or NUL, or anything left over ("12dB"). Out of range gives an infinity
// or 0.
std::optional<float> floatFromString(std::string_view text);

// Double(String): the same rule for a 64-bit floating-point number.
std::optional<double> doubleFromString(std::string_view text);

} // namespace Foundation

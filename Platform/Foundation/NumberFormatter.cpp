#include "Foundation/NumberFormatter.h"

#include "Foundation/FloatParsing.h"
#include "Foundation/StringTrimming.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace Foundation {

namespace {

// The finite number in plain notation, with the fewest significant digits that read back to the
// same double: 1e64 is a one and 64 zeros, not the binary value's 65 digits.
std::string shortestPlainText(double number)
{
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(number), std::chars_format::scientific);
    const std::string_view scientific(buffer.data(), written.ptr);
    const std::size_t e = scientific.find('e');
    std::string digits(scientific.substr(0, e));
    std::erase(digits, '.');
    int exponent = 0;
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1), written.ptr, exponent);
    // The point goes after the first `exponent + 1` digits.
    const int point = exponent + 1;
    std::string text = number < 0 ? "-" : "";
    if (point <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (const auto whole = static_cast<std::size_t>(point); whole >= digits.size()) {
        text += digits + std::string(whole - digits.size(), '0');
    } else {
        text += digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return text;
}

// The number the style shows: a whole number (halves to even), or one of at most three fraction
// digits, rounded from the double's exact value.
double shownNumber(double number, NumberFormatter::Style style)
{
    if (style == NumberFormatter::Style::none || !std::isfinite(number))
        return std::nearbyint(number);
    // Room for any double with three fraction digits: 309 digits before the point, a sign and the point.
    std::array<char, 320> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed, 3);
    double rounded = number;
    std::from_chars(buffer.data(), written.ptr, rounded, std::chars_format::fixed);
    return rounded;
}

} // namespace

std::optional<std::string> NumberFormatter::string(const FormatterObject* object) const
{
    const double* number = object ? std::get_if<double>(object) : nullptr;
    if (!number)
        return std::nullopt;
    if (std::isnan(*number))
        return "NaN";
    const double shown = shownNumber(*number, style);
    std::string text;
    if (shown == 0)
        text = "0";
    else if (std::isinf(shown))
        text = shown < 0 ? "-inf" : "inf";
    else
        text = shortestPlainText(shown);
    if (!std::signbit(shown) || text == "0")
        text += suffix;
    return text;
}

bool NumberFormatter::getObjectValue(FormatterObject* object, std::string_view string, std::string* errorDescription) const
{
    std::string_view text = lenient ? trimmingWhitespaceAndNewlines(string) : string;
    const bool suffixed = !suffix.empty() && text.ends_with(suffix);
    if (suffixed)
        text.remove_suffix(suffix.size());
    const auto number = doubleFromString(text);
    if (!number || (!lenient && !suffix.empty() && !std::signbit(*number) && !suffixed)) {
        if (errorDescription)
            *errorDescription = "Invalid number";
        return false;
    }
    if (object)
        *object = *number;
    return true;
}

} // namespace Foundation

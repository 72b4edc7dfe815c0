#include "Foundation/NumberFormatter.h"

#include "Foundation/FloatParsing.h"
#include "Foundation/StringTrimming.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace Foundation {

std::optional<std::string> NumberFormatter::string(const FormatterObject* object) const
{
    const double* number = object ? std::get_if<double>(object) : nullptr;
    if (!number)
        return std::nullopt;
    if (std::isnan(*number))
        return "NaN";
    const double shown = style == Style::none ? std::nearbyint(*number) : std::nearbyint(*number * 1000) / 1000;
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), style == Style::none ? "%.0f" : "%.3f", shown);
    std::string text(buffer.data());
    if (style == Style::decimal) {
        // Three fraction digits at most, trailing zeros dropped.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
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

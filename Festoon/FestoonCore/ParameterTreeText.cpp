/*
 * Converts between parameter values and the text the host tree shows or accepts. When no better
 * answer exists, it falls back to digits for display and to zero for input.
 */
#include "Festoon/FestoonCore/ParameterTreeText.h"

#include "Foundation/FloatParsing.h"

#include <cmath>
#include <cstdio>

namespace Festoon {

std::string parameterTextFromValue(const AudioToolbox::AUParameter& parameter, const AudioToolbox::AUValue* value)
{
    if (!value || std::isnan(*value))
        return "-";
    // Example: 1.9 with strings {A, B, C} gives index 1, "B". A value of 5 or -1 falls past the
    // strings and prints as "5" or "-1".
    const auto index = std::trunc(*value);
    if (const auto& strings = parameter.valueStrings();
        strings && std::isfinite(index) && index >= 0 && index < static_cast<float>(strings->size()))
        return (*strings)[static_cast<std::size_t>(index)];
    char text[64];
    // "%.f" rounds to a whole number, so 1.6 prints as "2".
    std::snprintf(text, sizeof text, "%.f", static_cast<double>(*value));
    return text;
}

AudioToolbox::AUValue parameterValueFromText(std::string_view text)
{
    const std::optional<float> value = Foundation::floatFromString(text);
    return value && !std::isnan(*value) ? *value : 0;
}

} // namespace Festoon

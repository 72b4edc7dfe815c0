/*
 * Shows a parameter's value as the value string at its index, and maps typed text back to the
 * index of the string it matches, ignoring case. Without value strings, format gives the empty
 * text and value gives none.
 */
#include "Festoon/FestoonDialsCore/LabelNameFormatter.h"

#include "Festoon/FestoonCore/AudioParameter.h"

#include "Foundation/StringCase.h"

#include <cmath>

namespace Festoon {

LabelNameFormatter::LabelNameFormatter(const AudioParameter& param)
    : valueStrings(param.valueStrings().value_or(std::vector<std::string>{}))
{}

std::string LabelNameFormatter::format(float value) const
{
    const float index = std::round(value);
    // The negated test also rejects NaN. With three strings, 2.6 rounds to 3, which is out of
    // range and gives the empty text.
    if (!(index >= 0 && index < static_cast<float>(valueStrings.size())))
        return {};
    return valueStrings[static_cast<std::size_t>(index)];
}

std::optional<float> LabelNameFormatter::value(const std::string& from) const
{
    const std::string typed = Foundation::lowercasedForCurrentLocale(from);
    for (std::size_t index = 0; index < valueStrings.size(); ++index)
        if (Foundation::lowercasedForCurrentLocale(valueStrings[index]) == typed)
            return static_cast<float>(index);
    return std::nullopt;
}

} // namespace Festoon

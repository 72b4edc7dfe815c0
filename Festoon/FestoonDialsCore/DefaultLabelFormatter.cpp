/*
 * Formats a parameter's value as fixed-decimal text in its saved scale, and reads typed text back
 * as a plain float without undoing that scale. The scale factor is taken once, at construction.
 */
#include "Festoon/FestoonDialsCore/DefaultLabelFormatter.h"

#include "Festoon/FestoonCore/AudioParameter.h"

#include "Foundation/FloatParsing.h"

#include <cstdio>

namespace Festoon {

DefaultLabelFormatter::DefaultLabelFormatter(const AudioParameter& param, int decimalPlaces)
    : decimalPlaces(decimalPlaces)
    , saveScaleFactor(param.saveScaleFactor())
{}

std::string DefaultLabelFormatter::format(float value) const
{
    const std::string pattern = decimalPlaces > 0 ? "%0." + std::to_string(decimalPlaces) + "lf" : "%.0f";
    const double shown = value * saveScaleFactor;
    // Measures first: snprintf with a null buffer returns the length without writing. The string
    // is sized to that length, and the second call writes the text plus its terminator into the
    // string's storage. For example, "%0.1lf" of -5 gives "-5.0", length 4.
    const int length = std::snprintf(nullptr, 0, pattern.c_str(), shown);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern.c_str(), shown);
    // A small negative value that shows as zero shows without its sign: "0.0", not "-0.0".
    if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::optional<float> DefaultLabelFormatter::value(const std::string& from) const { return Foundation::floatFromString(from); }

} // namespace Festoon

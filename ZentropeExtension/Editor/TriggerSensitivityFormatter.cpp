/*
 * Maps the trigger sensitivity linearly onto 0 to 100 for its label, and maps such a number back
 * again.
 */
#include "ZentropeExtension/Editor/TriggerSensitivityFormatter.h"

#include "Foundation/FloatParsing.h"

#include <cstdio>

namespace Zentrope {

std::string TriggerSensitivityFormatter::format(float value) const
{
    // With min 0.01 and max 0.2, the value 0.015 gives 0.005 / 0.19 * 100 ≈ 2.63, which is shown
    // as "3".
    const double hundredths = (value - min) / (max - min) * 100;
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", hundredths);
    return text;
}

std::optional<float> TriggerSensitivityFormatter::value(const std::string& from) const
{
    const std::optional<float> number = Foundation::floatFromString(from);
    if (!number) {
        return std::nullopt;
    }
    // With the same range, "50" reads as 0.01 + 0.19 * 0.5 = 0.105; numbers outside 0 to 100 are
    // not clamped.
    return min + (max - min) * (*number / 100);
}

} // namespace Zentrope

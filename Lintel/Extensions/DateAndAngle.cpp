/*
 * Implements DateUtil's distance-from-now tests and DegreeUtil's conversions.
 */
#include "Lintel/Extensions/DateUtil.h"
#include "Lintel/Extensions/DegreeUtil.h"

#include <cmath>

namespace Lintel {

bool DateUtil::isMoreThan(std::optional<Foundation::Date> date, double secondsFromNow, bool fallback)
{
    // abs makes past and future dates count alike; a date exactly secondsFromNow away is neither
    // more nor less.
    return date ? secondsFromNow < std::abs(date->timeIntervalSinceNow()) : fallback;
}

bool DateUtil::isLessThan(std::optional<Foundation::Date> date, double secondsFromNow, bool fallback)
{
    return date ? std::abs(date->timeIntervalSinceNow()) < secondsFromNow : fallback;
}

double DegreeUtil::normalized(double degrees)
{
    // fmod keeps the sign of degrees, so the remainder is folded from (-360, 360). Examples: 540
    // gives 180, 190 gives -170, and -180 gives 180.
    const double remainder = std::fmod(degrees, 360);
    if (remainder > 180)
        return remainder - 360;
    if (remainder <= -180)
        return remainder + 360;
    return remainder;
}

double DegreeUtil::radians(double degrees)
{
    // Multiplies by π / 180.
    return degrees * 3.141592653589793 / 180;
}

} // namespace Lintel

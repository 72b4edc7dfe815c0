#pragma once

#include "Foundation/Date.h"

#include <optional>

namespace Lintel {

// Tests of how far a date lies from now, in either direction.
struct DateUtil {
    // True when the date is more than `secondsFromNow` away from now; `fallback` without a date.
    static bool isMoreThan(std::optional<Foundation::Date> date, double secondsFromNow, bool fallback);
    // True when the date is less than `secondsFromNow` away from now; `fallback` without a date.
    static bool isLessThan(std::optional<Foundation::Date> date, double secondsFromNow, bool fallback);
};

} // namespace Lintel

/*
 * Reads the wall clock as fractional seconds since the epoch; timeIntervalSinceNow subtracts a
 * fresh reading from the stored time.
 */
#include "Foundation/Date.h"

#include <chrono>

namespace Foundation {

Date Date::now() noexcept
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration<TimeInterval>(sinceEpoch).count()};
}

TimeInterval Date::timeIntervalSinceNow() const noexcept
{
    return timeIntervalSince1970 - now().timeIntervalSince1970;
}

} // namespace Foundation

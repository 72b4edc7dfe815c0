/*
 * Host time is the monotonic clock, read directly, in nanoseconds.
 */
#include "AudioToolbox/HostTime.h"

#include "Foundation/MonotonicClock.h"

namespace AudioToolbox {

std::uint64_t AudioGetCurrentHostTime() noexcept
{
    return Foundation::monotonicNanoseconds();
}

} // namespace AudioToolbox

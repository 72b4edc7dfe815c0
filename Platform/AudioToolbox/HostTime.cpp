#include "AudioToolbox/HostTime.h"

#include "Dispatch/DispatchTime.h"

namespace AudioToolbox {

std::uint64_t AudioGetCurrentHostTime() noexcept
{
    return Dispatch::DispatchTime::now().uptimeNanoseconds;
}

} // namespace AudioToolbox

#pragma once

#include <cstdint>

namespace AudioToolbox {

// The host's clock: nanoseconds of the monotonic clock. Safe on the render thread.
std::uint64_t AudioGetCurrentHostTime() noexcept;

} // namespace AudioToolbox

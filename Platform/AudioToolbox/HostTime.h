#pragma once

#include <cstdint>

namespace AudioToolbox {

// Nanoseconds on the monotonic clock that the run loop works by (so a test's VirtualClock sets it
// too). Any thread, real-time safe.
std::uint64_t AudioGetCurrentHostTime() noexcept;

} // namespace AudioToolbox

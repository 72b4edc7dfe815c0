#pragma once

#include <cstdint>

namespace Foundation {

// Nanoseconds of the system's monotonic clock: never goes back, not changed by setting the date.
// Safe on the render thread.
std::uint64_t monotonicNanoseconds() noexcept;

} // namespace Foundation

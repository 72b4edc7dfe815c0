#include "Foundation/Timer.h"

#include <algorithm>
#include <cmath>

namespace Foundation {

Timer::Timer(TimeInterval timeInterval, bool repeats, Block block)
    : interval_(std::max(timeInterval, 0.0001)), repeats_(repeats), block_(std::move(block)),
      start_(Dispatch::DispatchTime::now())
{
}

void Timer::invalidate() noexcept
{
    valid_.store(false, std::memory_order_release);
}

bool Timer::isValid() const noexcept
{
    return valid_.load(std::memory_order_acquire);
}

Dispatch::DispatchTime Timer::fireDate() const noexcept
{
    // From the start and the count rather than by adding up intervals, so that 60 ticks of 1/60 s
    // end exactly one second after the start.
    const auto offset = std::llround(static_cast<double>(fireCount_) * interval_ * 1e9);
    return {start_.uptimeNanoseconds + static_cast<std::uint64_t>(offset)};
}

void Timer::fire(Dispatch::DispatchTime now)
{
    // Settled before the block runs, so that a loop the block runs does not fire it again.
    if (repeats_) {
        while (fireDate() <= now)
            ++fireCount_;
    } else {
        invalidate();
    }
    block_(*this);
}

} // namespace Foundation

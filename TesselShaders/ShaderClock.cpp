#include "TesselShaders/ShaderClock.h"

namespace TesselShaders {

namespace {

// The monotonic clock never runs back, so `to` is never before `from`.
double secondsBetween(Dispatch::DispatchTime from, Dispatch::DispatchTime to)
{
    return to > from ? double(to.uptimeNanoseconds - from.uptimeNanoseconds) * 1e-9 : 0;
}

} // namespace

ShaderClock::ShaderClock() : start(Dispatch::DispatchTime::now()) {}

void ShaderClock::resumeAfterPause()
{
    if (pauseStart)
        secondsPaused += secondsBetween(*pauseStart, Dispatch::DispatchTime::now());
    pauseStart.reset();
}

double ShaderClock::time() const
{
    const Dispatch::DispatchTime end = pauseStart.value_or(Dispatch::DispatchTime::now());
    return secondsBetween(start, end) - secondsPaused;
}

} // namespace TesselShaders

#pragma once

#include "Dispatch/DispatchTime.h"

#include <optional>

namespace TesselShaders {

// The seconds a renderer has run while its window was key, on the monotonic clock, so that
// setting the date neither jumps nor reverses an animation. Main thread.
class ShaderClock {
public:
    // Starts at 0 now.
    ShaderClock();

    Dispatch::DispatchTime startTime() const { return start; }
    // When the current pause began; none while running.
    const std::optional<Dispatch::DispatchTime>& pauseTime() const { return pauseStart; }
    void setPauseTime(std::optional<Dispatch::DispatchTime> pauseTime) { pauseStart = pauseTime; }
    // Seconds spent in pauses that have ended.
    double pausedTime() const { return secondsPaused; }

    // Ends a pause: its length joins pausedTime. Without a pause it changes nothing.
    void resumeAfterPause();

    // Seconds of unpaused running by now. During a pause the clock is held at the moment the
    // pause began, so a frame drawn then shows what the last frame before it showed.
    double time() const;

private:
    Dispatch::DispatchTime start;
    std::optional<Dispatch::DispatchTime> pauseStart;
    double secondsPaused = 0;
};

} // namespace TesselShaders

/*
 * startAnimation puts a repeating 60-per-second timer on the main run loop in the common modes.
 * Each tick's nextFrame sets the progress from the time elapsed since the start, and it stops the
 * timer once the progress reaches 1. stopAnimation, which the destructor also calls, invalidates
 * the timer.
 */
#include "AppKit/NSAnimation.h"

#include "Foundation/MainActor.h"
#include "Foundation/RunLoop.h"

#include <algorithm>
#include <utility>

namespace AppKit {

NSAnimation::~NSAnimation() { stopAnimation(); }

void NSAnimation::startAnimation()
{
    Foundation::MainActor::assertIsolated("AppKit/NSAnimation");
    // Restarting first cancels the running timer, so one timer at most drives the animation.
    stopAnimation();
    setCurrentProgress(0);
    start = Dispatch::DispatchTime::now();
    constexpr double frameRate = 60;
    // Captured weakly, so the timer never keeps the animation alive, and ticks after its
    // destruction do nothing.
    timer = std::make_shared<Foundation::Timer>(1 / frameRate, true, [weakSelf = weak_from_this()](Foundation::Timer&) {
        if (const auto self = weakSelf.lock())
            self->nextFrame();
    });
    Foundation::RunLoop::main().add(timer, Foundation::RunLoop::Mode::common);
}

void NSAnimation::stopAnimation()
{
    // The member is cleared before invalidating, so a repeated call finds nothing to stop.
    if (const auto running = std::exchange(timer, nullptr))
        running->invalidate();
}

void NSAnimation::nextFrame()
{
    const double elapsed = static_cast<double>(Dispatch::DispatchTime::now().uptimeNanoseconds - start.uptimeNanoseconds) / 1e9;
    // For example, a 2-second duration with 0.5 seconds gone gives 0.25. A duration of zero or
    // less jumps straight to 1.
    const double reached = seconds > 0 ? std::min(elapsed / seconds, 1.0) : 1.0;
    // Held through the call: a subclass may let go of itself at its last frame.
    const auto keep = shared_from_this();
    // Stopping before the last setCurrentProgress means a startAnimation made from inside that
    // call keeps its new timer.
    if (reached >= 1)
        stopAnimation();
    setCurrentProgress(reached);
}

} // namespace AppKit

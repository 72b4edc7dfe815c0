#pragma once

#include "Dispatch/DispatchTime.h"
#include "Foundation/Timer.h"

#include <memory>

namespace AppKit {

// A change played frame by frame over `duration` seconds on the main run loop, in every mode (it
// goes on while the mouse tracks): at each of 60 frames a second the current progress moves on to
// the share of the duration gone, evenly in time, and reaches 1 at the last frame. Subclasses
// follow the progress in setCurrentProgress. Held by shared pointer; main thread.
class NSAnimation : public std::enable_shared_from_this<NSAnimation> {
public:
    explicit NSAnimation(double duration) : seconds(duration) {}
    // Stops it.
    virtual ~NSAnimation();
    NSAnimation(const NSAnimation&) = delete;
    NSAnimation& operator=(const NSAnimation&) = delete;

    // 0 to 1.
    virtual void setCurrentProgress(double currentProgress) = 0;

    // Starts at progress 0, the first frame a frame's time from now; one that runs starts over.
    void startAnimation();
    // Leaves the progress where it is.
    void stopAnimation();

private:
    void nextFrame();

    double seconds;
    Dispatch::DispatchTime start;
    std::shared_ptr<Foundation::Timer> timer;
};

} // namespace AppKit

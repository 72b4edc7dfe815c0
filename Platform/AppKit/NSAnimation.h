#pragma once

#include "Dispatch/DispatchTime.h"
#include "Foundation/Timer.h"

#include <memory>

namespace AppKit {

// A change played frame by frame over `duration` seconds on the main run loop, in every mode (it
// goes on while the mouse tracks): at each of `frameRate` frames a second, the current progress
// moves on to the share of the duration gone, evenly in time, and reaches 1 at the last frame.
// Subclasses follow the progress in setCurrentProgress. Held by shared pointer; main thread.
class NSAnimation : public std::enable_shared_from_this<NSAnimation> {
public:
    explicit NSAnimation(double duration) : seconds(duration) {}
    // Stops it.
    virtual ~NSAnimation();
    NSAnimation(const NSAnimation&) = delete;
    NSAnimation& operator=(const NSAnimation&) = delete;

    double duration() const { return seconds; }
    // Frames a second; 60 when created.
    double frameRate() const { return rate; }
    void setFrameRate(double frameRate) { rate = frameRate; }

    // 0 to 1; 0 when created.
    double currentProgress() const { return progress; }
    virtual void setCurrentProgress(double currentProgress) { progress = currentProgress; }

    // Starts from progress 0, the first frame a frame's time from now; one that runs starts over.
    void startAnimation();
    // Leaves the progress where it is.
    void stopAnimation();
    bool isAnimating() const { return timer != nullptr; }

private:
    void nextFrame();

    double seconds;
    double rate = 60;
    double progress = 0;
    Dispatch::DispatchTime start;
    std::shared_ptr<Foundation::Timer> timer;
};

} // namespace AppKit

#pragma once

#include "Lintel/Tables/StyledSliderCell.h"

#include "AppKit/NSSlider.h"

#include <functional>
#include <optional>

namespace Lintel {

// The library's slider: drawn by a StyledSliderCell, it reports the user's gesture through three
// callbacks in place of target and action, which it points at itself. Each action is sorted by
// the event that caused it: a press calls onSlideStarted, each drag onSlideOngoing, the release
// onSlideComplete, each with the value after the change. A change made with the keyboard or the
// scroll wheel is complete at once and calls onSlideComplete. Replacing the target or the action
// silences the callbacks. Main thread.
class StyledSlider : public AppKit::NSSlider {
public:
    using Callback = std::function<void(double value)>;

    // Clears the callbacks and the fixed width, then targets itself with sliderValueChanged:.
    void initWithFrame(CoreGraphics::CGRect frame) override;
    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<StyledSliderCell>(); }
    // Passed on to the base; this class keeps its own cell class.
    static void setCellClass(AppKit::NSCellClass cellClass);

    Callback onSlideStarted;
    Callback onSlideOngoing;
    Callback onSlideComplete;
    // When set, the least intrinsic width.
    std::optional<CoreGraphics::CGFloat> fixedWidth;

    // Calls the callback that the application's current event picks.
    void sliderValueChanged(const std::shared_ptr<AppKit::NSObject>& sender);
    bool tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender) override;

    // The base size without a fixed width. With one: at least as wide as the bar image, and as
    // high as the taller of the bar and knob images when both exist.
    CoreGraphics::CGSize intrinsicContentSize() const override;
};

// A styled slider that the scroll wheel or a touchpad moves too: each event moves the value by a
// quarter of a percent of the range per point of its delta, the two axes combined (scrolling up or
// right raises it, down or left lowers it; left raises it in a right-to-left layout; a vertical
// slider takes the vertical delta alone), against the user's inverted scrolling. A circular slider wraps past its ends; a linear
// one keeps within its range. Each change sends the action and is complete at once. A disabled
// slider drops the event, and no event goes further. Main thread.
class StyledScrollableSlider : public StyledSlider {
public:
    void scrollWheel(const AppKit::NSEvent& event) override;
};

} // namespace Lintel

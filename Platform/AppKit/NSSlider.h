#pragma once

#include "AppKit/NSControl.h"
#include "AppKit/NSSliderCell.h"

namespace AppKit {

// A control that picks a number from a range by moving a knob along a bar, drawn by its
// NSSliderCell. Continuous when created: it sends its action as the mouse goes down, at every
// drag and as it comes up, with the application's current event telling which. A press on the
// knob moves it by the drag without a jump; a press elsewhere jumps it to the point first. It
// takes the keyboard when clicked: the right and up arrows raise the value by a twentieth of the
// range, the left and down arrows lower it, each sending the action. The scroll wheel is passed
// on. The value always lies within the range. Flipped. Main thread.
class NSSlider : public NSControl {
public:
    using NSControl::NSControl;

    // Sets the frame, makes the cell and turns continuous sending on.
    void initWithFrame(CoreGraphics::CGRect frame) override;
    NSCellClass cellClass() const override { return NSCellClass::of<NSSliderCell>(); }
    bool isFlipped() const override { return true; }

    // The cell's range; 0 to 1 with no slider cell.
    double minValue() const;
    void setMinValue(double minValue);
    double maxValue() const;
    void setMaxValue(double maxValue);
    // The cell's.
    NSSliderType sliderType() const;
    bool isVertical() const;

    // Kept within the range.
    void setDoubleValue(double doubleValue) override;

    // No width of its own; 20 points across.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    bool acceptsFirstResponder() const override { return isEnabled(); }

    void mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    void keyDown(const NSEvent& event) override;

private:
    NSSliderCell* sliderCell() const { return dynamic_cast<NSSliderCell*>(cell().get()); }
    // Moves the knob to follow the mouse, keeping where it was grabbed.
    void track(const NSEvent& event);

    bool tracking = false;
    // How far from the knob's centre it was grabbed, along the track.
    CoreGraphics::CGPoint grabOffset;
};

} // namespace AppKit

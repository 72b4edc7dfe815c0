#pragma once

#include "AppKit/NSCell.h"

namespace AppKit {

// The shapes of slider: a bar, or a dial that wraps around.
enum class NSSliderType { linear = 0, circular = 1 };

// The cell of a slider: its range, its shape and orientation, and the geometry and drawing of its
// bar and knob. Main thread.
//
// The layer's geometry, in the control view's space. The track is the drawing rectangle of the
// control's bounds. The bar runs the track's whole length, 4 points thick, centred across it.
// The knob is knobThickness (K, 16 points) square, centred across the track; along it, it starts
// at the track's start + f × (length − K), where f = (value − min) / (max − min), 0 for an empty
// range. A vertical slider's track starts at its bottom (at max y when flipped). A point along
// the track stands for f = (position − start − K/2) / (length − K), kept within 0 and 1.
class NSSliderCell : public NSActionCell {
public:
    // The range, 0 to 1 when created. The value is the cell's double value.
    double minValue() const { return lowest; }
    void setMinValue(double minValue) { lowest = minValue; }
    double maxValue() const { return highest; }
    void setMaxValue(double maxValue) { highest = maxValue; }

    // Linear and horizontal when created.
    virtual NSSliderType sliderType() const { return shape; }
    virtual void setSliderType(NSSliderType sliderType) { shape = sliderType; }
    virtual bool isVertical() const { return vertical; }
    virtual void setVertical(bool isVertical) { vertical = isVertical; }
    // The knob's extent along the track.
    virtual CoreGraphics::CGFloat knobThickness() const { return 16; }

    // The bar and the knob (see above); `flipped` tells whether the control view is.
    virtual CoreGraphics::CGRect barRectFlipped(bool flipped) const;
    virtual CoreGraphics::CGRect knobRectFlipped(bool flipped) const;
    // The value a point of the control view stands for, within the range.
    double valueForPoint(CoreGraphics::CGPoint point) const;

    // The bar, a rounded line in the control text colour at 25%, and over it the knob, a white
    // disc; both into the current graphics context.
    virtual void drawBarInside(CoreGraphics::CGRect rect, bool flipped);
    virtual void drawKnob(CoreGraphics::CGRect knobRect);
    void drawWithFrame(CoreGraphics::CGRect frame, NSView& view) override;
    // The platform's focus ring hugs the knob, as drawKnob draws it.
    CoreGraphics::CGRect focusRingMaskBoundsForFrame(CoreGraphics::CGRect frame, NSView& view) const override;
    void drawFocusRingMaskWithFrame(CoreGraphics::CGRect frame, NSView& view) override;

private:
    // The track, and the fraction of the range the value stands at.
    CoreGraphics::CGRect track() const;
    double fraction() const;

    double lowest = 0;
    double highest = 1;
    NSSliderType shape = NSSliderType::linear;
    bool vertical = false;
};

} // namespace AppKit

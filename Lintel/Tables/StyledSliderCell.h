#pragma once

#include "Lintel/Styles/SliderCellStyle.h"
#include "Lintel/Styles/StyledControl.h"

#include "AppKit/NSSliderCell.h"

#include <memory>

namespace Lintel {

// The library's slider cell: always a horizontal linear slider, laid out from its style's bar
// and knob images and drawn from them. The bar is centred in the control, 2 points in from each
// end; the knob is centred on it where the base would centre it, never starting more than the
// bar's width less 12 points from the left; the bar is drawn as its alley with the fill over it
// up to the knob's centre, then the knob. Every image is tinted with the control text colour and
// drawn at half strength while disabled. No tick marks; the platform's focus ring hugs the knob
// while the slider has the keyboard. Main thread.
class StyledSliderCell : public AppKit::NSSliderCell, public StyledControl<SliderCellStyle> {
public:
    // The style every slider cell draws with: the control look with a clear background, made on
    // first use.
    static std::shared_ptr<SliderCellStyle> style();
    std::shared_ptr<SliderCellStyle> classStyle() const override { return style(); }

    // Default, or default and disabled; highlighted while pressed and enabled.
    StyledControlState controlState() const override;

    // Linear and horizontal whatever is set.
    AppKit::NSSliderType sliderType() const override { return AppKit::NSSliderType::linear; }
    bool isVertical() const override { return false; }
    // The bar image's width for the state; the base's without one.
    CoreGraphics::CGFloat knobThickness() const override;

    CoreGraphics::CGRect barRectFlipped(bool flipped) const override;
    CoreGraphics::CGRect knobRectFlipped(bool flipped) const override;
    void drawBarInside(CoreGraphics::CGRect rect, bool flipped) override;
    void drawKnob(CoreGraphics::CGRect knobRect) override;

    // The drawing rectangle of the frame when neither bezeled nor bordered, else the frame.
    CoreGraphics::CGRect focusRingMaskBoundsForFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) const override;
    AppKit::NSBackgroundStyle interiorBackgroundStyle() const override;

private:
    // 1 while enabled, 0.5 while not.
    CoreGraphics::CGFloat fraction() const;
};

} // namespace Lintel

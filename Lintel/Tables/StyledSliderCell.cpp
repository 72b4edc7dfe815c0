/*
 * Lays out and draws a slider from its style's bar and knob images. The bar rectangle is found
 * first, inside the cell's drawing rectangle; the knob rectangle is then derived from the base's
 * knob position and that bar. Drawing uses both: the fill runs up to the knob's centre. Each image
 * is tinted with the control text colour and drawn at the strength fraction gives.
 */
#include "Lintel/Tables/StyledSliderCell.h"

#include "Lintel/Extensions/ImageOperations.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "Foundation/MainActor.h"

#include <algorithm>
#include <cmath>

namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledSliderCell";
// The bar's ends the knob keeps clear of on the right, and the bar's inset from each end.
constexpr CGFloat knobClearance = 12;
constexpr CGFloat barInset = 2;

} // namespace

std::shared_ptr<SliderCellStyle> StyledSliderCell::style()
{
    // Built once, on first call, and shared by every cell.
    static const auto shared = [] {
        auto style = std::make_shared<SliderCellStyle>();
        style->setBackgroundColor(AppKit::NSColor::clear());
        return style;
    }();
    return shared;
}

StyledControlState StyledSliderCell::controlState() const
{
    // A disabled cell never also reports highlighted.
    StyledControlState state = StyledControlState::defaultState;
    if (!isEnabled())
        state |= StyledControlState::disabled;
    else if (isHighlighted())
        state |= StyledControlState::highlighted;
    return state;
}

CGFloat StyledSliderCell::fraction() const { return isEnabled() ? 1.0 : 0.5; }

CGFloat StyledSliderCell::knobThickness() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const auto bar = styledBarImage();
    if (!bar || isVertical())
        return NSSliderCell::knobThickness();
    return bar->size().width;
}

CGRect StyledSliderCell::barRectFlipped(bool flipped) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const CGRect base = NSSliderCell::barRectFlipped(flipped);
    const auto bar = styledBarImage();
    const AppKit::NSView* view = controlView();
    if (!view || !bar)
        return base;
    const CGRect drawing = drawingRectForBounds(view->bounds());
    const CGFloat height = bar->size().height;
    // With the drawing rectangle's midY at 10 and a 4-point bar, y is round(10 − 2) = 8; a base
    // bar at x 0, 100 wide, then becomes x 2, 96 wide.
    const CGRect placed = CGRect{{base.origin.x, std::round(drawing.midY() - height * 0.5)}, {base.size.width, height}}.integral();
    return CGRect{{placed.origin.x + barInset, placed.origin.y}, {placed.size.width - 2 * barInset, placed.size.height}}.integral();
}

CGRect StyledSliderCell::knobRectFlipped(bool flipped) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const CGRect base = NSSliderCell::knobRectFlipped(flipped);
    const auto knob = styledKnobImage();
    if (!knob)
        return base;
    // The tinted copy's size is used, since that copy is what drawKnob draws.
    const CoreGraphics::CGSize size = tinted(knob, *AppKit::NSColor::controlTextColor())->size();
    const CGRect bar = barRectFlipped(flipped);
    // A 96-point bar allows the knob to start at most at 84; the floor of 1 keeps the upper bound
    // positive for very narrow bars.
    const CGFloat highest = std::max<CGFloat>(bar.size.width - knobClearance, 1);
    // A 16-point knob centred by the base at 90 starts at 82; centred at 95 it would start at 87,
    // so it is held at 84.
    const CGFloat x = std::min(std::max<CGFloat>(std::round(base.midX() - size.width * 0.5), 0), highest);
    const CGRect placed = CGRect{{x, 0}, size}.integral();
    // The knob is centred vertically on the bar, whatever its own height.
    const CGFloat y = std::round(bar.midY() - placed.size.height * 0.5);
    return CGRect{{placed.origin.x, y}, placed.size}.integral();
}

void StyledSliderCell::drawBarInside(CGRect rect, bool flipped)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const auto alley = classStyle()->barImageFor(StyledControlState::defaultState);
    const auto context = AppKit::NSGraphicsContext::current();
    if (!alley || !context)
        return;
    const auto& tint = *AppKit::NSColor::controlTextColor();
    const auto fill = classStyle()->barImageFor(StyledControlState::highlighted);
    // The fill's end is worked out before the flip, in the control's own space.
    const CGFloat fillEnd = fill ? knobRectFlipped(flipped).midX() : 0;
    // The flip is undone on restore, so it does not reach the knob drawn afterwards.
    AppKit::NSGraphicsContext::saveGraphicsState();
    CoreGraphics::CGContext& cg = context->cgContext();
    // In a flipped view, the y axis is mirrored across the drawing rectangle's height, because the
    // bar images are drawn without respecting flipping.
    if (const AppKit::NSView* view = controlView(); flipped && view) {
        cg.translateBy(0, drawingRectForBounds(view->bounds()).size.height);
        cg.scaleBy(1, -1);
    }
    tinted(alley, tint)->draw(rect, fraction(), false);
    if (fill)
        tinted(fill, tint)->draw(CGRect{rect.origin, {fillEnd - rect.minX(), rect.size.height}}.integral(), fraction(), false);
    AppKit::NSGraphicsContext::restoreGraphicsState();
}

void StyledSliderCell::drawKnob(CGRect knobRect)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    if (const auto knob = styledKnobImage())
        tinted(knob, *AppKit::NSColor::controlTextColor())->draw(knobRect, fraction(), true);
}

CGRect StyledSliderCell::focusRingMaskBoundsForFrame(CGRect frame, AppKit::NSView&) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return isBezeled() || isBordered() ? frame : drawingRectForBounds(frame);
}

AppKit::NSBackgroundStyle StyledSliderCell::interiorBackgroundStyle() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return classStyle()->interiorBackgroundStyle();
}

} // namespace Lintel

/*
 * Maps the cell's value onto a track and back; the track is the drawing rectangle of the control
 * view's bounds. fraction tells where the value stands in the range. The knob rectangle is built
 * from it, and valueForPoint inverts the same rule, so drawing and pointing agree. Drawing fills
 * the bar, then the knob over it.
 */
#include "AppKit/NSSliderCell.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSColor.h"

#include <algorithm>
#include <cmath>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

namespace {

constexpr CGFloat barThickness = 4;

} // namespace

CGRect NSSliderCell::track() const
{
    const NSView* view = controlView();
    // Without a control view this is the zero rectangle, and every shape built from it collapses
    // there.
    return view ? drawingRectForBounds(view->bounds()) : CGRect{};
}

double NSSliderCell::fraction() const
{
    // This also catches an inverted range and a bound that is not a number.
    if (!(highest > lowest))
        return 0;
    return std::clamp((doubleValue() - lowest) / (highest - lowest), 0.0, 1.0);
}

CGRect NSSliderCell::barRectFlipped(bool) const
{
    const CGRect whole = track();
    if (isVertical())
        return {{std::round(whole.midX() - barThickness / 2), whole.minY()}, {barThickness, whole.size.height}};
    return {{whole.minX(), std::round(whole.midY() - barThickness / 2)}, {whole.size.width, barThickness}};
}

CGRect NSSliderCell::knobRectFlipped(bool flipped) const
{
    const CGRect whole = track();
    const CGFloat knob = knobThickness();
    const auto along = static_cast<CGFloat>(fraction());
    if (isVertical()) {
        // A track 200 long with a 16-point knob at f 0.25 gives travel 184 × 0.25 = 46. A track
        // shorter than the knob pins the knob at the start.
        const CGFloat travel = std::max<CGFloat>(0, whole.size.height - knob) * along;
        const CGFloat y = flipped ? whole.maxY() - knob - travel : whole.minY() + travel;
        return {{whole.midX() - knob / 2, y}, {knob, knob}};
    }
    const CGFloat x = whole.minX() + std::max<CGFloat>(0, whole.size.width - knob) * along;
    return {{x, whole.midY() - knob / 2}, {knob, knob}};
}

double NSSliderCell::valueForPoint(CGPoint point) const
{
    const CGRect whole = track();
    const CGFloat knob = knobThickness();
    const NSView* view = controlView();
    const bool flipped = view && view->isFlipped();
    const CGFloat length = (isVertical() ? whole.size.height : whole.size.width) - knob;
    CGFloat position = isVertical() ? (flipped ? whole.maxY() - point.y : point.y - whole.minY()) : point.x - whole.minX();
    position -= knob / 2;
    // This inverts the knob rule: a point 54 along a 200-point track gives (54 − 8) / 184 = 0.25
    // of the range. A track no longer than the knob answers the minimum.
    const double along = length > 0 ? std::clamp<double>(position / length, 0, 1) : 0;
    return lowest + along * (highest - lowest);
}

void NSSliderCell::drawBarInside(CGRect rect, bool)
{
    NSColor::controlTextColor()->withAlphaComponent(0.25)->setFill();
    const CGFloat radius = std::min(rect.size.width, rect.size.height) / 2;
    NSBezierPath::bezierPathWithRoundedRect(rect, radius, radius)->fill();
}

void NSSliderCell::drawKnob(CGRect knobRect)
{
    NSColor::white()->setFill();
    const CGFloat radius = std::min(knobRect.size.width, knobRect.size.height) / 2;
    NSBezierPath::bezierPathWithRoundedRect(knobRect, radius, radius)->fill();
}

void NSSliderCell::drawWithFrame(CGRect, NSView& view)
{
    const bool flipped = view.isFlipped();
    drawBarInside(barRectFlipped(flipped), flipped);
    drawKnob(knobRectFlipped(flipped));
}

CGRect NSSliderCell::focusRingMaskBoundsForFrame(CGRect, NSView& view) const { return knobRectFlipped(view.isFlipped()); }

void NSSliderCell::drawFocusRingMaskWithFrame(CGRect, NSView& view) { drawKnob(knobRectFlipped(view.isFlipped())); }

} // namespace AppKit

/*
 * Geometry and drawing helpers that the library's cells call while laying out and drawing. They
 * inset and centre rectangles, turn a button cell's settings into a StyledControlState, place
 * images by scaling, and draw images upright in flipped views. Each drawing helper does its flip
 * inside a saved graphics state, so the current context's transform is back as it was when the
 * helper returns.
 */
#include "Lintel/Controls/detail/CellDrawing.h"

#include "Lintel/Extensions/ImageOperations.h"
#include "Lintel/Extensions/RectPlacement.h"
#include "Lintel/Styles/Validating.h"

#include "AppKit/NSGraphicsContext.h"
#include "Foundation/FatalError.h"

#include <algorithm>
#include <cmath>

namespace Lintel::detail {

namespace {

// Flips the current context about the frame's height, as the cells do by hand in flipped views.
void flipForImage(CoreGraphics::CGContext& cg, CGRect frame, const AppKit::NSView& view)
{
    // The flip uses the frame's height, not its origin: with a height of 20, a y of 0 maps to 20.
    if (view.isFlipped()) {
        cg.translateBy(0, frame.size.height);
        cg.scaleBy(1, -1);
    }
}

} // namespace

CGRect insetIntegral(CGRect rect, const AppKit::NSEdgeInsets& insets)
{
    // Example: rect (10, 10, 40×20) with insets left 2, right 3, top 1 and bottom 4 gives (12, 14,
    // 35×15) before integral.
    return CGRect{{rect.origin.x + insets.left, rect.origin.y + insets.bottom},
                  {rect.size.width - insets.left - insets.right, rect.size.height - insets.top - insets.bottom}}
        .integral();
}

StyledControlState buttonControlState(const AppKit::NSButtonCell& cell, bool selected)
{
    StyledControlState result = StyledControlState::defaultState;
    // With NSNoCellMask the result gets neither on nor mixed, even when the cell's state is On.
    if (cell.showsStateBy() != AppKit::NSNoCellMask) {
        if (cell.state() == AppKit::NSControlStateValueOn)
            result |= StyledControlState::on;
        else if (cell.state() == AppKit::NSControlStateValueMixed)
            result |= StyledControlState::mixed;
    }
    // Because of the else-if, a disabled cell never reports highlighted, even in the middle of a
    // press.
    if (!cell.isEnabled())
        result |= StyledControlState::disabled;
    else if (cell.isHighlighted())
        result |= StyledControlState::highlighted;
    if (selected)
        result |= StyledControlState::selected;
    // This cross-casts to the Validating interface. A cell that doesn't implement it is never
    // marked invalid.
    if (const auto* validating = dynamic_cast<const Validating*>(&cell); validating && !validating->isValid())
        result |= StyledControlState::invalid;
    return result;
}

CGFloat roundedHalfAway(CGFloat value) { return std::round(value); }

CGRect centredVertically(CGRect rect, CGRect bounds)
{
    // Example: a bounds midY of 15 and a height of 9 give 15 − 4.5 = 10.5, which rounds away from
    // zero to 11.
    return CGRect{{rect.origin.x, roundedHalfAway(bounds.midY() - rect.size.height / 2)}, rect.size}.integral();
}

void drawBezelImage(const std::shared_ptr<AppKit::NSImage>& image, CGRect frame, const AppKit::NSView& view, bool enabled)
{
    const auto context = AppKit::NSGraphicsContext::current();
    if (!image || !context)
        return;
    CoreGraphics::CGContext& cg = context->cgContext();
    AppKit::NSGraphicsContext::saveGraphicsState();
    flipForImage(cg, frame, view);
    tinted(image, *AppKit::NSColor::controlTextColor())->draw(frame, enabled ? 1.0 : 0.5, false);
    AppKit::NSGraphicsContext::restoreGraphicsState();
}

CGRect placedImageRect(CoreGraphics::CGSize size, CGRect frame, AppKit::NSImageScaling scaling, std::source_location location)
{
    switch (scaling) {
    case AppKit::NSImageScaling::proportionallyDown:
    case AppKit::NSImageScaling::proportionallyUpOrDown:
        // Example: frame (0, 0, 50×30) and size 20×10 give x = max(0, min(50, 20) − 20) = 0 and y
        // = max(0, min(30, 10) − 10) = 0, so the image sits at the frame's origin.
        return {{std::max(frame.minX(), std::min(frame.maxX(), size.width) - size.width),
                 std::max(frame.minY(), std::min(frame.maxY(), size.height) - size.height)},
                size};
    case AppKit::NSImageScaling::axesIndependently:
        return frame;
    case AppKit::NSImageScaling::none:
        return centered(CGRect{{}, size}, frame, 1);
    }
    // Only a scaling value outside the four handled cases reaches this. The default argument makes
    // the location the caller's.
    Foundation::fatalError("Unhandled image scaling value", location);
}

void drawPlacedImage(const std::shared_ptr<AppKit::NSImage>& image, CGRect frame, const AppKit::NSView& view,
                     AppKit::NSImageScaling scaling, CGFloat fraction, std::source_location location)
{
    const auto context = AppKit::NSGraphicsContext::current();
    if (!image || !context)
        return;
    AppKit::NSGraphicsContext::saveGraphicsState();
    flipForImage(context->cgContext(), frame, view);
    image->draw(placedImageRect(image->size(), frame, scaling, location), fraction, false);
    AppKit::NSGraphicsContext::restoreGraphicsState();
}

CoreGraphics::CGSize sizedToBezel(CoreGraphics::CGSize size, const std::shared_ptr<AppKit::NSImage>& image,
                                  const AppKit::NSEdgeInsets& insets)
{
    if (!image)
        return size;
    // Example: size 30×18, image 40×28 and insets left 2, right 2, top 3, bottom 5 give a width of
    // max(30, 40) − 4 = 36 and a height of 28 − 8 = 20.
    return {std::max(size.width, image->size().width) - insets.left - insets.right, image->size().height - insets.top - insets.bottom};
}

} // namespace Lintel::detail

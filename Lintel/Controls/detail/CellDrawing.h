#pragma once

#include "Lintel/Styles/StyledControlState.h"

#include "AppKit/NSButtonCell.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSControl.h"
#include "AppKit/NSEdgeInsets.h"
#include "AppKit/NSImage.h"

#include <memory>
#include <source_location>

namespace Lintel::detail {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

// What the library's cells share: how they inset, place and draw images. Main thread.

// The rectangle moved in by the insets, in flipped and unflipped views alike: x by the left inset,
// y by the bottom one, the size by both pairs; made integral.
CGRect insetIntegral(CGRect rect, const AppKit::NSEdgeInsets& insets);

// A button cell's control state: on or mixed only while the cell shows its state by some mask;
// disabled, or else highlighted while pressed; selected when asked; invalid when the cell is a
// Validating one that is not valid. Never focused.
StyledControlState buttonControlState(const AppKit::NSButtonCell& cell, bool selected);

// Rounds to the nearest whole number, halves away from zero.
CGFloat roundedHalfAway(CGFloat value);

// The rectangle of the height centred on the bounds' midY (rounded), integral.
CGRect centredVertically(CGRect rect, CGRect bounds);

// Draws a bezel image over the whole frame: nothing without an image or a graphics context;
// otherwise upright in the view's own space (flipped by hand in a flipped view), a template tinted
// in the control text colour, source over, at full or half strength.
void drawBezelImage(const std::shared_ptr<AppKit::NSImage>& image, CGRect frame, const AppKit::NSView& view, bool enabled);

// Where an image of the size goes in the frame by the scaling: unscaled from the frame's origin
// (proportionally down, and up or down), over the frame (axes independently), or centred on
// whole points (none). Any other scaling stops the process with "Unhandled image scaling value".
CGRect placedImageRect(CoreGraphics::CGSize size, CGRect frame, AppKit::NSImageScaling scaling,
                       std::source_location location = std::source_location::current());

// Draws the image placed by the scaling, untinted, flipped by hand in a flipped view, at the
// fraction; nothing without an image or a graphics context.
void drawPlacedImage(const std::shared_ptr<AppKit::NSImage>& image, CGRect frame, const AppKit::NSView& view,
                     AppKit::NSImageScaling scaling, CGFloat fraction, std::source_location location = std::source_location::current());

// A pop-up's intrinsic size: the wider of the size and the bezel image by the image's height,
// less the alignment insets; the size itself without an image.
CoreGraphics::CGSize sizedToBezel(CoreGraphics::CGSize size, const std::shared_ptr<AppKit::NSImage>& image,
                                  const AppKit::NSEdgeInsets& insets);

} // namespace Lintel::detail

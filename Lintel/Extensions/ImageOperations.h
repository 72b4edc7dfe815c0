#pragma once

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"

#include "Foundation/Data.h"

#include <functional>
#include <memory>
#include <optional>

namespace Lintel {

using AppKit::NSImage;
using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

// The image's size in points, and width ÷ height.
CGFloat width(const NSImage& image);
CGFloat height(const NSImage& image);
CGFloat aspectRatio(const NSImage& image);
// (0, 0, width, height).
CGRect bounds(const NSImage& image);

// The new images below are drawn afresh at 1x and 2x. Main thread.

// A template image filled with the colour through its alpha, no longer a template; any other
// image is returned as it is.
std::shared_ptr<NSImage> tinted(const std::shared_ptr<NSImage>& image, const AppKit::NSColor& color);
// The image drawn at the opacity (0...1).
std::shared_ptr<NSImage> withAlpha(const NSImage& image, CGFloat opacity);
// The image with a transparent strip of the distance (points) added on its left.
std::shared_ptr<NSImage> paddedLeading(const NSImage& image, CGFloat distance);

// The best representation for the rectangle and context when it is a bitmap, else the first
// bitmap representation; null when there is none.
std::shared_ptr<AppKit::NSBitmapImageRep> bestBitmapRepresentation(const NSImage& image, CGRect rect,
                                                                   const AppKit::NSGraphicsContext* context);
// A new image of size zero with the representations that pass the test, in order. An exception
// from the test passes to the caller.
std::shared_ptr<NSImage> filteringRepresentations(
    const NSImage& image, const std::function<bool(const std::shared_ptr<AppKit::NSImageRep>&)>& test);

// The image as a PNG file, from its 1x bitmap; nothing when it cannot be encoded.
std::optional<Foundation::Data> pngData(const NSImage& image);
// The bitmap as a PNG file; nothing when it cannot be encoded. Samples keep their 8 bits and
// their values: this layer's bitmaps are 8-bit and it does no colour management.
std::optional<Foundation::Data> pngData(const std::shared_ptr<CoreGraphics::CGImage>& image);

} // namespace Lintel

#pragma once

#include "AppKit/NSEdgeInsets.h"
#include "AppKit/NSImageRep.h"
#include "AppKit/NSImageResizingMode.h"

#include "CoreGraphics/CGImage.h"
#include "Foundation/AssetResource.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Foundation {
class Bundle;
}

namespace AppKit {

class NSColor;
class NSGraphicsContext;

// A picture of a size in points with up to two bitmaps, for 1x and 2x screens. A template image
// is a shape whose alpha alone counts, drawn in a tint colour; cap insets keep the image's edges
// unscaled when it is drawn larger or smaller (nine-part drawing).
class NSImage {
public:
    // At least one of the two bitmaps must be given.
    NSImage(std::string name, CoreGraphics::CGSize size, bool isTemplate, NSEdgeInsets capInsets,
            std::shared_ptr<CoreGraphics::CGImage> bitmap1x, std::shared_ptr<CoreGraphics::CGImage> bitmap2x);

    // An image of the size without representations, which draws nothing until one is added.
    explicit NSImage(CoreGraphics::CGSize size);

    // The image of that name in the bundle's asset catalogue; null when it has none (logged
    // once and listed, see AssetCatalog).
    static std::shared_ptr<NSImage> named(const std::string& name, const Foundation::Bundle& bundle);
    // The image a resource symbol names, as above.
    static std::shared_ptr<NSImage> named(const Foundation::ImageResource& resource)
    {
        return named(std::string(resource.name), *resource.bundle);
    }

    const std::string& name() const { return imageName; }
    CoreGraphics::CGSize size() const { return imageSize; }
    bool isTemplate() const { return templateImage; }
    NSEdgeInsets capInsets() const { return insets; }
    // How the part between the caps fills a larger rectangle, as the image's users ask for it;
    // tile when created. Drawing always stretches between the caps of the asset's manifest.
    NSImageResizingMode resizingMode() const { return resizing; }
    void setResizingMode(NSImageResizingMode mode) { resizing = mode; }
    // The bitmap that suits a context of the backing scale: the 2x one from 1.5 up, if there is
    // one, else the other.
    std::shared_ptr<CoreGraphics::CGImage> cgImage(CoreGraphics::CGFloat backingScale) const;

    // A bitmap representation for each bitmap, 1x first, then those added, in order.
    const std::vector<std::shared_ptr<NSImageRep>>& representations() const { return reps; }
    // A bitmap representation also becomes the 1x or 2x bitmap, by its pixels per point, unless
    // the image has that one already.
    void addRepresentation(std::shared_ptr<NSImageRep> rep);
    // The representation drawing into the context would use (at scale 1 without a context):
    // that of the bitmap cgImage gives, else the first one; null when there is none. The
    // rectangle (user space) does not change the choice in this layer.
    std::shared_ptr<NSImageRep> bestRepresentation(CoreGraphics::CGRect rect, const NSGraphicsContext* context) const;

    // Draws into the current graphics context, filling the rectangle (user space), upright in
    // flipped contexts too, at the fraction of the context's alpha. A template image is drawn in
    // the tint colour when one is given. Main thread.
    void draw(CoreGraphics::CGRect rect, CoreGraphics::CGFloat fraction = 1) const;
    void draw(CoreGraphics::CGRect rect, CoreGraphics::CGFloat fraction, const NSColor& tint) const;
    // Without respecting a flipped context the image is drawn in the raw user space, its top row
    // at the rectangle's max y: upside down in a flipped context, for callers that flip by hand.
    void draw(CoreGraphics::CGRect rect, CoreGraphics::CGFloat fraction, bool respectFlipped) const;

private:
    // A bitmap with its nine parts when there are cap insets: rows top to bottom, then columns
    // left to right; a part with no pixels is null.
    struct Bitmap {
        std::shared_ptr<CoreGraphics::CGImage> whole;
        std::array<std::shared_ptr<CoreGraphics::CGImage>, 9> parts;
    };

    Bitmap slice(std::shared_ptr<CoreGraphics::CGImage> whole) const;
    void draw(CoreGraphics::CGRect rect, CoreGraphics::CGFloat fraction, const NSColor* tint, bool respectFlipped) const;

    std::string imageName;
    CoreGraphics::CGSize imageSize;
    bool templateImage;
    NSEdgeInsets insets;
    NSImageResizingMode resizing = NSImageResizingMode::tile;
    Bitmap bitmap1x;
    Bitmap bitmap2x;
    std::vector<std::shared_ptr<NSImageRep>> reps;
};

} // namespace AppKit

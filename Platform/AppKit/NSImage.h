#pragma once

#include "AppKit/NSEdgeInsets.h"
#include "AppKit/NSImageRep.h"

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

// A picture of a size in points with up to two bitmaps, for 1x and 2x screens. A template image
// is a shape whose alpha alone counts, drawn in a tint colour; cap insets keep the image's edges
// unscaled when it is drawn larger or smaller (nine-part drawing).
class NSImage {
public:
    // At least one of the two bitmaps must be given.
    NSImage(std::string name, CoreGraphics::CGSize size, bool isTemplate, NSEdgeInsets capInsets,
            std::shared_ptr<CoreGraphics::CGImage> bitmap1x, std::shared_ptr<CoreGraphics::CGImage> bitmap2x);

    // An empty image of the size, with no representations yet.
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
    // Its renditions: the catalogue's bitmaps, then those added.
    const std::vector<std::shared_ptr<NSImageRep>>& representations() const { return renditions; }
    void addRepresentation(std::shared_ptr<NSImageRep> representation) { renditions.push_back(std::move(representation)); }

    // The bitmap that suits a context of the backing scale: the 2x one from 1.5 up, if there is
    // one, else the other.
    std::shared_ptr<CoreGraphics::CGImage> cgImage(CoreGraphics::CGFloat backingScale) const;

    // Draws into the current graphics context, filling the rectangle (user space), upright in
    // flipped contexts too, at the fraction of the context's alpha. A template image is drawn in
    // the tint colour when one is given. Main thread.
    void draw(CoreGraphics::CGRect rect, CoreGraphics::CGFloat fraction = 1) const;
    void draw(CoreGraphics::CGRect rect, CoreGraphics::CGFloat fraction, const NSColor& tint) const;

private:
    // A bitmap with its nine parts when there are cap insets: rows top to bottom, then columns
    // left to right; a part with no pixels is null.
    struct Bitmap {
        std::shared_ptr<CoreGraphics::CGImage> whole;
        std::array<std::shared_ptr<CoreGraphics::CGImage>, 9> parts;
    };

    Bitmap slice(std::shared_ptr<CoreGraphics::CGImage> whole) const;
    void draw(CoreGraphics::CGRect rect, CoreGraphics::CGFloat fraction, const NSColor* tint) const;

    std::string imageName;
    CoreGraphics::CGSize imageSize;
    bool templateImage;
    NSEdgeInsets insets;
    Bitmap bitmap1x;
    Bitmap bitmap2x;
    std::vector<std::shared_ptr<NSImageRep>> renditions;
};

} // namespace AppKit

#pragma once

#include "CoreGraphics/CGGeometry.h"
#include "CoreGraphics/CGImage.h"

#include <memory>

namespace AppKit {

// One rendition of an image: its size in points and its bitmap.
class NSImageRep {
public:
    NSImageRep(CoreGraphics::CGSize size, std::shared_ptr<CoreGraphics::CGImage> bitmap)
        : repSize(size), repBitmap(std::move(bitmap))
    {}

    CoreGraphics::CGSize size() const { return repSize; }
    const std::shared_ptr<CoreGraphics::CGImage>& cgImage() const { return repBitmap; }

private:
    CoreGraphics::CGSize repSize;
    std::shared_ptr<CoreGraphics::CGImage> repBitmap;
};

} // namespace AppKit

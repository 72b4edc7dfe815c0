#pragma once

#include "AppKit/NSImageRep.h"

#include "CoreGraphics/CGImage.h"

#include "Foundation/Data.h"

#include <memory>
#include <optional>

namespace AppKit {

enum class NSBitmapImageFileType { png };

// A representation of an image by its pixels.
class NSBitmapImageRep : public NSImageRep {
public:
    // Sized one point per pixel.
    explicit NSBitmapImageRep(std::shared_ptr<CoreGraphics::CGImage> cgImage)
        : NSImageRep(cgImage ? CoreGraphics::CGSize{CoreGraphics::CGFloat(cgImage->width()), CoreGraphics::CGFloat(cgImage->height())}
                             : CoreGraphics::CGSize{})
        , image(std::move(cgImage))
    {}

    const std::shared_ptr<CoreGraphics::CGImage>& cgImage() const { return image; }
    // Replaces the pixels, keeping the size in points.
    void setCGImage(std::shared_ptr<CoreGraphics::CGImage> cgImage) { image = std::move(cgImage); }
    // The pixels encoded as a file of the type; nothing when they cannot be encoded.
    std::optional<Foundation::Data> representation(NSBitmapImageFileType fileType) const;

private:
    std::shared_ptr<CoreGraphics::CGImage> image;
};

} // namespace AppKit

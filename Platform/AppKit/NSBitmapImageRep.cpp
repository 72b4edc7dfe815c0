/*
 * Encodes the held image as PNG for any type asked; a null image or an empty encoding both give
 * nothing.
 */
#include "AppKit/NSBitmapImageRep.h"

namespace AppKit {

std::optional<Foundation::Data> NSBitmapImageRep::representation(NSBitmapImageFileType) const
{
    Foundation::Data png = image ? image->pngEncoded() : Foundation::Data{};
    if (png.empty())
        return std::nullopt;
    return png;
}

} // namespace AppKit

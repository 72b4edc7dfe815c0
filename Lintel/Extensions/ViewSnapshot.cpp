/*
 * Renders a view's current drawing into a bitmap sized to its bounds and wraps it in an image; it
 * can also put that image in an image view given the view's frame.
 */
#include "Lintel/Extensions/ViewSnapshot.h"

#include "AppKit/NSBitmapImageRep.h"

namespace Lintel {

std::shared_ptr<AppKit::NSImage> snapshot(AppKit::NSView& view)
{
    const CoreGraphics::CGRect bounds = view.bounds();
    const auto bitmap = view.bitmapImageRepForCachingDisplayInRect(bounds);
    // The view supplies no bitmap, for example with empty bounds, so nothing is drawn.
    if (!bitmap)
        return nullptr;
    view.cacheDisplayInRect(bounds, *bitmap);
    // The image is sized in points from the bounds, while the bitmap carries the pixels.
    auto image = std::make_shared<AppKit::NSImage>(bounds.size);
    image->addRepresentation(bitmap);
    return image;
}

std::shared_ptr<AppKit::NSImageView> snapshotImageView(AppKit::NSView& view)
{
    auto image = snapshot(view);
    if (!image)
        return nullptr;
    auto imageView = AppKit::NSImageView::imageViewWithImage(std::move(image));
    // The frame is in the superview's coordinates, so the image view lines up with the view when
    // it is added to the same superview.
    imageView->setFrame(view.frame());
    return imageView;
}

} // namespace Lintel

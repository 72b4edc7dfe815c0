/*
 * Derives new images by drawing into offscreen bitmaps. drawn() makes a new bitmap the current
 * graphics context around a drawing callback, and drawnImage() runs the callback at 1x and at 2x
 * to build an NSImage. tinted(), withAlpha() and paddedLeading() supply such callbacks. The
 * remaining functions read sizes, pick or filter representations and encode PNG data.
 */
#include "Lintel/Extensions/ImageOperations.h"

#include "CoreGraphics/CGBitmapContext.h"

#include <functional>

namespace Lintel {

using AppKit::NSGraphicsContext;
using CoreGraphics::CGBitmapContext;
using CoreGraphics::CGImage;
using CoreGraphics::CGSize;

namespace {

// Runs the drawing with a fresh transparent bitmap of the size as the current context, as focus
// locked on a new image would, once per scale.
std::shared_ptr<CGImage> drawn(CGSize size, CGFloat scale, const std::function<void()>& draw)
{
    const auto bitmap = std::make_shared<CGBitmapContext>(size, scale);
    const std::shared_ptr<NSGraphicsContext> previous = NSGraphicsContext::current();
    // The previous context is saved first and restored after draw(), so the caller's current
    // context is back in place afterwards.
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(bitmap, false));
    draw();
    NSGraphicsContext::setCurrent(previous);
    return bitmap->makeImage();
}

std::shared_ptr<NSImage> drawnImage(CGSize size, const std::function<void()>& draw,
                                    AppKit::NSEdgeInsets capInsets = {})
{
    // The callback runs twice, once per scale, so it must draw the same content both times.
    return std::make_shared<NSImage>("", size, false, capInsets, drawn(size, 1, draw), drawn(size, 2, draw));
}

} // namespace

CGFloat width(const NSImage& image) { return image.size().width; }

CGFloat height(const NSImage& image) { return image.size().height; }

// Plain floating-point division: a zero height gives an infinite or NaN ratio.
CGFloat aspectRatio(const NSImage& image) { return width(image) / height(image); }

CGRect bounds(const NSImage& image) { return {{0, 0}, image.size()}; }

std::shared_ptr<NSImage> tinted(const std::shared_ptr<NSImage>& image, const AppKit::NSColor& color)
{
    // A non-template image is returned as the same shared object. A tinted result keeps the
    // source's cap insets.
    if (!image->isTemplate())
        return image;
    // Filling through the image's alpha is compositing the colour source-in over a copy of it.
    return drawnImage(image->size(), [&] { image->draw(bounds(*image), 1, color); }, image->capInsets());
}

std::shared_ptr<NSImage> withAlpha(const NSImage& image, CGFloat opacity)
{
    return drawnImage(image.size(), [&] { image.draw(bounds(image), opacity); });
}

std::shared_ptr<NSImage> paddedLeading(const NSImage& image, CGFloat distance)
{
    // Example: a 16×16 image padded by 4 gives a 20×16 image, with the original drawn at x = 4.
    return drawnImage({distance + width(image), height(image)},
                      [&] { image.draw({{distance, 0}, image.size()}); });
}

std::shared_ptr<AppKit::NSBitmapImageRep> bestBitmapRepresentation(const NSImage& image, CGRect rect,
                                                                   const NSGraphicsContext* context)
{
    // rect and context steer only this first choice; the fallback loop ignores them.
    if (auto best = std::dynamic_pointer_cast<AppKit::NSBitmapImageRep>(image.bestRepresentation(rect, context)))
        return best;
    for (const auto& rep : image.representations())
        if (auto bitmap = std::dynamic_pointer_cast<AppKit::NSBitmapImageRep>(rep))
            return bitmap;
    return nullptr;
}

std::shared_ptr<NSImage> filteringRepresentations(
    const NSImage& image, const std::function<bool(const std::shared_ptr<AppKit::NSImageRep>&)>& test)
{
    // The result starts with size zero and no representations, and stays empty when none pass.
    auto filtered = std::make_shared<NSImage>(CGSize{});
    for (const auto& rep : image.representations())
        if (test(rep))
            filtered->addRepresentation(rep);
    return filtered;
}

std::optional<Foundation::Data> pngData(const NSImage& image)
{
    // Asks for the bitmap at scale 1; an image without one yields nothing.
    const std::shared_ptr<CGImage> bitmap = image.cgImage(1);
    if (!bitmap)
        return std::nullopt;
    return pngData(bitmap);
}

std::optional<Foundation::Data> pngData(const std::shared_ptr<CGImage>& image)
{
    // The bitmap is wrapped in a temporary representation only to encode it.
    return AppKit::NSBitmapImageRep(image).representation(AppKit::NSBitmapImageFileType::png);
}

} // namespace Lintel

/*
 * Holds an image's 1x and 2x bitmaps, each cut into nine parts by the cap insets as it is stored,
 * and the representations shown to callers. Drawing picks the bitmap for the current context's
 * backing scale and sets up flipping, alpha and tint inside a saved graphics state. It then draws
 * either the whole bitmap into the rectangle or the nine parts, so corners keep their size.
 * addRepresentation can fill an empty bitmap slot, and bestRepresentation returns the
 * representation holding the bitmap that the scale selects.
 */
#include "AppKit/NSImage.h"

#include "AppKit/AssetCatalog.h"
#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSGraphicsContext.h"

#include <algorithm>

namespace AppKit {

using CoreGraphics::CGContext;
using CoreGraphics::CGFloat;
using CoreGraphics::CGImage;
using CoreGraphics::CGRect;

// slice reads insets and imageSize, which are declared, and so initialised, before the two
// bitmaps; it depends on that member order.
NSImage::NSImage(std::string name, CoreGraphics::CGSize size, bool isTemplate, NSEdgeInsets capInsets,
                 std::shared_ptr<CGImage> image1x, std::shared_ptr<CGImage> image2x)
    : imageName(std::move(name))
    , imageSize(size)
    , templateImage(isTemplate)
    , insets(capInsets)
    , bitmap1x(slice(std::move(image1x)))
    , bitmap2x(slice(std::move(image2x)))
{
    // One representation per given bitmap, 1x first, each sized in the image's points.
    for (const Bitmap* bitmap : {&bitmap1x, &bitmap2x})
        if (bitmap->whole) {
            reps.push_back(std::make_shared<NSBitmapImageRep>(bitmap->whole));
            reps.back()->setSize(imageSize);
        }
}

NSImage::NSImage(CoreGraphics::CGSize size)
    : imageSize(size)
    , templateImage(false)
{}

void NSImage::addRepresentation(std::shared_ptr<NSImageRep> rep)
{
    if (const auto* bitmapRep = dynamic_cast<const NSBitmapImageRep*>(rep.get()); bitmapRep && bitmapRep->cgImage()) {
        const CGFloat pointWidth = rep->size().width;
        // For example, 64 pixels over 32 points gives 2, so the 2x slot; a width of zero or less
        // counts as 1x. The 1.5 threshold matches cgImage.
        const CGFloat pixelsPerPoint = pointWidth > 0 ? bitmapRep->cgImage()->width() / pointWidth : 1;
        Bitmap& slot = pixelsPerPoint >= 1.5 ? bitmap2x : bitmap1x;
        // A slot already filled is kept; the representation is still listed either way.
        if (!slot.whole)
            slot = slice(bitmapRep->cgImage());
    }
    reps.push_back(std::move(rep));
}

std::shared_ptr<NSImageRep> NSImage::bestRepresentation(CGRect, const NSGraphicsContext* context) const
{
    const std::shared_ptr<CGImage> chosen = cgImage(context ? context->cgContext().backingScale() : 1);
    for (const auto& rep : reps) {
        const auto* bitmapRep = dynamic_cast<const NSBitmapImageRep*>(rep.get());
        // Pointers are compared, so only the representation holding that very bitmap matches.
        if (chosen && bitmapRep && bitmapRep->cgImage() == chosen)
            return rep;
    }
    return reps.empty() ? nullptr : reps.front();
}

std::shared_ptr<NSImage> NSImage::named(const std::string& name, const Foundation::Bundle& bundle)
{
    return AssetCatalog::of(bundle).image(name);
}

NSImage::Bitmap NSImage::slice(std::shared_ptr<CGImage> whole) const
{
    Bitmap bitmap{std::move(whole), {}};
    // Without a bitmap, with all insets zero or with an empty size, the parts stay null and draw
    // uses the whole bitmap.
    if (!bitmap.whole || insets == NSEdgeInsets{} || imageSize.width <= 0 || imageSize.height <= 0)
        return bitmap;
    const CGFloat width = bitmap.whole->width();
    const CGFloat height = bitmap.whole->height();
    // For example, a 64×32 pixel bitmap of 32×16 points gives 2 pixels per point, so a left inset
    // of 4 points puts the first column boundary at 8 pixels.
    const CGFloat pixelsPerPointX = width / imageSize.width;
    const CGFloat pixelsPerPointY = height / imageSize.height;
    const CGFloat columns[] = {0, insets.left * pixelsPerPointX, width - insets.right * pixelsPerPointX, width};
    const CGFloat rows[] = {0, insets.top * pixelsPerPointY, height - insets.bottom * pixelsPerPointY, height};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            bitmap.parts[row * 3 + column] = bitmap.whole->cropping(
                {{columns[column], rows[row]}, {columns[column + 1] - columns[column], rows[row + 1] - rows[row]}});
    return bitmap;
}

std::shared_ptr<CGImage> NSImage::cgImage(CGFloat backingScale) const
{
    const bool prefer2x = backingScale >= 1.5;
    const Bitmap& preferred = prefer2x ? bitmap2x : bitmap1x;
    return preferred.whole ? preferred.whole : (prefer2x ? bitmap1x : bitmap2x).whole;
}

void NSImage::draw(CGRect rect, CGFloat fraction) const { draw(rect, fraction, nullptr, true); }

void NSImage::draw(CGRect rect, CGFloat fraction, const NSColor& tint) const { draw(rect, fraction, &tint, true); }

void NSImage::draw(CGRect rect, CGFloat fraction, bool respectFlipped) const { draw(rect, fraction, nullptr, respectFlipped); }

void NSImage::draw(CGRect rect, CGFloat fraction, const NSColor* tint, bool respectFlipped) const
{
    const std::shared_ptr<NSGraphicsContext> context = NSGraphicsContext::current();
    if (!context || rect.isEmpty())
        return;
    CGContext& cg = context->cgContext();
    const std::shared_ptr<CGImage> whole = cgImage(cg.backingScale());
    if (!whole)
        return;
    // The parts must come from the same slot as the bitmap cgImage fell back to.
    const Bitmap& bitmap = whole == bitmap2x.whole ? bitmap2x : bitmap1x;
    // Standardising keeps minX/maxX and minY/maxY in order for negative sizes.
    const CGRect r = rect.standardized();

    // Paired with the restore at the end, so the transform, alpha and fill colour do not reach the
    // caller.
    cg.saveGState();
    if (context->isFlipped() && respectFlipped) {
        // Images are stored top row first for a y-up space; flipping about the rectangle's
        // middle keeps them upright.
        cg.translateBy(0, r.minY() + r.maxY());
        cg.scaleBy(1, -1);
    }
    // Scales the alpha already set: 0.8 with a fraction of 0.5 gives 0.4.
    cg.setAlpha(cg.state().alpha * fraction);
    // A tint is ignored for a non-template image, and a template image without a tint is drawn as
    // it is.
    const bool tinted = templateImage && tint;
    if (tinted)
        cg.setFillColor(tint->cgColor());
    const auto paint = [&](const CGImage& image, CGRect where) {
        if (tinted)
            cg.fillMask(image, where);
        else
            cg.draw(image, where);
    };

    const bool sliced = std::any_of(bitmap.parts.begin(), bitmap.parts.end(), [](const auto& part) { return part != nullptr; });
    // The size comparison is exact, so any other size draws the nine parts.
    if (!sliced || r.size == imageSize) {
        paint(*whole, r);
    } else {
        // Corners keep their size, edges stretch along their side, the centre both ways. When
        // the rectangle is smaller than two caps, those caps shrink in proportion.
        const CGFloat squeezeX = std::min<CGFloat>(1, r.width() / (insets.left + insets.right));
        const CGFloat squeezeY = std::min<CGFloat>(1, r.height() / (insets.top + insets.bottom));
        const CGFloat xs[] = {r.minX(), r.minX() + insets.left * squeezeX, r.maxX() - insets.right * squeezeX, r.maxX()};
        // The top row of parts goes just below maxY, where the bitmap's top row belongs in the
        // y-up space the flip above sets up.
        const CGFloat ysFromTop[] = {r.maxY(), r.maxY() - insets.top * squeezeY, r.minY() + insets.bottom * squeezeY, r.minY()};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                if (const auto& part = bitmap.parts[row * 3 + column])
                    paint(*part, {{xs[column], ysFromTop[row + 1]}, {xs[column + 1] - xs[column], ysFromTop[row] - ysFromTop[row + 1]}});
    }
    cg.restoreGState();
}

} // namespace AppKit

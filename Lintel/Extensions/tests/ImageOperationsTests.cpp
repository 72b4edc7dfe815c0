/*
 * Tests image helpers for size, tinting, fading, padding, PNG encoding, and choosing or filtering
 * representations. The bitmap helper fills a left strip black, and image wraps a 1x and a 2x
 * rendering of that shape. pixelsOf draws an image into a fresh bitmap context set as the current
 * graphics context, so tests can read the resulting pixels.
 */
#include "Lintel/Extensions/ImageOperations.h"

#include "AppKit/NSGraphicsContext.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "CoreGraphics/CGRecordingContext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace Lintel {
namespace {

using AppKit::NSColor;
using AppKit::NSGraphicsContext;
using CoreGraphics::CGBitmapContext;
using CoreGraphics::CGColor;
using CoreGraphics::CGImage;
using CoreGraphics::CGSize;
using Pixel = CGBitmapContext::Pixel;

// A bitmap of the size at the scale whose left `opaqueWidth` points are opaque black.
std::shared_ptr<CGImage> bitmap(CGSize size, CGFloat scale, CGFloat opaqueWidth)
{
    CGBitmapContext context(size, scale);
    context.setFillColor(CGColor::black());
    context.fill({{0, 0}, {opaqueWidth, size.height}});
    return context.makeImage("shape");
}

std::shared_ptr<NSImage> image(CGSize size, bool isTemplate, CGFloat opaqueWidth)
{
    // The 1x representation comes first and the 2x second, an order the representation tests
    // check.
    return std::make_shared<NSImage>("shape", size, isTemplate, AppKit::NSEdgeInsets{},
                                     bitmap(size, 1, opaqueWidth), bitmap(size, 2, opaqueWidth));
}

// The image drawn at its own size into a bitmap of the scale, to read its pixels.
std::unique_ptr<CGBitmapContext> pixelsOf(const NSImage& image, CGFloat scale)
{
    auto context = std::make_unique<CGBitmapContext>(image.size(), scale);
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(
        std::shared_ptr<CoreGraphics::CGContext>(context.get(), [](auto*) {}), false));
    image.draw(bounds(image));
    // Clearing the current context leaves no global reference to this bitmap once it is returned.
    NSGraphicsContext::setCurrent(nullptr);
    return context;
}

TEST(ImageOperations, sizeBoundsAndAspectRatioComeFromThePointSize)
{
    const auto wide = image({40, 20}, false, 0);
    EXPECT_EQ(width(*wide), 40);
    EXPECT_EQ(height(*wide), 20);
    EXPECT_EQ(aspectRatio(*wide), 2);
    EXPECT_EQ(bounds(*wide), (CGRect{{0, 0}, {40, 20}}));
}

TEST(ImageOperations, tintingLeavesAnImageThatIsNoTemplateAsItIs)
{
    const auto picture = image({4, 4}, false, 2);
    // An image that is not a template comes back as the same pointer, not a copy.
    EXPECT_EQ(tinted(picture, NSColor(1, 0, 0, 1)), picture);
}

TEST(ImageOperations, tintingFillsATemplateWithTheColourThroughItsAlphaAtBothScales)
{
    const auto shape = image({4, 4}, true, 2);
    const auto red = tinted(shape, NSColor(1, 0, 0, 1));
    ASSERT_NE(red, shape);
    EXPECT_FALSE(red->isTemplate());
    EXPECT_EQ(red->size(), (CGSize{4, 4}));
    for (const CGFloat scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(red->cgImage(scale)->width(), int(4 * scale));
        const auto pixels = pixelsOf(*red, scale);
        EXPECT_EQ(pixels->pixel(0, 0), (Pixel{255, 0, 0, 255}));
        // The opaque strip is 2 points wide, so the pixel at 3 points lies outside it and keeps
        // alpha 0.
        EXPECT_EQ(pixels->pixel(int(3 * scale), int(3 * scale)).alpha, 0) << "transparent pixels stay transparent";
    }
    EXPECT_TRUE(shape->isTemplate()) << "the original is untouched";
}

TEST(ImageOperations, withAlphaHalvesTheAlphaOfAnOpaqueImage)
{
    const auto faded = withAlpha(*image({4, 4}, false, 4), 0.5);
    EXPECT_EQ(faded->size(), (CGSize{4, 4}));
    // Half of 255 is 127.5, so 128 is expected within one either way. At 2x the 4-point image is 8
    // pixels wide, and (5, 5) lies inside it.
    EXPECT_NEAR(pixelsOf(*faded, 1)->pixel(1, 1).alpha, 128, 1);
    EXPECT_NEAR(pixelsOf(*faded, 2)->pixel(5, 5).alpha, 128, 1);
}

TEST(ImageOperations, paddingAddsATransparentStripOnTheLeft)
{
    // Ten points of padding make the image 20 + 10 = 30 wide, with the height unchanged.
    const auto padded = paddedLeading(*image({20, 20}, false, 20), 10);
    EXPECT_EQ(padded->size(), (CGSize{30, 20}));
    const auto pixels = pixelsOf(*padded, 1);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(pixels->pixel(x, 10).alpha, 0) << "column " << x;
    EXPECT_EQ(pixels->pixel(10, 10), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(pixels->pixel(29, 19), (Pixel{0, 0, 0, 255}));
}

TEST(ImageOperations, pngDataDecodesToTheSamePixels)
{
    const std::optional<Foundation::Data> png = pngData(*image({4, 2}, false, 2));
    ASSERT_TRUE(png.has_value());
    // The PNG bytes are written to a temporary file because decoding here reads from a path.
    const std::string path = testing::TempDir() + "lintel-png-data.png";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));

    const auto decoded = CGImage::fromPNG(path);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 4);
    EXPECT_EQ(decoded->height(), 2);
    CGBitmapContext context({4, 2}, 1);
    context.draw(*decoded, {{0, 0}, {4, 2}});
    EXPECT_EQ(context.pixel(1, 1), (Pixel{0, 0, 0, 255}));
    // Only the left 2 of 4 columns were opaque, so column 1 is black and column 2 is clear.
    EXPECT_EQ(context.pixel(2, 1).alpha, 0);
}

// A representation that is no bitmap.
class DrawingRep final : public AppKit::NSImageRep {
public:
    DrawingRep()
        : NSImageRep({4, 4})
    {}
};

TEST(ImageOperations, theBestBitmapRepresentationSuitsTheContextScale)
{
    const auto picture = image({4, 4}, false, 2);
    ASSERT_EQ(picture->representations().size(), 2U);
    // With no context, the first (1x) representation is chosen. A recording context of scale 2
    // selects the 8-pixel representation, whose size in points is still 4 by 4.
    EXPECT_EQ(bestBitmapRepresentation(*picture, bounds(*picture), nullptr), picture->representations()[0]);
    const NSGraphicsContext retina(std::make_shared<CoreGraphics::CGRecordingContext>(2), false);
    const auto best = bestBitmapRepresentation(*picture, bounds(*picture), &retina);
    EXPECT_EQ(best, picture->representations()[1]);
    EXPECT_EQ(best->cgImage()->width(), 8);
    EXPECT_EQ(best->size(), (CGSize{4, 4}));

    NSImage drawing({4, 4});
    // No representations, or none that is a bitmap, gives null; adding a bitmap makes it the
    // answer.
    EXPECT_EQ(bestBitmapRepresentation(drawing, bounds(drawing), nullptr), nullptr);
    drawing.addRepresentation(std::make_shared<DrawingRep>());
    EXPECT_EQ(bestBitmapRepresentation(drawing, bounds(drawing), nullptr), nullptr) << "no bitmap among them";
    const auto bitmapRep = std::make_shared<AppKit::NSBitmapImageRep>(bitmap({4, 4}, 1, 2));
    drawing.addRepresentation(bitmapRep);
    EXPECT_EQ(bestBitmapRepresentation(drawing, bounds(drawing), nullptr), bitmapRep);
}

TEST(ImageOperations, filteringKeepsThePassingRepresentationsInAnImageOfSizeZero)
{
    const auto picture = image({4, 4}, false, 2);
    const auto onlyRetina = filteringRepresentations(*picture, [](const auto& rep) {
        return std::dynamic_pointer_cast<AppKit::NSBitmapImageRep>(rep)->cgImage()->width() == 8;
    });
    // The filtered image has size zero, yet its kept representation still serves the 2x request.
    EXPECT_EQ(onlyRetina->size(), (CGSize{}));
    ASSERT_EQ(onlyRetina->representations().size(), 1U);
    EXPECT_EQ(onlyRetina->representations()[0], picture->representations()[1]);
    EXPECT_EQ(onlyRetina->cgImage(2)->width(), 8);

    // An exception thrown by the predicate propagates out of filteringRepresentations.
    EXPECT_THROW(filteringRepresentations(*picture, [](const auto&) -> bool { throw std::runtime_error("unreadable"); }),
                 std::runtime_error);
}

} // namespace
} // namespace Lintel

/*
 * Draws into small CGBitmapContexts and reads the result back pixel by pixel, with pixel rows
 * counted from the top, so a y-up fill near user y = 0 shows in the bottom rows. Most tests
 * compare exact pixels at points well inside or outside a shape's edges. Text depends on installed
 * fonts, so its tests summarise a region instead: inkIn counts covered pixels, and inkCentres
 * finds where each glyph stands.
 */
#include "CoreGraphics/CGBitmapContext.h"
#include "testing/TemporaryFolder.h"

#include "DrawingFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace CoreGraphics {

namespace {

using testing::blue;
using testing::red;

// Channels are in red, green, blue, alpha order from 0 to 255, and fully covered opaque fills read
// back exactly, so whole pixels can be compared.
constexpr CGBitmapContext::Pixel opaqueRed{255, 0, 0, 255};
constexpr CGBitmapContext::Pixel opaqueBlue{0, 0, 255, 255};
constexpr CGBitmapContext::Pixel transparent{0, 0, 0, 0};

// Counts the pixels with any coverage in columns [left, right) and rows [top, bottom).
int inkIn(const CGBitmapContext& context, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += context.pixel(x, y).alpha > 0;
    return count;
}

TEST(CGBitmapContext, fillsARoundedRectangleInsideButNotInItsCutCorners)
{
    CGBitmapContext context({20, 20}, 1);
    CGMutablePath path;
    path.addRoundedRect({{2, 2}, {16, 16}}, 6, 6);
    context.setFillColor(red);
    context.addPath(path);
    context.fillPath();

    EXPECT_EQ(context.pixel(10, 10), opaqueRed);
    EXPECT_EQ(context.pixel(2, 10), opaqueRed) << "the middle of the left edge";
    EXPECT_EQ(context.pixel(10, 17), opaqueRed) << "the middle of the bottom edge";
    // Each corner pixel lies inside the square but outside the 6-point rounding: pixel (2, 2)
    // reaches at most (3, 3), about 7.07 from the corner arc's centre (8, 8), so none of it is
    // covered.
    for (auto [x, y] : {std::pair{2, 2}, {17, 2}, {2, 17}, {17, 17}})
        EXPECT_EQ(context.pixel(x, y), transparent) << "corner pixel " << x << ", " << y;
    EXPECT_EQ(context.pixel(1, 10), transparent) << "outside the rectangle";
}

TEST(CGBitmapContext, startsWithYUpAndFlipsWhenTheTransformSaysSo)
{
    CGBitmapContext context({10, 10}, 1);
    context.setFillColor(red);
    context.fill({{0, 0}, {10, 3}});
    EXPECT_EQ(context.pixel(5, 9), opaqueRed) << "y up: the bottom rows";
    EXPECT_EQ(context.pixel(5, 0), transparent);

    // A flipped view's transform: origin at the top left, y down.
    context.translateBy(0, 10);
    // Translating then flipping maps user y to 10 - y, so the same rectangle at user y 0..3 now
    // covers pixel rows 0..2, while the earlier red stays in the bottom rows.
    context.scaleBy(1, -1);
    context.setFillColor(blue);
    context.fill({{0, 0}, {10, 3}});
    EXPECT_EQ(context.pixel(5, 0), opaqueBlue) << "flipped: the top rows";
    EXPECT_EQ(context.pixel(5, 9), opaqueRed);
}

TEST(CGBitmapContext, drawsAnImageWithItsTopRowAtMaxYPixelForPixelAt2x)
{
    CGBitmapContext context({10, 10}, 2);
    ASSERT_EQ(context.pixelsWide(), 20);
    // At scale 2 the 20-pixel image drawn into 10 points lands pixel for pixel: its red top half
    // fills rows 0..9 and its blue half fills rows 10..19.
    context.draw(*testing::redOverBlue(20, 20, "halves"), {{0, 0}, {10, 10}});
    EXPECT_EQ(context.pixel(3, 0), opaqueRed);
    EXPECT_EQ(context.pixel(3, 9), opaqueRed);
    EXPECT_EQ(context.pixel(3, 10), opaqueBlue);
    EXPECT_EQ(context.pixel(19, 19), opaqueBlue);

    // In a flipped transform a plain image draw comes out upside down, as on the platform.
    CGBitmapContext flipped({10, 10}, 2);
    flipped.translateBy(0, 10);
    flipped.scaleBy(1, -1);
    flipped.draw(*testing::redOverBlue(20, 20, "halves"), {{0, 0}, {10, 10}});
    // The flip sends user maxY, where the image's top row goes, to the bottom pixel rows, which
    // leaves blue at the top.
    EXPECT_EQ(flipped.pixel(3, 0), opaqueBlue);
}

TEST(CGBitmapContext, multipliesFillsAndImagesByTheAlpha)
{
    CGBitmapContext context({10, 10}, 1);
    context.setAlpha(0.5);
    context.setFillColor(red);
    context.fill({{0, 0}, {5, 10}});
    context.draw(*testing::redOverBlue(4, 4, "small"), {{5, 0}, {5, 10}});
    context.setFillColor(red.copy(0.5));
    context.fill({{0, 0}, {1, 1}});

    // 0.5 x 255 = 127.5 may round either way, hence the tolerance; red stays 255 because pixel
    // reports colour unpremultiplied by alpha.
    EXPECT_NEAR(context.pixel(2, 5).alpha, 128, 1);
    EXPECT_EQ(context.pixel(2, 5).red, 255);
    EXPECT_NEAR(context.pixel(8, 8).alpha, 128, 1);
    EXPECT_NEAR(context.pixel(0, 9).alpha, 159, 1) << "a quarter-alpha fill over a half-alpha one: 0.25 + 0.5 x 0.75";
}

TEST(CGBitmapContext, clipsUntilTheStateIsRestored)
{
    CGBitmapContext context({10, 10}, 1);
    context.saveGState();
    context.clip({{0, 0}, {5, 10}});
    context.setFillColor(red);
    context.fill({{0, 0}, {10, 10}});
    // Restoring removes the clip and the red fill colour together, so the next fill is black and
    // now reaches the right half too.
    context.restoreGState();
    EXPECT_EQ(context.pixel(2, 5), opaqueRed);
    EXPECT_EQ(context.pixel(7, 5), transparent);
    EXPECT_EQ(context.state().fillColor, CGColor::black()) << "the fill colour came back too";

    context.fill({{0, 0}, {10, 10}});
    EXPECT_EQ(context.pixel(7, 5), (CGBitmapContext::Pixel{0, 0, 0, 255}));
}

TEST(CGBitmapContext, strokesWithTheLineWidthCentredOnThePath)
{
    CGBitmapContext context({20, 20}, 1);
    context.setStrokeColor(blue);
    context.setLineWidth(4);
    context.stroke({{4, 4}, {12, 12}});
    // The left edge at x = 4, stroked 4 wide, paints x 2..6. Columns 3 and 5 lie inside it, column
    // 6 begins where it ends, and column 10 is in the unstroked middle.
    EXPECT_EQ(context.pixel(3, 10), opaqueBlue);
    EXPECT_EQ(context.pixel(5, 10), opaqueBlue);
    EXPECT_EQ(context.pixel(6, 10), transparent);
    EXPECT_EQ(context.pixel(10, 10), transparent);
}

TEST(CGBitmapContext, tintsAMaskWithTheFillColourThroughItsAlpha)
{
    CGBitmapContext context({8, 8}, 1);
    context.setFillColor({0, 1, 0, 1});
    // Both halves of the mask are opaque, so every pixel takes the full green: only the mask's
    // alpha matters, not its colour.
    context.fillMask(*testing::redOverBlue(8, 8, "mask"), {{0, 0}, {8, 8}});
    EXPECT_EQ(context.pixel(4, 1), (CGBitmapContext::Pixel{0, 255, 0, 255}));
    EXPECT_EQ(context.pixel(4, 6), (CGBitmapContext::Pixel{0, 255, 0, 255}));
}

TEST(CGBitmapContext, keepsDrawingAfterACallWithASingularTransform)
{
    CGBitmapContext context({10, 10}, 1);
    context.saveGState();
    // Scaling x by zero makes the transform singular. The fill and the image draw leave the centre
    // untouched, and drawing works again once the state is restored.
    context.scaleBy(0, 1);
    context.fill({{0, 0}, {10, 10}});
    context.draw(*testing::redOverBlue(2, 2, "flat"), {{0, 0}, {10, 10}});
    context.restoreGState();
    EXPECT_EQ(context.pixel(5, 5), transparent);

    context.setFillColor(red);
    context.fill({{0, 0}, {10, 10}});
    EXPECT_EQ(context.pixel(5, 5), opaqueRed);
}

TEST(CGBitmapContext, drawsTextUprightAboveItsBaselineInEitherTransform)
{
    const CGTextRun run{"Hello", "Dosis", 500, 20};
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "y up");
        CGBitmapContext context({120, 40}, 1);
        context.setFillColor(CGColor::black());
        if (flipped) {
            // Glyphs stay upright towards +y of user space, so a flipped view flips them back.
            context.translateBy(0, 40);
            context.scaleBy(1, -1);
            // In the flipped space, (10, 25) is 25 pixels from the top, the same point as (10, 15)
            // in y-up space since 40 - 15 = 25; the second flip turns +y up again for the glyphs.
            context.translateBy(10, 25);
            context.scaleBy(1, -1);
            context.draw(run, {0, 0});
        } else {
            context.draw(run, {10, 15});
        }
        // The baseline is 25 pixels down from the top in both cases.
        EXPECT_GT(inkIn(context, 10, 10, 70, 25), 60) << "ink between the cap height and the baseline";
        EXPECT_EQ(inkIn(context, 0, 27, 120, 40), 0) << "no descenders in Hello";
        EXPECT_EQ(inkIn(context, 0, 0, 9, 40), 0) << "nothing before the origin";
    }
}

// The centre of each run of inked columns along a row band, in pixels: where each glyph stands.
std::vector<double> inkCentres(const CGBitmapContext& context, int top, int bottom)
{
    std::vector<double> centres;
    double weight = 0;
    double moment = 0;
    // x runs one past the last column, where the guard on y leaves the column empty, so a run
    // reaching the right edge is still closed and recorded.
    for (int x = 0; x <= context.pixelsWide(); ++x) {
        double column = 0;
        for (int y = top; x < context.pixelsWide() && y < bottom; ++y)
            column += context.pixel(x, y).alpha;
        if (column > 0) {
            // Alpha-weighted sums of column indices give each run's centroid: columns 10 and 11
            // with alphas 255 and 85 give (2550 + 935) / 340 = 10.25.
            weight += column;
            moment += column * x;
        } else if (weight > 0) {
            centres.push_back(moment / weight);
            weight = moment = 0;
        }
    }
    return centres;
}

TEST(CGBitmapContext, spacesTheLettersOfAWordEvenlyAtOneX)
{
    // Identical glyphs at a fractional advance: rounding each glyph's position to whole pixels on
    // its own would make the gaps differ by a pixel.
    for (const double origin : {10.0, 10.3, 10.5, 10.8}) {
        SCOPED_TRACE(origin);
        CGBitmapContext context({160, 30}, 1);
        // Ten l's separated by spaces draw as ten separate inked runs, and the fractional origins
        // move them by parts of a pixel.
        context.draw({"l l l l l l l l l l", "Dosis", 300, 13}, {origin, 10});
        const std::vector<double> centres = inkCentres(context, 0, 30);
        ASSERT_EQ(centres.size(), 10u);
        double narrowest = 1e9;
        double widest = 0;
        for (std::size_t index = 1; index < centres.size(); ++index) {
            narrowest = std::min(narrowest, centres[index] - centres[index - 1]);
            widest = std::max(widest, centres[index] - centres[index - 1]);
        }
        EXPECT_LT(widest - narrowest, 0.3);
    }
}

TEST(CGBitmapContext, writesItsPixelsAsPngAtItsScale)
{
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "2x.png";
    // 7 x 5 points at scale 2 should come back from the PNG as 14 x 10 pixels.
    CGBitmapContext context({7, 5}, 2);
    context.setFillColor(red);
    context.fill({{0, 0}, {7, 5}});
    ASSERT_TRUE(context.writePNG(file));

    const std::shared_ptr<CGImage> image = CGImage::fromPNG(file);
    std::filesystem::remove(file);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 14);
    EXPECT_EQ(image->height(), 10);
    EXPECT_EQ(CGImage::fromPNG(file), nullptr) << "a missing file";
}

} // namespace
} // namespace CoreGraphics

#include "CoreGraphics/CGBitmapContext.h"
#include "CoreGraphics/CGTextRun.h"
#include "CoreGraphics/StandInTextMetrics.h"
#include "CoreGraphics/testing/FixedTextMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace CoreGraphics {
namespace {

TEST(CGTextRunMeasure, withFixedMetricsGivesEveryCharacterSixTenthsOfTheSizeUntilTheyGo)
{
    {
        const FixedTextMetrics fixedMetrics;
        EXPECT_EQ(measure({"OSC 1", "Dosis", 500, 10}), (CGTextMetrics{30, 8, 2}));
        // Three characters but five UTF-8 bytes, so the width is 18, not 30.
        EXPECT_EQ(measure({"\u00e9t\u00e9", "Dosis", 500, 10}).width, 18) << "characters, not UTF-8 bytes";
        EXPECT_EQ(measure({"", "Dosis", 500, 10}), (CGTextMetrics{0, 8, 2}));
        {
            const FixedTextMetrics nested;
        }
        EXPECT_EQ(measure({"OSC 1", "Dosis", 500, 10}).width, 30) << "a nested scope puts back the outer one";
    }
    EXPECT_EQ(StandInTextMetrics::installed(), nullptr);
    EXPECT_NE(measure({"OSC 1", "Dosis", 500, 10}).width, 30) << "the fonts measure again";
}

TEST(CGTextRunMeasure, withRealFontsScalesLinearlyAndGrowsWithTheText)
{
    const CGTextMetrics small = measure({"WAVEFORM", "Dosis", 300, 14});
    const CGTextMetrics large = measure({"WAVEFORM", "Dosis", 300, 28});
    // Eight letters at 14 points must each be wider than 0.3 of the size: more than 33.6 in all.
    EXPECT_GT(small.width, 14 * 8 * 0.3);
    // Pango counts in 1/1024 of a point.
    EXPECT_NEAR(large.width, 2 * small.width, 0.01);
    EXPECT_NEAR(large.ascent, 2 * small.ascent, 0.01);
    EXPECT_GT(small.ascent, 0);
    EXPECT_GT(small.descent, 0);
    EXPECT_GT(measure({"WAVEFORMS", "Dosis", 300, 14}).width, small.width);
    EXPECT_EQ(measure({"", "Dosis", 300, 14}).width, 0);
}

// Where a drawing put ink, in points of a bitmap's y-up space.
CGRect inkBounds(const CGBitmapContext& bitmap, CGFloat scale)
{
    // The sentinels start past the opposite edges, so where no pixel is inked the result has
    // negative width and height.
    int left = bitmap.pixelsWide(), right = -1, top = bitmap.pixelsHigh(), bottom = -1;
    for (int y = 0; y < bitmap.pixelsHigh(); ++y)
        for (int x = 0; x < bitmap.pixelsWide(); ++x)
            if (bitmap.pixel(x, y).alpha > 64) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    // Pixel rows run down from the top, so the ink's lowest row edge becomes the least y. In a
    // 50-point bitmap at 2x (100 rows high), ink ending at row 70 gives minY (100 - 70) / 2 = 15.
    return {{left / scale, (bitmap.pixelsHigh() - bottom) / scale}, {(right - left) / scale, (bottom - top) / scale}};
}

TEST(CGTextRunDrawing, glyphsNoFontHasAreDrawnAsWideAndAsHighAsMeasuredAtEveryScale)
{
    // An unassigned code point, one from a private plane, and an emoji: boxes where no font has
    // them, glyphs where one does.
    const CGTextRun run{"a\u0378\U0010FFFD\U0001F9A9b", "DejaVu Sans", 400, 20};
    const CGTextMetrics metrics = measure(run);
    std::vector<CGRect> inks;
    for (const CGFloat scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        CGBitmapContext bitmap({200, 50}, scale);
        const CGPoint baseline{10, 15};
        bitmap.draw(run, baseline);
        const CGRect ink = inkBounds(bitmap, scale);
        EXPECT_LE(ink.maxX(), baseline.x + metrics.width + 0.5) << "nothing drawn past the measured end";
        EXPECT_GE(ink.maxX(), baseline.x + metrics.width - 3) << "the last letter drawn at the measured end";
        EXPECT_GE(ink.minY(), baseline.y - metrics.descent - 0.5) << "nothing below the font's line";
        inks.push_back(ink);
    }
    EXPECT_NEAR(inks[1].width(), inks[0].width(), 1);
    EXPECT_NEAR(inks[1].height(), inks[0].height(), 1) << "boxes of the same size at 2x";
    EXPECT_NEAR(inks[1].minY(), inks[0].minY(), 1);
}

} // namespace
} // namespace CoreGraphics

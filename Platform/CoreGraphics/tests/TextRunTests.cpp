#include "CoreGraphics/CGTextRun.h"
#include "CoreGraphics/StandInTextMetrics.h"
#include "CoreGraphics/testing/FixedTextMetrics.h"

#include <gtest/gtest.h>

namespace CoreGraphics {
namespace {

TEST(CGTextRunMeasure, withFixedMetricsGivesEveryCharacterSixTenthsOfTheSizeUntilTheyGo)
{
    {
        const FixedTextMetrics fixedMetrics;
        EXPECT_EQ(measure({"OSC 1", "Dosis", 500, 10}), (CGTextMetrics{30, 8, 2}));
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
    EXPECT_GT(small.width, 14 * 8 * 0.3);
    // Pango counts in 1/1024 of a point.
    EXPECT_NEAR(large.width, 2 * small.width, 0.01);
    EXPECT_NEAR(large.ascent, 2 * small.ascent, 0.01);
    EXPECT_GT(small.ascent, 0);
    EXPECT_GT(small.descent, 0);
    EXPECT_GT(measure({"WAVEFORMS", "Dosis", 300, 14}).width, small.width);
    EXPECT_EQ(measure({"", "Dosis", 300, 14}).width, 0);
}

} // namespace
} // namespace CoreGraphics

/*
 * Tests fonts and string drawing: finding fonts by name or as system fonts, measuring strings
 * under fixed text metrics, where drawing puts the baseline in plain and flipped contexts, and
 * that drawn text puts ink only inside the text's box.
 */
#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSString.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "CoreGraphics/CGRecordingContext.h"
#include "CoreGraphics/testing/FixedTextMetrics.h"

#include <gtest/gtest.h>

namespace AppKit {
namespace {

using namespace CoreGraphics;

TEST(NSFont, findsFontsByPostScriptNameThenFamilyAndNothingElse)
{
    const std::shared_ptr<NSFont> light = NSFont::named("Dosis-Light", 13);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->fontName(), "Dosis-Light");
    EXPECT_EQ(light->pointSize(), 13);
    // A run carries the text with the family, weight and size that draw it; the Light face is
    // weight 300 in family "Dosis".
    EXPECT_EQ(light->run("pitch"), (CGTextRun{"pitch", "Dosis", 300, 13}));
    EXPECT_EQ(NSFont::named("Dosis-Medium", 14)->run("x").fontWeight, 500);
    EXPECT_EQ(NSFont::named("Dosis", 14)->run("x").fontWeight, 400);
    // An unknown name gives null, with no fallback font.
    EXPECT_EQ(NSFont::named("No Such Typeface", 14), nullptr);

    EXPECT_EQ(NSFont::systemFont(11, NSFont::Weight::medium)->run("x").fontWeight, 500);
    EXPECT_EQ(NSFont::systemFont(11)->run("x").fontWeight, 400);

    // The rounded design's medium weight is a family of its own.
    EXPECT_EQ(NSFont::roundedSystemFont(12, NSFont::Weight::bold)->run("x"), (CGTextRun{"x", "Quicksand", 700, 12}));
    EXPECT_EQ(NSFont::roundedSystemFont(12, NSFont::Weight::medium)->run("x"), (CGTextRun{"x", "Quicksand Medium", 500, 12}));
}

class FixedMetrics : public ::testing::Test {
protected:
    // Clears the current context so a later test does not draw into one left by this test.
    void TearDown() override { NSGraphicsContext::setCurrent(nullptr); }

    const CoreGraphics::FixedTextMetrics fixedMetrics;
};

TEST_F(FixedMetrics, measureTextExactly)
{
    const NSStringAttributes dosis{NSFont::named("Dosis-Medium", 10), nullptr};
    // Under fixed metrics each character is 0.6 of the point size wide, so five characters at 10
    // points are 30, and the height is the point size.
    EXPECT_EQ(NSString("OSC 1").size(dosis), (CGSize{30, 10}));
    // An empty string has no width but still a full line's height.
    EXPECT_EQ(NSString("").size(dosis), (CGSize{0, 10}));
    const CGSize defaultSize = NSString("OSC").size({});
    EXPECT_DOUBLE_EQ(defaultSize.width, 3 * 7.2) << "the 12-point system font by default";
    EXPECT_DOUBLE_EQ(defaultSize.height, 12);
    // The ascender and the descender's magnitude add up to the 10-point size.
    EXPECT_EQ(NSFont::named("Dosis-Medium", 10)->ascender(), 8);
    EXPECT_EQ(NSFont::named("Dosis-Medium", 10)->descender(), -2);
}

TEST_F(FixedMetrics, placeTheBaselineFromTheTextBoxCornerInEitherContext)
{
    const NSStringAttributes attributes{NSFont::named("Dosis-Medium", 10), std::make_shared<NSColor>(1, 1, 1, 1)};

    auto plain = std::make_shared<CGRecordingContext>();
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(plain, false));
    // In an unflipped context the point given is the text box's bottom left corner.
    NSString("DRY").draw({4, 20}, attributes);
    ASSERT_EQ(plain->calls().size(), 1u);
    EXPECT_EQ(plain->calls()[0].description(), "text \"DRY\" Dosis 500 10 at 4 22 #ffffffff alpha 1 ctm 1 0 0 1 0 0")
        << "the bottom left corner, 2 points under the baseline";

    auto flipped = std::make_shared<CGRecordingContext>();
    // Flips the context so y runs down from the top of a 100-point-high space.
    flipped->translateBy(0, 100);
    flipped->scaleBy(1, -1);
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(flipped, true));
    NSString("DRY").draw({4, 20}, attributes);
    ASSERT_EQ(flipped->calls().size(), 1u);
    const CGRecordedCall& call = flipped->calls()[0];
    // In flipped space the baseline is 8 points below the top corner, at y 28, which in the
    // unflipped device space is 100 − 28 = 72.
    EXPECT_EQ(call.point.applying(call.ctm), (CGPoint{4, 100 - 28})) << "the top left corner, 8 points over the baseline";
    EXPECT_EQ(CGSize({0, 1}).applying(call.ctm), (CGSize{0, 1})) << "glyphs upright on screen";
    EXPECT_EQ(flipped->state().fillColor, CGColor::black()) << "the colour is set only for the text";
}

TEST(NSString, drawsInkWhereTheTextIs)
{
    // 100 by 30 points at scale 2, so 200 by 60 pixels.
    auto bitmap = std::make_shared<CGBitmapContext>(CGSize{100, 30}, 2);
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(bitmap, false));
    NSString("WAVEFORM").draw({10, 5}, {NSFont::named("Dosis-Light", 14), nullptr});
    NSGraphicsContext::setCurrent(nullptr);

    const auto ink = [&](int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                count += bitmap->pixel(x, y).alpha > 0;
        return count;
    };
    // At 2x the text's box runs from y = 5 to about 19 points up, so rows 22 to 50 from the top.
    EXPECT_GT(ink(20, 22, 200, 50), 200);
    // Pixel rows 0 to 16 are the top 8 points, above the top of the text's box.
    EXPECT_EQ(ink(0, 0, 200, 16), 0) << "nothing above the line";
    // The text starts at x 10 points, pixel 20, so columns before 18 stay clear.
    EXPECT_EQ(ink(0, 0, 18, 60), 0) << "nothing before the start";
}

} // namespace
} // namespace AppKit

/*
 * Checks that the recording context logs one call per clip and drawing operation, each with the
 * path, colour, alpha and transform in force when it was made. It also checks that state changes,
 * empty shapes and empty text log nothing. The first test draws inside a saved state and again
 * after restoring it, so the log shows both states.
 */
#include "CoreGraphics/CGRecordingContext.h"

#include "DrawingFixtures.h"

#include <gtest/gtest.h>

namespace CoreGraphics {
namespace {

using testing::red;
using Kind = CGRecordedCall::Kind;

TEST(CGRecordingContext, logsEachDrawingCallWithTheStateInForce)
{
    CGRecordingContext context(2);
    context.translateBy(10, 20);
    context.saveGState();
    context.scaleBy(2, 2);
    context.setAlpha(0.5);
    context.setFillColor(red);
    context.clip({{0, 0}, {4, 4}});
    CGMutablePath rounded;
    rounded.addRoundedRect({{0, 0}, {8, 8}}, 2, 2);
    context.addPath(rounded);
    context.fillPath(CGPathFillRule::evenOdd);
    context.draw(*testing::redOverBlue(4, 6, "knobs/dial_01"), {{1, 2}, {2, 3}});
    context.fillMask(*testing::redOverBlue(4, 6, "arrow"), {{0, 0}, {2, 3}});
    context.restoreGState();
    context.setStrokeColor(CGColor::white());
    context.setLineWidth(3);
    context.stroke({{0, 0}, {1, 1}});
    context.draw(CGTextRun{"OSC 1", "Dosis", 500, 14}, {5, 6});

    const std::vector<CGRecordedCall>& calls = context.calls();
    ASSERT_EQ(calls.size(), 6u);
    const CGAffineTransform moved = CGAffineTransform::translation(10, 20);
    // Translating and then scaling gives the matrix 2 0 0 2 10 20 that the descriptions below
    // print: points are doubled, then moved by 10, 20.
    const CGAffineTransform scaled = CGAffineTransform::scale(2, 2).concatenating(moved);

    EXPECT_EQ(calls[0].kind, Kind::clip);
    EXPECT_EQ(calls[0].path.boundingBox(), (CGRect{{0, 0}, {4, 4}}));

    EXPECT_EQ(calls[1].kind, Kind::fill);
    EXPECT_EQ(calls[1].path, rounded);
    EXPECT_EQ(calls[1].rule, CGPathFillRule::evenOdd);
    EXPECT_EQ(calls[1].color, red);
    EXPECT_EQ(calls[1].alpha, 0.5);
    EXPECT_EQ(calls[1].ctm, scaled);

    EXPECT_EQ(calls[2].description(), "image \"knobs/dial_01\" 4x6 in 1 2 2 3 alpha 0.5 ctm 2 0 0 2 10 20");
    EXPECT_EQ(calls[3].description(), "mask \"arrow\" 4x6 in 0 0 2 3 #ff0000ff alpha 0.5 ctm 2 0 0 2 10 20");
    // After restoreGState the alpha is back to 1 and the transform is the translation alone; the
    // stroked rectangle is logged as its closed four-point path.
    EXPECT_EQ(calls[4].description(), "stroke M 0 0 L 1 0 L 1 1 L 0 1 Z #ffffffff width 3 alpha 1 ctm 1 0 0 1 10 20");

    EXPECT_EQ(calls[5].kind, Kind::text);
    EXPECT_EQ(calls[5].text, (CGTextRun{"OSC 1", "Dosis", 500, 14}));
    EXPECT_EQ(calls[5].point, (CGPoint{5, 6}));
    // Text takes the fill colour, which the restore has put back to black, not the red set inside
    // the saved state.
    EXPECT_EQ(calls[5].color, CGColor::black());
    EXPECT_EQ(calls[5].ctm, moved);
}

TEST(CGRecordingContext, logsNothingForEmptyPathsRectanglesOrText)
{
    CGRecordingContext context;
    context.fillPath();
    context.strokePath();
    context.fill(CGRect::null());
    context.draw(*testing::redOverBlue(2, 2, "empty"), {{0, 0}, {0, 5}});
    context.draw(CGTextRun{}, {0, 0});
    // A restore with no matching save logs nothing either.
    context.restoreGState();
    EXPECT_TRUE(context.calls().empty());
}

} // namespace
} // namespace CoreGraphics

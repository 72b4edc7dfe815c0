/*
 * Tests point, size and rect arithmetic, placement helpers that snap to device pixels,
 * rounded-rectangle paths and colour descriptions. Placement cases are lambdas run under a trace
 * of their names and compared field by field. The path tests walk a path's elements to check where
 * each side and each corner arc ends.
 */
#include "Lintel/Extensions/ColorDescription.h"
#include "Lintel/Extensions/Multiplicable.h"
#include "Lintel/Extensions/PointArithmetic.h"
#include "Lintel/Extensions/RectPlacement.h"
#include "Lintel/Extensions/RoundedRectPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace Lintel {
namespace {

using AppKit::NSEdgeInsets;
using CoreGraphics::CGPathElementType;

// EXPECT_DOUBLE_EQ allows a few units in the last place, since placement multiplies and divides by
// the scale.
void expectRect(const CGRect& actual, const CGRect& expected)
{
    EXPECT_DOUBLE_EQ(actual.origin.x, expected.origin.x);
    EXPECT_DOUBLE_EQ(actual.origin.y, expected.origin.y);
    EXPECT_DOUBLE_EQ(actual.size.width, expected.size.width);
    EXPECT_DOUBLE_EQ(actual.size.height, expected.size.height);
}

TEST(Geometry, pointsAddSubtractAndScaleComponentwise)
{
    CGPoint p{1, 2};
    p += {3, 4};
    EXPECT_EQ(p, (CGPoint{4, 6}));
    p -= {1, 1};
    EXPECT_EQ(p, (CGPoint{3, 5}));
    EXPECT_EQ(min(CGPoint{1, 5}, CGPoint{2, 3}), (CGPoint{1, 3}));
    EXPECT_EQ(max(CGPoint{1, 5}, CGPoint{2, 3}), (CGPoint{2, 5}));
    EXPECT_EQ((2.0 * CGPoint{1, 2}), (CGPoint{2, 4}));
    EXPECT_EQ((CGSize{4, 6} / 2.0), (CGSize{2, 3}));
    // Scaling a rect scales origin and size alike: {{1,2},{3,4}} times 2 is {{2,4},{6,8}}.
    expectRect(CGRect{{1, 2}, {3, 4}} * 2.0, {{2, 4}, {6, 8}});
    EXPECT_EQ(midPoint({{0, 0}, {10, 20}}), (CGPoint{5, 10}));
    // maxPoint is origin plus size: (1 + 10, 2 + 20).
    EXPECT_EQ(maxPoint({{1, 2}, {10, 20}}), (CGPoint{11, 22}));
    EXPECT_FALSE(hasNonZeroSize({{0, 0}, {0, 5}}));
    EXPECT_TRUE(isNonZero({1, -1}));
    // A size loses left plus right and top plus bottom: 100 − (2 + 4) = 94 and 50 − (1 + 3) = 46.
    EXPECT_EQ(inset(CGSize{100, 50}, NSEdgeInsets{1, 2, 3, 4}), (CGSize{94, 46}));
}

struct PlacementCase {
    const char* name;
    std::function<CGRect()> place;
    CGRect expected;
};

TEST(Geometry, placementsRoundToDevicePixels)
{
    // At 2x, the origin 0.3 snaps down to 0 while the far edge 0.3 + 10.2 = 10.5 already lies on a
    // device pixel, giving width 10.5. Centring 10 in 15 gives offset 2.5, which is rounded to 3
    // at 1x but kept at 2x. The range clamps the centred x: 7 falls to 4 and −1 rises to 5. Inset
    // moves y by top 1 when flipped and by bottom 3 otherwise. A rect wider than the bounds is
    // held at their minX.
    const std::vector<PlacementCase> cases = {
        {"pixel-aligned at 2x", [] { return pixelAligned({{0.3, 0.3}, {10.2, 10.2}}, 2); }, {{0, 0}, {10.5, 10.5}}},
        {"pixel-aligned at scale 0 is unchanged", [] { return pixelAligned({{0.3, 0.3}, {10.2, 10.2}}, 0); },
         {{0.3, 0.3}, {10.2, 10.2}}},
        {"centred at 1x rounds 2.5 away from zero", [] { return centered({{0, 0}, {10, 10}}, {{0, 0}, {15, 15}}, 1); },
         {{3, 3}, {10, 10}}},
        {"centred at 2x keeps the half point", [] { return centered({{0, 0}, {10, 10}}, {{0, 0}, {15, 15}}, 2); },
         {{2.5, 2.5}, {10, 10}}},
        {"centred over a container away from the origin",
         [] { return centered({{0, 0}, {40, 20}}, {{210, 310}, {100, 50}}, 1); }, {{240, 325}, {40, 20}}},
        {"centred horizontally within a range",
         [] { return centeredHorizontally({{0, 5}, {6, 4}}, {{0, 0}, {20, 10}}, 1, ClosedRange{0, 4}); },
         {{4, 5}, {6, 4}}},
        {"centred horizontally held at the range's start",
         [] { return centeredHorizontally({{0, 5}, {6, 4}}, {{0, 0}, {4, 10}}, 1, ClosedRange{5, 20}); },
         {{5, 5}, {6, 4}}},
        {"centred vertically", [] { return centeredVertically({{3, 0}, {6, 4}}, {{0, 10}, {20, 10}}, 1); },
         {{3, 13}, {6, 4}}},
        {"inset flipped moves by the top", [] { return inset({{0, 0}, {20, 20}}, NSEdgeInsets{1, 2, 3, 4}, true); },
         {{2, 1}, {14, 16}}},
        {"inset unflipped moves by the bottom",
         [] { return inset({{0, 0}, {20, 20}}, NSEdgeInsets{1, 2, 3, 4}, false); }, {{2, 3}, {14, 16}}},
        {"outset reverses inset", [] { return outset({{2, 3}, {14, 16}}, NSEdgeInsets{1, 2, 3, 4}, false); },
         {{0, 0}, {20, 20}}},
        {"outset flipped reverses inset flipped, by the top",
         [] { return outset({{2, 1}, {14, 16}}, NSEdgeInsets{1, 2, 3, 4}, true); }, {{0, 0}, {20, 20}}},
        {"constrained back from the right", [] { return constrained({{90, 10}, {20, 10}}, {{0, 0}, {100, 100}}); },
         {{80, 10}, {20, 10}}},
        {"constrained wider than the bounds", [] { return constrained({{30, 10}, {200, 10}}, {{5, 0}, {100, 100}}); },
         {{5, 10}, {200, 10}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        expectRect(row.place(), row.expected);
    }
}

TEST(Geometry, squareCornersGiveFourLinesAndAClose)
{
    const auto path = bezierPath({{0, 0}, {10, 20}}, CornerRadii{});
    // The walk starts at the origin, goes along x first, and draws an explicit line back to the
    // start before closing.
    EXPECT_EQ(path->cgPath().description(), "M 0 0 L 10 0 L 10 20 L 0 20 L 0 0 Z");
}

TEST(Geometry, roundedCornersArcFromEachLineEnd)
{
    // The radii follow the walk from the origin corner: 4 at (0,0), 8 at (100,0), 0 at (100,50)
    // and 2 at (0,50).
    const auto path = bezierPath({{0, 0}, {100, 50}}, CornerRadii{4, 8, 0, 2});
    // Each side runs from the end of one corner's arc to the start of the next; arcs join their
    // side with a line of no length, which the walk skips.
    std::vector<CGPoint> sideEnds;
    std::vector<CGPoint> arcEnds;
    for (const auto& element : path->cgPath().elements()) {
        const bool line = element.type == CGPathElementType::addLineToPoint;
        // A line ending within 1e-9 of the last recorded side end is a zero-length join and is
        // skipped.
        if (line && (sideEnds.empty() || std::hypot(sideEnds.back().x - element.points[0].x,
                                                    sideEnds.back().y - element.points[0].y) > 1e-9))
            sideEnds.push_back(element.points[0]);
        if (element.type == CGPathElementType::addCurveToPoint)
            arcEnds.push_back(element.points[2]);
    }
    // Each side stops short of its next corner by that corner's radius: 100 − 8 = 92, the full
    // corner where the radius is 0, 2 along the far edge, and 4 on the last side.
    const std::vector<CGPoint> expectedSides = {{92, 0}, {100, 50}, {2, 50}, {0, 4}};
    ASSERT_EQ(sideEnds.size(), expectedSides.size());
    for (std::size_t index = 0; index < expectedSides.size(); ++index) {
        EXPECT_NEAR(sideEnds[index].x, expectedSides[index].x, 1e-9);
        EXPECT_NEAR(sideEnds[index].y, expectedSides[index].y, 1e-9);
    }
    // The top-left arc closes the outline where it started.
    ASSERT_FALSE(arcEnds.empty());
    EXPECT_NEAR(arcEnds.back().x, 4, 1e-9);
    EXPECT_NEAR(arcEnds.back().y, 0, 1e-9);
    EXPECT_EQ(path->cgPath().elements().back().type, CGPathElementType::closeSubpath);
}

TEST(Geometry, pathComesInTheRequestedClass)
{
    struct DashedPath : AppKit::NSBezierPath {
        using NSBezierPath::NSBezierPath;
    };
    // The template argument picks the class that is constructed and returned, here a subclass that
    // only inherits NSBezierPath's constructors.
    const std::shared_ptr<DashedPath> path = bezierPath<DashedPath>({{0, 0}, {4, 4}}, CornerRadii{1, 1, 1, 1});
    EXPECT_FALSE(path->cgPath().isEmpty());
}

TEST(Geometry, colourDescriptionListsSpaceAndComponents)
{
    const CGFloat grey[] = {0.5, 1.0};
    EXPECT_EQ(debugDescription("kCGColorSpaceGenericGrayGamma2_2", grey), "kCGColorSpaceGenericGrayGamma2_2: [ 0.5, 1.0 ]");
    // An empty component list leaves two spaces between the brackets, and a missing space name
    // leaves only the colon before them.
    EXPECT_EQ(debugDescription("kCGColorSpaceSRGB", {}), "kCGColorSpaceSRGB: [  ]");
    EXPECT_EQ(debugDescription(std::nullopt, grey), ": [ 0.5, 1.0 ]");
    EXPECT_EQ(debugDescription(CoreGraphics::CGColor(1, 0, 0.25, 1)), "kCGColorSpaceSRGB: [ 1.0, 0.0, 0.25, 1.0 ]");
}

} // namespace
} // namespace Lintel

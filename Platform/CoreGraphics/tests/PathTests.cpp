/*
 * Checks how CGMutablePath records elements, through their count, first points, description
 * strings and bounding boxes. It also checks that arcs and ellipses stay on their circles by
 * sampling every cubic element with pointOnCurve and taking the worst distance from the radius.
 */
#include "CoreGraphics/CGPath.h"

#include "DrawingFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace CoreGraphics {
namespace {

constexpr CGFloat pi = std::numbers::pi;

// Samples a cubic element at parameter t, starting from the previous end point.
CGPoint pointOnCurve(CGPoint p0, const CGPathElement& curve, CGFloat t)
{
    // The cubic is in Bernstein form with weights u³, 3u²t, 3ut² and t³; p0 is passed in because
    // an element stores only its own points.
    const CGFloat u = 1 - t;
    const auto& [c1, c2, p3] = curve.points;
    return {u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p3.x,
            u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p3.y};
}

// The largest distance from the circle of any sampled point of the path's curves.
CGFloat largestRadiusError(const CGPath& path, CGPoint center, CGFloat radius)
{
    CGFloat error = 0;
    CGPoint previous{};
    for (const CGPathElement& element : path.elements()) {
        if (element.type == CGPathElementType::addCurveToPoint)
            for (CGFloat t = 0; t <= 1; t += 0.125) {
                const CGPoint p = pointOnCurve(previous, element, t);
                error = std::max(error, std::abs(std::hypot(p.x - center.x, p.y - center.y) - radius));
            }
        if (element.type != CGPathElementType::closeSubpath)
            previous = element.points[element.type == CGPathElementType::addCurveToPoint ? 2 : 0];
    }
    return error;
}

TEST(CGPath, recordsLinesThroughACloseAndIgnoresALineWithoutAStart)
{
    CGMutablePath path;
    path.addLine({5, 5});
    EXPECT_TRUE(path.isEmpty());

    path.move({1, 2});
    path.addLine({4, 2});
    path.addQuadCurve({4, 6}, {6, 4});
    path.closeSubpath();
    EXPECT_EQ(path.description(), "M 1 2 L 4 2 Q 6 4 4 6 Z");
    // The box reaches x = 6 only through the quad's control point (6, 4), since the curve itself
    // peaks at x = 5, so boundingBox includes control points. The description prints the control
    // point before the end.
    EXPECT_EQ(path.boundingBox(), (CGRect{{1, 2}, {5, 4}}));
    EXPECT_TRUE(CGMutablePath().boundingBox().isNull());
}

TEST(CGPath, arcsTurnTheWayTheClockwiseFlagSaysAndStayOnTheCircle)
{
    struct Case {
        const char* name;
        CGFloat start, end;
        bool clockwise;
        std::size_t curves; // one per quarter turn or less
        CGPoint firstCurveEnd;
    };
    // Turning from 0 with clockwise false increases the angle and first passes (0, 1); 3/2 pi to 0
    // wraps forward a quarter turn and ends at (1, 0).
    const Case cases[] = {
        {"increasing from 0 to a half turn passes the top", 0, pi, false, 2, {0, 1}},
        {"decreasing from 0 to a half turn passes the bottom", 0, pi, true, 2, {0, -1}},
        {"increasing from 3/2 pi to 0 wraps through a quarter turn", 3 * pi / 2, 0, false, 1, {1, 0}},
        {"decreasing from 0 to 3/2 pi is that quarter turn backwards", 0, 3 * pi / 2, true, 1, {0, -1}},
        {"a full turn", 0, 2 * pi, false, 4, {0, 1}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CGMutablePath path;
        path.addArc({0, 0}, 1, row.start, row.end, row.clockwise);
        ASSERT_EQ(path.elements().size(), 1 + row.curves);
        EXPECT_EQ(path.elements()[0].type, CGPathElementType::moveToPoint);
        EXPECT_NEAR(path.elements()[1].points[2].x, row.firstCurveEnd.x, 1e-12);
        EXPECT_NEAR(path.elements()[1].points[2].y, row.firstCurveEnd.y, 1e-12);
        EXPECT_LT(largestRadiusError(path, {0, 0}, 1), 3e-4);
    }
}

TEST(CGPath, joinsAnArcToTheCurrentPointWithALine)
{
    CGMutablePath path;
    path.move({-5, 0});
    path.addArc({0, 0}, 2, 0, 0, false);
    // Equal angles sweep nothing, so the arc adds only a line to its start point (2, 0).
    EXPECT_EQ(path.description(), "M -5 0 L 2 0");
}

TEST(CGPath, roundsRectangleCornersWithinTheRectangleAndLimitsThemToHalfASide)
{
    CGMutablePath rounded;
    rounded.addRoundedRect({{0, 0}, {40, 20}}, 4, 4);
    EXPECT_EQ(rounded.boundingBox(), (CGRect{{0, 0}, {40, 20}}));
    EXPECT_EQ(rounded.elements().front().points[0], (CGPoint{4, 0}));
    // A move, four sides, four corner curves and a close make 10 elements, starting 4 along the
    // bottom edge.
    EXPECT_EQ(rounded.elements().size(), 10u);

    CGMutablePath limited;
    limited.addRoundedRect({{0, 0}, {40, 20}}, 30, 30);
    CGMutablePath capsule;
    capsule.addRoundedRect({{0, 0}, {40, 20}}, 20, 10);
    // Radii of 30 are cut to half the width, 20, and half the height, 10.
    EXPECT_EQ(limited, capsule);

    CGMutablePath square;
    square.addRoundedRect({{0, 0}, {40, 20}}, 0, 4);
    EXPECT_EQ(square.description(), "M 0 0 L 40 0 L 40 20 L 0 20 Z");
}

TEST(CGPath, buildsAnEllipseOfFourCurvesOnTheInscribedCircle)
{
    CGMutablePath ellipse;
    ellipse.addEllipse({{-3, -3}, {6, 6}});
    // A move, four quarter curves and a close make 6 elements.
    EXPECT_EQ(ellipse.elements().size(), 6u);
    EXPECT_EQ(ellipse.elements().front().points[0], (CGPoint{3, 0}));
    EXPECT_LT(largestRadiusError(ellipse, {0, 0}, 3), 1e-3);
}

} // namespace
} // namespace CoreGraphics

/*
 * Checks CGRect and CGAffineTransform against hand-worked answers, mostly in tables whose rows
 * pair a computed value with the expected one and a name that SCOPED_TRACE prints when a row
 * fails. Rectangles are compared within 1e-12 because some are computed through a rotation. The
 * cases pin down conventions: negative sizes are standardised first, points on max edges are
 * outside, and concatenating applies its argument after the receiver.
 */
#include "CoreGraphics/CGAffineTransform.h"
#include "CoreGraphics/CGRect.h"

#include "DrawingFixtures.h"

#include <gtest/gtest.h>

#include <numbers>
#include <ostream>

namespace CoreGraphics {

namespace {

struct RectCase {
    const char* name;
    CGRect actual;
    CGRect expected;
};

const CGRect square{{0, 0}, {10, 10}};

TEST(CGRect, followsThePlatformRulesForStandardisingIntegralInsetUnionAndIntersection)
{
    // Worked rows: integral of (0.3, 0.3, 10.2, 10.2) takes the max edge 10.5 up to 11; (2.5, 2.5,
    // -1, -1) standardises to edges 1.5..2.5, which widen to 1..3; an inset of 6 on a 10-wide side
    // leaves -2 and gives null, where 5 leaves an empty but non-null rectangle; the rotation turns
    // (10, 10) into (-10, 10) before the move by 5, so the box runs x -5..5.
    const RectCase cases[] = {
        {"a negative size is flipped to the other side", CGRect{{10, 10}, {-4, -6}}.standardized(), {{6, 4}, {4, 6}}},
        {"integral rounds min edges down and max edges up", CGRect{{0.3, 0.3}, {10.2, 10.2}}.integral(), {{0, 0}, {11, 11}}},
        {"integral of a negative rectangle", CGRect{{-0.5, -1.5}, {1, 1}}.integral(), {{-1, -2}, {2, 2}}},
        {"integral of a standardised rectangle", CGRect{{2.5, 2.5}, {-1, -1}}.integral(), {{1, 1}, {2, 2}}},
        {"integral of whole numbers keeps them", CGRect{{1, 2}, {3, 4}}.integral(), {{1, 2}, {3, 4}}},
        {"integral keeps null", CGRect::null().integral(), CGRect::null()},
        {"integral keeps infinite", CGRect::infinite().integral(), CGRect::infinite()},
        {"inset moves every edge in", square.insetBy(2, 3), {{2, 3}, {6, 4}}},
        {"a negative inset moves edges out", square.insetBy(-1, -1), {{-1, -1}, {12, 12}}},
        {"an inset to exactly nothing leaves an empty rectangle", square.insetBy(5, 5), {{5, 5}, {0, 0}}},
        {"an inset beyond the middle is null", square.insetBy(6, 1), CGRect::null()},
        {"inset keeps null", CGRect::null().insetBy(1, 1), CGRect::null()},
        {"offset of a flipped rectangle", CGRect{{10, 0}, {-10, 5}}.offsetBy(1, 2), {{1, 2}, {10, 5}}},
        {"union holds both", square.unionWith({{20, -5}, {5, 5}}), {{0, -5}, {25, 15}}},
        {"union with null adds nothing", square.unionWith(CGRect::null()), square},
        {"null united with a rectangle is that rectangle", CGRect::null().unionWith(square), square},
        {"union with an empty rectangle adds its origin", square.unionWith({{20, 20}, {0, 0}}), {{0, 0}, {20, 20}}},
        {"union with infinite is infinite", square.unionWith(CGRect::infinite()), CGRect::infinite()},
        {"intersection is the shared part", square.intersection({{5, -5}, {10, 10}}), {{5, 0}, {5, 5}}},
        {"rectangles that only touch share an edge of no width", square.intersection({{10, 0}, {5, 5}}), {{10, 0}, {0, 5}}},
        {"rectangles apart have a null intersection", square.intersection({{11, 0}, {5, 5}}), CGRect::null()},
        {"intersection with null is null", square.intersection(CGRect::null()), CGRect::null()},
        {"intersection with infinite is the rectangle", square.intersection(CGRect::infinite()), square},
        {"a rectangle through a transform is its corners' bounding box",
         square.applying(CGAffineTransform::rotation(std::numbers::pi / 2).concatenating(CGAffineTransform::translation(5, 0))),
         {{-5, 0}, {10, 10}}},
    };
    for (const RectCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Nullness is checked first, and coordinates only for a non-null expectation, so null
        // results match however their fields are stored.
        EXPECT_EQ(row.actual.isNull(), row.expected.isNull());
        if (!row.expected.isNull()) {
            EXPECT_NEAR(row.actual.origin.x, row.expected.origin.x, 1e-12);
            EXPECT_NEAR(row.actual.origin.y, row.expected.origin.y, 1e-12);
            EXPECT_NEAR(row.actual.size.width, row.expected.size.width, 1e-12);
            EXPECT_NEAR(row.actual.size.height, row.expected.size.height, 1e-12);
        }
    }
}

TEST(CGRect, containsPointsHalfOpenAndRectanglesByTheUnionRule)
{
    struct Case {
        const char* name;
        bool actual;
        bool expected;
    };
    // Points are contained half-open, so (10, 5) is outside a 0..10 square, yet a rectangle whose
    // max edges meet the square's is contained. Touching rectangles don't intersect even though
    // their intersection above is a zero-width rectangle, not null. Equality compares standardised
    // forms.
    const Case cases[] = {
        {"the origin is inside", square.contains(CGPoint{0, 0}), true},
        {"a point on the max x edge is outside", square.contains(CGPoint{10, 5}), false},
        {"a point on the max y edge is outside", square.contains(CGPoint{5, 10}), false},
        {"just inside the max corner", square.contains(CGPoint{9.999, 9.999}), true},
        {"a flipped rectangle contains its standardised inside", CGRect{{10, 10}, {-10, -10}}.contains(CGPoint{1, 1}), true},
        {"an empty rectangle contains no point", CGRect{{0, 0}, {0, 10}}.contains(CGPoint{0, 0}), false},
        {"null contains no point", CGRect::null().contains(CGPoint{0, 0}), false},
        {"a rectangle contains itself", square.contains(square), true},
        {"a rectangle reaching its edges is contained", square.contains(CGRect{{5, 5}, {5, 5}}), true},
        {"a rectangle past an edge is not", square.contains(CGRect{{5, 5}, {6, 5}}), false},
        {"null is contained in any rectangle", square.contains(CGRect::null()), true},
        {"an empty rectangle inside is contained", square.contains(CGRect{{3, 3}, {0, 0}}), true},
        {"touching rectangles do not intersect", square.intersects({{10, 0}, {5, 5}}), false},
        {"overlapping rectangles intersect", square.intersects({{9, 9}, {5, 5}}), true},
        {"null is empty", CGRect::null().isEmpty(), true},
        {"null is null", CGRect::null().isNull(), true},
        {"zero is not null", CGRect::zero().isNull(), false},
        {"zero is empty", CGRect::zero().isEmpty(), true},
        {"infinite is infinite and not empty", CGRect::infinite().isInfinite() && !CGRect::infinite().isEmpty(), true},
        {"a rectangle and its flipped form are equal", square == CGRect{{10, 10}, {-10, -10}}, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST(CGRect, measuresItsStandardisedForm)
{
    // This standardises to origin (6, 12) and size (4, 8), so x runs 6..10 with middle 8, and y
    // runs 12..20 with middle 16.
    const CGRect flipped{{10, 20}, {-4, -8}};
    EXPECT_EQ(flipped.minX(), 6);
    EXPECT_EQ(flipped.midX(), 8);
    EXPECT_EQ(flipped.maxX(), 10);
    EXPECT_EQ(flipped.minY(), 12);
    EXPECT_EQ(flipped.midY(), 16);
    EXPECT_EQ(flipped.maxY(), 20);
    EXPECT_EQ(flipped.width(), 4);
    EXPECT_EQ(flipped.height(), 8);
}

TEST(CGAffineTransform, appliesTheLaterStepAfterTheEarlierOne)
{
    // Scaling (1, 1) gives (2, 3), and the translation then gives (12, 23).
    const CGAffineTransform scaleThenMove = CGAffineTransform::scale(2, 3).concatenating(CGAffineTransform::translation(10, 20));
    EXPECT_EQ((CGPoint{1, 1}.applying(scaleThenMove)), (CGPoint{12, 23}));
    // translatedBy puts the translation first, in the transform's own space.
    EXPECT_EQ((CGPoint{1, 1}.applying(CGAffineTransform::scale(2, 3).translatedBy(10, 20))), (CGPoint{22, 63}));
    // Sizes ignore the translation, so only the scale acts.
    EXPECT_EQ((CGSize{1, 1}.applying(scaleThenMove)), (CGSize{2, 3}));

    const CGPoint turned = CGPoint{1, 0}.applying(CGAffineTransform::rotation(std::numbers::pi / 2));
    // cos(pi/2) in doubles is about 6e-17, not 0, hence a tolerance rather than exact equality.
    EXPECT_NEAR(turned.x, 0, 1e-15);
    EXPECT_NEAR(turned.y, 1, 1e-15);
}

TEST(CGAffineTransform, invertsWhenItCanAndOtherwiseComesBackUnchanged)
{
    // A rotation, a negative scale and a move together, so the inverse must undo all three in
    // reverse order for (3, -2) to come back.
    const CGAffineTransform transform = CGAffineTransform::rotation(0.3).scaledBy(2, -4).translatedBy(5, 7);
    const CGPoint back = CGPoint{3, -2}.applying(transform).applying(transform.inverted());
    EXPECT_NEAR(back.x, 3, 1e-12);
    EXPECT_NEAR(back.y, -2, 1e-12);

    const CGAffineTransform flat = CGAffineTransform::scale(0, 1);
    // Scaling x by zero gives determinant 0 and no inverse, so inverted returns the transform
    // unchanged.
    EXPECT_EQ(flat.inverted(), flat);
}

} // namespace
} // namespace CoreGraphics

/*
 * Checks the small helpers used across the kit: two-digit index text, bounds-checked element
 * access, and clamping into closed or one-sided ranges. Clamping sends NaN to a bound of the
 * range.
 */
#include "Festoon/FestoonCore/CollectionExtensions.h"
#include "Festoon/FestoonCore/ComparableExtensions.h"
#include "Festoon/FestoonCore/IntegerExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A bare range type with only the two bound members, used to show that clamped works with it as
// well as with the kit's own range types.
template <class Bound>
struct Closed {
    Bound lowerBound;
    Bound upperBound;
};

// Numbers below 10 get a leading zero, so 5 gives "05". Numbers of two digits are left as they
// are.
TEST(PaddedIndexString, padsSingleDigitsToTwo)
{
    const std::pair<std::int64_t, std::string> cases[] = {{0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {51, "51"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Festoon::paddedIndexString(number), text) << number;
}

// Out-of-range indices on either side, -1 and 3 here, give nullopt rather than an element, and so
// does any index into an empty vector.
TEST(SafeSubscript, givesTheElementOnlyForAnIndexInside)
{
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(Festoon::safeSubscript(list, 2), 3);
    EXPECT_EQ(Festoon::safeSubscript(list, 0), 1);
    EXPECT_EQ(Festoon::safeSubscript(list, 3), std::nullopt);
    EXPECT_EQ(Festoon::safeSubscript(list, -1), std::nullopt);
    EXPECT_EQ(Festoon::safeSubscript(std::vector<std::string>{}, 0), std::nullopt);
}

// NaN compares false against both bounds, yet clamping still gives the lower bound, 0 here; values
// exactly on a bound are kept.
TEST(Clamped, keepsAValueInsideAClosedRangeAndTakesTheLowerBoundForNaN)
{
    const Closed<double> unit{0, 1};
    const std::pair<double, double> cases[] = {{1.5, 1}, {-0.5, 0}, {0.25, 0.25}, {0, 0}, {1, 1},
                                               {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Festoon::clamped(value, unit), expected) << value;
    EXPECT_EQ(Festoon::clamped(7, Closed<int>{2, 5}), 5);
}

// A one-sided range bounds only its own side: from 0 lifts -3 to 0 but keeps 30, through 10 lowers
// 30 to 10 but keeps -30. NaN goes to whichever bound exists.
TEST(Clamped, boundsOneSideOfAPartialRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Festoon::clamped(-3.0, Festoon::PartialRangeFrom<double>{0}), 0);
    EXPECT_EQ(Festoon::clamped(30.0, Festoon::PartialRangeFrom<double>{0}), 30);
    EXPECT_EQ(Festoon::clamped(nan, Festoon::PartialRangeFrom<double>{0}), 0);
    EXPECT_EQ(Festoon::clamped(30.0, Festoon::PartialRangeThrough<double>{10}), 10);
    EXPECT_EQ(Festoon::clamped(-30.0, Festoon::PartialRangeThrough<double>{10}), -30);
    EXPECT_EQ(Festoon::clamped(nan, Festoon::PartialRangeThrough<double>{10}), 10);
}

} // namespace

/*
 * Tests angle normalization and conversion, and date-distance checks that treat a date before now
 * the same as one after it.
 */
#include "Lintel/Extensions/DateUtil.h"
#include "Lintel/Extensions/DegreeUtil.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

TEST(DegreeUtil, normalizedLandsInTheHalfOpenCircle)
{
    const std::pair<double, double> cases[] = {{540, 180}, {-180, 180}, {190, -170}, {-540, 180}, {180, 180}, {-90, -90}, {720, 0}};
    // Results fall in (-180, 180]: 180 and -180 both give 180, 190 gives -170, and 720 gives 0.
    for (const auto& [degrees, expected] : cases)
        EXPECT_DOUBLE_EQ(DegreeUtil::normalized(degrees), expected) << degrees;
    EXPECT_DOUBLE_EQ(DegreeUtil::radians(180), 3.141592653589793);
}

TEST(DateUtil, distancesCountInBothDirections)
{
    const auto now = Foundation::Date::now();
    // In the cases here, the result without a date is the third argument.
    EXPECT_TRUE(DateUtil::isMoreThan(std::nullopt, 10, true));
    EXPECT_FALSE(DateUtil::isLessThan(std::nullopt, 10, false));
    EXPECT_TRUE(DateUtil::isMoreThan(now.addingTimeInterval(20), 10, false));
    // Twenty seconds before now counts as far away as twenty seconds after.
    EXPECT_TRUE(DateUtil::isMoreThan(now.addingTimeInterval(-20), 10, false));
    EXPECT_FALSE(DateUtil::isLessThan(now.addingTimeInterval(20), 10, true));
    EXPECT_TRUE(DateUtil::isLessThan(now.addingTimeInterval(-5), 10, false));
}

} // namespace
} // namespace Lintel

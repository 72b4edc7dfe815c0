/*
 * Tests KnobTravel, which maps parameter values to travel positions from 0 to 1 and back, linearly
 * or logarithmically, with an optional middle value that bends the logarithmic curve. It also
 * tests the bending exponent and the rounding of positions to frames. expectedPosition recomputes
 * the formulas in double precision, so the float results can be checked against them.
 */
#include "Festoon/FestoonDialsCore/KnobTravel.h"
#include "Festoon/FestoonCore/tests/support/ParameterFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Festoon {
namespace {

using AudioToolbox::kAudioUnitParameterUnit_Generic;
using testing::makeParameter;
using ValueIncrement = AudioParameter::ValueIncrement;

// The travel position by the formulas, in double precision.
double expectedPosition(double x, double lo, double hi, bool logarithmic, std::optional<double> middle)
{
    // The logarithm is undefined unless both ends are positive, so such ranges fall back to
    // linear. For 0..100 marked logarithmic, 25 maps to 0.25.
    if (!logarithmic || lo <= 0 || hi <= 0)
        return (x - lo) / (hi - lo);
    // r is the share of the log range: 632.4555 in 20..20000 gives log(31.62) / log(1000) = 0.5.
    const double r = std::log(x / lo) / std::log(hi / lo);
    // Only a middle strictly inside the range bends the curve. The exponent log(0.5) / log(c)
    // sends r = c to exactly 0.5; for middle 1000, c = log(50) / log(1000) ≈ 0.566.
    if (middle && lo < *middle && *middle < hi) {
        const double c = std::log(*middle / lo) / std::log(hi / lo);
        return std::pow(r, std::log(0.5) / std::log(c));
    }
    return r;
}

// One value and position pair for a range and increment, checked in both directions.
struct TravelCase {
    const char* name;
    float lo, hi;
    ValueIncrement increment;
    float value;
    float position;
};

TEST(KnobTravel, mapsValuesToPositionsAndBackByTheFormulas)
{
    const ValueIncrement linear = ValueIncrement::linear();
    const ValueIncrement logarithmic = ValueIncrement::logarithmic();
    // A middle of 10 lies below 20, so it is ignored and the geometric mean stays at 0.5.
    const TravelCase cases[] = {
        {"linear bottom", -3, 3, linear, -3, 0},
        {"linear middle", -3, 3, linear, 0, 0.5f},
        {"linear top", -3, 3, linear, 3, 1},
        {"logarithmic bottom", 20, 20000, logarithmic, 20, 0},
        {"logarithmic geometric mean in the middle", 20, 20000, logarithmic, 632.4555f, 0.5f},
        {"logarithmic top", 20, 20000, logarithmic, 20000, 1},
        {"logarithmic with a middle value", 20, 20000, ValueIncrement::logarithmic(1000), 1000, 0.5f},
        {"logarithmic with a middle value, a quarter up", 20, 20000, ValueIncrement::logarithmic(1000), 200,
         static_cast<float>(expectedPosition(200, 20, 20000, true, 1000))},
        {"logarithmic with a middle value outside the range", 20, 20000, ValueIncrement::logarithmic(10), 632.4555f, 0.5f},
        {"logarithmic from 0 maps linearly", 0, 100, logarithmic, 25, 0.25f},
    };
    for (const TravelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parameter = makeParameter(kAudioUnitParameterUnit_Generic, c.lo, c.hi, c.lo, "Level", c.increment);
        EXPECT_NEAR(KnobTravel::position(c.value, *parameter), c.position, 1e-5);
        // The tolerance grows with the value: at 20000 it allows about 0.2, since float precision
        // scales with magnitude.
        EXPECT_NEAR(KnobTravel::value(c.position, *parameter), c.value, std::abs(c.value) * 1e-5 + 1e-5);
    }
}

// When the bottom equals the top, every position gives the one value and the value gives position
// 0, for linear travel and for a logarithmic middle at the ends alike.
TEST(KnobTravel, putsAnEmptyRangeAtPositionZero)
{
    for (const ValueIncrement& increment : {ValueIncrement::linear(), ValueIncrement::logarithmic(5)}) {
        const auto parameter = makeParameter(kAudioUnitParameterUnit_Generic, 5, 5, 5, "Level", increment);
        EXPECT_EQ(KnobTravel::position(5, *parameter), 0);
        EXPECT_EQ(KnobTravel::value(0.7f, *parameter), 5);
    }
    EXPECT_EQ(KnobTravel::position(0, *AudioParameter::dummyParam()), 0);
}

// No exponent exists at an end, outside the range, or when the bottom is 0. At the geometric mean
// the exponent is 1, so the curve is unbent.
TEST(KnobTravel, middleExponentExistsOnlyStrictlyInsideAPositiveRange)
{
    EXPECT_NEAR(*KnobTravel::middleExponent(20, 20000, 632.4555f), 1, 1e-5) << "the geometric mean needs no bending";
    EXPECT_FALSE(KnobTravel::middleExponent(20, 20000, 20));
    EXPECT_FALSE(KnobTravel::middleExponent(20, 20000, 30000));
    EXPECT_FALSE(KnobTravel::middleExponent(0, 100, 50));
}

// The frame is position * (count - 1) + 1, clamped to 1..count, with NaN picking frame 1. For
// example 0.25 of 3 frames gives 1.5, which rounds up to 2; a single frame is always 1.
TEST(KnobTravel, picksFramesOneToTheCountRoundingHalvesUp)
{
    constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
    const std::pair<float, int> cases[] = {{0, 1}, {1, 51}, {0.5f, 26}, {-1, 1}, {2, 51}, {notANumber, 1}};
    for (const auto& [position, frame] : cases)
        EXPECT_EQ(KnobTravel::frameIndex(position, 51), frame) << position;
    EXPECT_EQ(KnobTravel::frameIndex(0.25f, 3), 2) << "1.5 rounds up";
    EXPECT_EQ(KnobTravel::frameIndex(0.7f, 1), 1);
}

} // namespace
} // namespace Festoon

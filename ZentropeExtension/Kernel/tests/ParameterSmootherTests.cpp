/*
 * Checks that ParameterSmoother computes its coefficient in float from its own rate and time, and
 * that its exponential glide lands exactly on the target.
 */
#include "ZentropeExtension/Kernel/ParameterSmoother.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zentrope;

namespace {

TEST(ParameterSmoother, computesItsCoefficientInSinglePrecisionFromItsOwnRate)
{
    ParameterSmoother smoother;
    // The coefficient is zero until a sample rate is set.
    EXPECT_EQ(smoother.coefficient(), 0.0f);
    smoother.setSampleRate(48000.0);
    // The default time is 200 ms, so at 48 kHz the coefficient is 1 - exp(-1/9600), about 1.04e-4.
    EXPECT_EQ(smoother.coefficient(), 1.0f - std::exp(-1000.0f / (48000.0f * 200.0f)));
    smoother.setTime(1.0f);
    EXPECT_EQ(smoother.time(), 1.0f);
    EXPECT_EQ(smoother.coefficient(), 1.0f - std::exp(-1000.0f / 48000.0f));
}

TEST(ParameterSmoother, glidesExponentiallyAndLandsOnTheTargetOnceWithin1e5)
{
    ParameterSmoother smoother;
    smoother.setSampleRate(44100.0);
    smoother.setTime(1.0f);
    smoother.snapTo(0.0f);
    smoother.target = 1.0f;

    const double coefficient = smoother.coefficient();
    int steps = 0;
    // The loop ends on an exact landing, or after 1000 steps if the smoother never lands.
    while (smoother.current != 1.0f && steps < 1000) {
        const float before = smoother.current;
        smoother.step();
        ++steps;
        if (smoother.current != 1.0f) {
            EXPECT_NEAR(smoother.current, before + (1.0 - before) * coefficient, 1e-6);
        }
    }
    // 1 - (1 - c)^n comes within 1e-5 of 1 when n >= ln(1e-5) / ln(1 - c); single precision may
    // take one step more.
    EXPECT_NEAR(steps, std::ceil(std::log(1e-5) / std::log(1.0 - coefficient)), 1.0);
    EXPECT_EQ(smoother.step(), 1.0f);
}

} // namespace

#include "ModelEngine/tests/EngineFactory.h"
#include "ModelEngine/tests/ReferenceNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ModelEngineTesting;
using Varnholt::GruAmpModel;

namespace {

constexpr std::size_t sampleCount = 10000;

TEST(GruAmpModel, agreesWithAPlainDoublePrecisionNetworkWithin1e5AloneAndInPairs)
{
    for (const unsigned seed : {1u, 2u}) {
        SCOPED_TRACE("weights seed " + std::to_string(seed));
        const DocumentWeights weights = randomWeights(seed);
        const std::string text = documentText(weights);
        const auto single = loadedNetwork(text);
        const auto pairLeft = loadedNetwork(text);
        const auto pairRight = loadedNetwork(text);
        ReferenceNetwork reference(weights);
        ReferenceNetwork referenceRight(weights);
        const std::vector<float> input = variedSignal(sampleCount, seed);
        const std::vector<float> inputRight = variedSignal(sampleCount, seed + 100);

        double largestError = 0.0;
        double lowest = 0.0;
        double highest = 0.0;
        for (std::size_t i = 0; i < sampleCount; ++i) {
            const double expected = reference.processSample(input[i]);
            const double expectedRight = referenceRight.processSample(inputRight[i]);
            const float alone = single->processSample(input[i]);
            const auto paired = GruAmpModel::processSamplePair(*pairLeft, *pairRight, input[i], inputRight[i]);
            for (const double error : {alone - expected, paired.left - expected, paired.right - expectedRight})
                largestError = std::max(largestError, std::abs(error));
            lowest = std::min(lowest, expected);
            highest = std::max(highest, expected);
        }
        EXPECT_LT(largestError, 1e-5);
        EXPECT_GT(highest - lowest, 0.2) << "the weights should make the network respond to its input";
    }
}

TEST(GruAmpModel, newNetworkReturnsZeroForAnyInput)
{
    const auto network = std::make_unique<GruAmpModel>();
    for (const float x : {0.0f, 0.5f, -1.0f, 1e6f})
        EXPECT_EQ(network->processSample(x), 0.0f) << x;
}

TEST(GruAmpModel, clearedStateReplaysTheSameOutputAndSilenceStillGivesOutput)
{
    const auto network = loadedNetwork(documentText(randomWeights(3)));
    const std::vector<float> input = variedSignal(2000, 3);
    std::vector<float> first;
    for (const float x : input)
        first.push_back(network->processSample(x));
    network->clearState();
    for (std::size_t i = 0; i < input.size(); ++i)
        ASSERT_EQ(network->processSample(input[i]), first[i]) << "sample " << i;

    network->clearState();
    EXPECT_NE(network->processSample(0.0f), 0.0f) << "the biases drive the gates and the candidate";
}

TEST(GruAmpModel, largeInputsSaturateTheHiddenStateWithinPlusMinusOne)
{
    const auto network = loadedNetwork(documentText(randomWeights(4)));
    for (const float x : {1e6f, -1e6f, 3e38f, -3e38f, 1e6f}) {
        for (int i = 0; i < 50; ++i) {
            EXPECT_TRUE(std::isfinite(network->processSample(x))) << x;
            EXPECT_LE(network->gru1.output.cwiseAbs().maxCoeff(), 1.0f) << x;
            EXPECT_LE(network->gru2.output.cwiseAbs().maxCoeff(), 1.0f) << x;
        }
    }
}

// A non-finite sample once latched into the recurrent state and silenced the channel for good.
TEST(GruAmpModel, nonFiniteSampleIsTakenAsZeroAndLeavesTheStateClean)
{
    const std::string text = documentText(randomWeights(5));
    const std::vector<float> input = variedSignal(600, 5);
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        const auto fed = loadedNetwork(text);
        const auto zeroed = loadedNetwork(text);
        const auto pairLeft = loadedNetwork(text);
        const auto pairRight = loadedNetwork(text);
        for (std::size_t i = 0; i < input.size(); ++i) {
            const float expected = zeroed->processSample(i == 100 ? 0.0f : input[i]);
            const float x = i == 100 ? bad : input[i];
            ASSERT_EQ(fed->processSample(x), expected) << "sample " << i;
            const auto paired = GruAmpModel::processSamplePair(*pairLeft, *pairRight, x, x);
            ASSERT_TRUE(std::isfinite(paired.left) && std::isfinite(paired.right)) << "sample " << i;
            ASSERT_NEAR(paired.left, expected, 1e-6f) << "sample " << i;
        }
    }
}

} // namespace

/*
 * Tests GruAmpModel's float network against ReferenceNetwork, a double-precision network built
 * from the same random weights, and checks its edge cases: a new network, a cleared state, huge
 * inputs and non-finite samples. The per-sample path, the paired stereo path and the block paths
 * all take variedSignal input, so later tests compare them with each other as well as with the
 * reference. The EachWidth suite repeats the block comparison for the baseline and wide kernels,
 * skipping the wide ones where this processor cannot run them, and requires the wide kernels to
 * match the baseline bit for bit.
 */
#include "ModelEngine/tests/EngineFactory.h"
#include "ModelEngine/tests/ReferenceNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ModelEngineTesting;
using Varnholt::GruAmpModel;

namespace {

// variedSignal changes section every 1,000 samples and cycles through five, so 10,000 samples
// cover every section twice.
constexpr std::size_t sampleCount = 10000;

TEST(GruAmpModel, agreesWithAPlainDoublePrecisionNetworkWithin1e5AloneAndInPairs)
{
    // Each seed gives its own weights and its own inputs; the right channel's input uses the seed
    // plus 100 so that the two channels differ.
    for (const unsigned seed : {1u, 2u}) {
        SCOPED_TRACE("weights seed " + std::to_string(seed));
        const DocumentWeights weights = randomWeights(seed);
        const std::string text = documentText(weights);
        const auto single = loadedNetwork(text);
        // Separate networks for the pair, because a network carries its recurrent state from
        // sample to sample; sharing the single one would advance its state twice per sample.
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
        // Without this spread check, weights that left the output nearly constant could pass the
        // error bound without testing anything.
        EXPECT_GT(highest - lowest, 0.2) << "the weights should make the network respond to its input";
    }
}

// A network never given weights must output exactly zero, even for a sample as large as 1e6.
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
    // clearState must return the network to its freshly loaded state, so the replay is compared
    // bit for bit rather than within a tolerance.
    network->clearState();
    for (std::size_t i = 0; i < input.size(); ++i)
        ASSERT_EQ(network->processSample(input[i]), first[i]) << "sample " << i;

    network->clearState();
    EXPECT_NE(network->processSample(0.0f), 0.0f) << "the biases drive the gates and the candidate";
}

TEST(GruAmpModel, largeInputsSaturateTheHiddenStateWithinPlusMinusOne)
{
    const auto network = loadedNetwork(documentText(randomWeights(4)));
    // 3e38 lies near the float maximum; 50 samples at each level push the recurrent state toward
    // saturation, and the sequence swings it between both signs.
    for (const float x : {1e6f, -1e6f, 3e38f, -3e38f, 1e6f}) {
        for (int i = 0; i < 50; ++i) {
            EXPECT_TRUE(std::isfinite(network->processSample(x))) << x;
            // The hidden outputs of both layers must stay within [-1, 1] on every sample, not only
            // at the end.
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
            // The zeroed network gets 0 where the others get the bad value, which gives the output
            // that a non-finite sample is expected to produce.
            const float expected = zeroed->processSample(i == 100 ? 0.0f : input[i]);
            const float x = i == 100 ? bad : input[i];
            ASSERT_EQ(fed->processSample(x), expected) << "sample " << i;
            const auto paired = GruAmpModel::processSamplePair(*pairLeft, *pairRight, x, x);
            ASSERT_TRUE(std::isfinite(paired.left) && std::isfinite(paired.right)) << "sample " << i;
            // The paired path gets the bad value on both channels and only has to agree within
            // 1e-6, so it need not share the single path's arithmetic exactly.
            ASSERT_NEAR(paired.left, expected, 1e-6f) << "sample " << i;
        }
    }
}

} // namespace

namespace {

using Varnholt::VectorWidth;

std::string widthName(const testing::TestParamInfo<VectorWidth>& info)
{
    return info.param == VectorWidth::wide ? "wide" : "baseline";
}

// Runs the tests of a width only where its kernels run.
class EachWidth : public testing::TestWithParam<VectorWidth> {
protected:
    void SetUp() override
    {
        // A runnable width that differs from the request means the request would fall back, so the
        // wide tests would only repeat the baseline; they are skipped instead.
        if (Varnholt::runnableWidth(GetParam()) != GetParam())
            GTEST_SKIP() << "this processor cannot run the wide kernels";
    }

    std::unique_ptr<GruAmpModel> network(const std::string& text) const
    {
        // The width is fixed at construction, and the check below expects loading a document to
        // keep it.
        auto loaded = std::make_unique<GruAmpModel>(GetParam());
        Varnholt::loadGruAmpModel(Varnholt::parseModelDocument(text.data(), text.size()), *loaded);
        EXPECT_EQ(loaded->vectorWidth(), GetParam());
        return loaded;
    }
};

struct StereoOutput {
    std::vector<float> left;
    std::vector<float> right;
};

// Both channels through a pair of networks in blocks of blockSize (the last one shorter).
StereoOutput inPairedBlocks(GruAmpModel& left, GruAmpModel& right, const std::vector<float>& inputLeft,
                            const std::vector<float>& inputRight, std::size_t blockSize)
{
    // Outputs are sized to the inputs; both inputs must be the same length, because only the left
    // one's length drives the loop.
    StereoOutput out{std::vector<float>(inputLeft.size()), std::vector<float>(inputRight.size())};
    for (std::size_t start = 0; start < inputLeft.size(); start += blockSize) {
        // The last block takes whatever remains; for example, 10,000 samples in blocks of 4096 run
        // as 4096, 4096 and 1808.
        const auto frames = static_cast<int>(std::min(blockSize, inputLeft.size() - start));
        GruAmpModel::processBlockPair(left, right, inputLeft.data() + start, inputRight.data() + start,
                                      out.left.data() + start, out.right.data() + start, frames);
    }
    return out;
}

TEST_P(EachWidth, blocksOfAnySizeAgreeWithThePerSamplePathAndTheDoublePrecisionNetwork)
{
    const DocumentWeights weights = randomWeights(6);
    const std::string text = documentText(weights);
    const std::vector<float> inputLeft = variedSignal(sampleCount, 6);
    std::vector<float> inputRight = variedSignal(sampleCount, 106);
    // The NaN goes into the right channel only, so the block paths must also handle a non-finite
    // sample in one channel of a pair.
    inputRight[4321] = std::numeric_limits<float>::quiet_NaN();

    const auto sampleLeft = network(text);
    const auto sampleRight = network(text);
    ReferenceNetwork referenceLeft(weights);
    ReferenceNetwork referenceRight(weights);
    StereoOutput perSample{std::vector<float>(sampleCount), std::vector<float>(sampleCount)};
    double largestError = 0.0;
    for (std::size_t i = 0; i < sampleCount; ++i) {
        const auto paired = GruAmpModel::processSamplePair(*sampleLeft, *sampleRight, inputLeft[i], inputRight[i]);
        perSample.left[i] = paired.left;
        perSample.right[i] = paired.right;
        largestError = std::max(largestError, std::abs(paired.left - referenceLeft.processSample(inputLeft[i])));
        // The reference takes the NaN as 0.0, the value the network is expected to substitute.
        const double x = i == 4321 ? 0.0 : inputRight[i];
        largestError = std::max(largestError, std::abs(paired.right - referenceRight.processSample(x)));
    }
    EXPECT_LT(largestError, 1e-5);

    // One sample per block; 7, which leaves a 4-sample tail because 10,000 = 1428 × 7 + 4; a
    // typical host block; and a larger one.
    for (const std::size_t blockSize : {1u, 7u, 512u, 4096u}) {
        SCOPED_TRACE("blocks of " + std::to_string(blockSize));
        const auto left = network(text);
        const auto right = network(text);
        const StereoOutput blocks = inPairedBlocks(*left, *right, inputLeft, inputRight, blockSize);
        const auto alone = network(text);
        std::vector<float> aloneOutput(sampleCount);
        // The mono block path runs the left channel alone and must agree with the paired left
        // channel.
        for (std::size_t start = 0; start < sampleCount; start += blockSize)
            alone->processBlock(inputLeft.data() + start, aloneOutput.data() + start,
                                static_cast<int>(std::min(blockSize, sampleCount - start)));
        for (std::size_t i = 0; i < sampleCount; ++i) {
            ASSERT_NEAR(blocks.left[i], perSample.left[i], 1e-6f) << "sample " << i;
            ASSERT_NEAR(blocks.right[i], perSample.right[i], 1e-6f) << "sample " << i;
            ASSERT_NEAR(aloneOutput[i], perSample.left[i], 1e-6f) << "sample " << i;
        }
        // After the blocks, networkOutput must hold the last sample written, and the second
        // layer's state must equal the per-sample network's exactly.
        EXPECT_EQ(left->networkOutput, blocks.left.back());
        EXPECT_EQ(left->gru2.output, sampleLeft->gru2.output) << "the state after the last sample";
    }
}

TEST_P(EachWidth, givesTheBaselinesOutputBitForBit)
{
    // Runs the tested width and the baseline on 3,000 samples in ten 300-sample blocks and
    // requires identical floats; for the baseline parameter this compares the baseline with
    // itself.
    const std::string text = documentText(randomWeights(8));
    const std::vector<float> inputLeft = variedSignal(3000, 8);
    const std::vector<float> inputRight = variedSignal(3000, 108);
    const auto left = network(text);
    const auto right = network(text);
    const auto baselineLeft = std::make_unique<GruAmpModel>(VectorWidth::baseline);
    const auto baselineRight = std::make_unique<GruAmpModel>(VectorWidth::baseline);
    for (auto* baseline : {baselineLeft.get(), baselineRight.get()})
        Varnholt::loadGruAmpModel(Varnholt::parseModelDocument(text.data(), text.size()), *baseline);

    const StereoOutput out = inPairedBlocks(*left, *right, inputLeft, inputRight, 300);
    const StereoOutput expected = inPairedBlocks(*baselineLeft, *baselineRight, inputLeft, inputRight, 300);
    EXPECT_EQ(out.left, expected.left);
    EXPECT_EQ(out.right, expected.right);
}

INSTANTIATE_TEST_SUITE_P(Kernels, EachWidth, testing::Values(VectorWidth::baseline, VectorWidth::wide), widthName);

} // namespace

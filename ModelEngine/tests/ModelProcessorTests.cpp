#include "ModelEngine/InputResampler.h"
#include "ModelEngine/OutputGate.h"
#include "ModelEngine/OutputResampleFifo.h"
#include "ModelEngine/tests/EngineFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace ModelEngineTesting;
using Varnholt::ModelProcessor;

namespace {

const float sentinel = 12345.0f;

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;
};

// Runs the processor over the signals in blocks of blockSize, out of place. Every block is
// written into a buffer with room to spare, which must come back untouched past the block.
Stereo runInBlocks(ModelProcessor& processor, const Stereo& input, int blockSize)
{
    const std::size_t length = input.left.size();
    Stereo output{std::vector<float>(length), std::vector<float>(length)};
    std::vector<float> left(static_cast<std::size_t>(blockSize) + 4), right(left.size());
    for (std::size_t start = 0; start < length; start += static_cast<std::size_t>(blockSize)) {
        const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(blockSize), length - start));
        std::fill(left.begin(), left.end(), sentinel);
        std::fill(right.begin(), right.end(), sentinel);
        const float* inputs[] = {input.left.data() + start, input.right.data() + start};
        float* outputs[] = {left.data(), right.data()};
        processor.processStereo(inputs, outputs, n);
        for (std::size_t i = 0; i < left.size(); ++i) {
            const bool inBlock = i < static_cast<std::size_t>(n);
            EXPECT_EQ(left[i] == sentinel, !inBlock) << "left sample " << i << " of the block at " << start;
            EXPECT_EQ(right[i] == sentinel, !inBlock) << "right sample " << i << " of the block at " << start;
        }
        std::copy_n(left.begin(), n, output.left.begin() + static_cast<std::ptrdiff_t>(start));
        std::copy_n(right.begin(), n, output.right.begin() + static_cast<std::ptrdiff_t>(start));
    }
    return output;
}

// How far behind its input the chain's output runs, in host samples: nothing where the networks
// see the host samples one for one, else the output queue's lead.
double outputLag(double sampleRate)
{
    return sampleRate == 44100.0 ? 0.0 : Varnholt::OutputResampleFifo::leadSamples * sampleRate / 44100.0;
}

struct RateAndBlock {
    double sampleRate;
    int blockSize;
};

class EachRateAndBlock : public testing::TestWithParam<RateAndBlock> {};

TEST_P(EachRateAndBlock, resamplerGivesTheNetworksTheirShareOfSamplesWithoutASeam)
{
    const auto [sampleRate, blockSize] = GetParam();
    const double perBlock = blockSize * 44100.0 / sampleRate;
    Varnholt::InputResampler resampler;
    std::vector<float> block(static_cast<std::size_t>(blockSize)), output;
    output.reserve(static_cast<std::size_t>(std::ceil(perBlock)) + 2);
    std::size_t total = 0;
    for (int b = 0; b < 100; ++b) {
        // A ramp through all blocks: linear interpolation must reproduce it exactly.
        for (int i = 0; i < blockSize; ++i)
            block[static_cast<std::size_t>(i)] = 1e-3f * static_cast<float>(b * blockSize + i);
        resampler.process(block.data(), blockSize, sampleRate, output);
        EXPECT_GE(static_cast<double>(output.size()), std::floor(perBlock)) << "block " << b;
        EXPECT_LE(static_cast<double>(output.size()), std::ceil(perBlock)) << "block " << b;
        for (std::size_t k = 0; k < output.size(); ++k)
            ASSERT_NEAR(output[k], 1e-3 * static_cast<double>(total + k) * sampleRate / 44100.0, 2e-4)
                << "network sample " << k << " of block " << b;
        total += output.size();
    }
    EXPECT_NEAR(static_cast<double>(total), 100 * perBlock, 1.0);
}

// With a network that adds nothing, the chain hands back the tone it is given, delayed by the output
// queue's fixed lead, in blocks of any size: a seam between blocks would show as a step far beyond
// what linear interpolation costs a 440 Hz tone.
TEST_P(EachRateAndBlock, identityNetworkHandsBackTheToneDelayedWithoutASeam)
{
    const auto [sampleRate, blockSize] = GetParam();
    const auto processor = makeProcessor(documentText(constantOutputWeights(0.0f)), sampleRate, blockSize);
    const auto length = static_cast<std::size_t>(0.1 * sampleRate);
    const Stereo input{sine(length, 440.0, sampleRate, 0.5f), sine(length, 330.0, sampleRate, -0.4f)};

    const Stereo output = runInBlocks(*processor, input, blockSize);

    const double delay = outputLag(sampleRate);
    const auto delayed = [&](double frequency, float amplitude, std::size_t i) {
        return amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency *
                                                       (static_cast<double>(i) - delay) / sampleRate));
    };
    // Exact where the networks see the host samples one for one; elsewhere within what linear
    // interpolation, twice, costs the tones. The gate is open once its envelope has risen, from a
    // few milliseconds on.
    const float tolerance = sampleRate == 44100.0 ? 0.0f : 1e-3f;
    for (auto i = static_cast<std::size_t>(0.01 * sampleRate); i < length; ++i) {
        ASSERT_NEAR(output.left[i], delayed(440.0, 0.5f, i), tolerance) << "sample " << i;
        ASSERT_NEAR(output.right[i], delayed(330.0, -0.4f, i), tolerance) << "sample " << i;
    }
}

std::vector<RateAndBlock> ratesAndBlocks()
{
    std::vector<RateAndBlock> rows;
    for (const double sampleRate : {44100.0, 48000.0, 88200.0, 96000.0, 192000.0})
        for (const int blockSize : {1, 64, 333, 512, 1024})
            rows.push_back({sampleRate, blockSize});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(RatesAndBlocks, EachRateAndBlock, testing::ValuesIn(ratesAndBlocks()),
                         [](const auto& info) {
                             return "at" + std::to_string(static_cast<int>(info.param.sampleRate)) + "HzInBlocksOf" +
                                    std::to_string(info.param.blockSize);
                         });

class EachRate : public testing::TestWithParam<double> {};

// The networks carry state from sample to sample, so they give the same stream only when they are
// given the same one: the cut of the host's audio into blocks must not change what they see.
TEST_P(EachRate, blocksOfAnySizeGiveTheSameOutput)
{
    const double sampleRate = GetParam();
    const std::string text = documentText(randomWeights(31));
    const auto length = static_cast<std::size_t>(0.1 * sampleRate);
    const Stereo input{sine(length, 440.0, sampleRate, 0.5f), sine(length, 97.0, sampleRate, 0.3f)};
    const auto reference = makeProcessor(text, sampleRate, 64);
    const Stereo expected = runInBlocks(*reference, input, 64);

    for (const int blockSize : {333, 512, 1024}) {
        SCOPED_TRACE(blockSize);
        const auto processor = makeProcessor(text, sampleRate, blockSize);
        const Stereo output = runInBlocks(*processor, input, blockSize);
        for (std::size_t i = 0; i < length; ++i) {
            ASSERT_NEAR(output.left[i], expected.left[i], 1e-5f) << "sample " << i;
            ASSERT_NEAR(output.right[i], expected.right[i], 1e-5f) << "sample " << i;
        }
    }
}

// The networks run a block's input products at once and only the recurrence sample by sample, in
// passes of their own length; a block beyond the set-up maximum runs as several. None of that may
// show: below the limiter's threshold (whose gain is shared per block) blocks of 1, 7, 512 and
// 4096 frames through processors set up for 512 give one output.
TEST_P(EachRate, blocksOf1_7_512And4096GiveTheSameOutputWhateverTheSetUpMaximum)
{
    const double sampleRate = GetParam();
    const std::string text = documentText(randomWeights(32));
    Stereo input{variedSignal(3 * 4096, 33), variedSignal(3 * 4096, 34)};
    for (auto* channel : {&input.left, &input.right})
        for (float& sample : *channel)
            sample *= 0.25f;
    const auto reference = makeProcessor(text, sampleRate, 512);
    const Stereo expected = runInBlocks(*reference, input, 512);

    for (const int blockSize : {1, 7, 4096}) {
        SCOPED_TRACE(blockSize);
        const auto processor = makeProcessor(text, sampleRate, 512);
        const Stereo output = runInBlocks(*processor, input, blockSize);
        for (std::size_t i = 0; i < input.left.size(); ++i) {
            ASSERT_NEAR(output.left[i], expected.left[i], 1e-6f) << "sample " << i;
            ASSERT_NEAR(output.right[i], expected.right[i], 1e-6f) << "sample " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, EachRate, testing::Values(44100.0, 48000.0, 88200.0, 96000.0, 192000.0),
                         [](const auto& info) { return "at" + std::to_string(static_cast<int>(info.param)) + "Hz"; });

// Blocks of a few samples through a zero network at 44.1 kHz with the gate open: the output is
// the limited input itself.
struct LimiterBlock {
    std::vector<float> left;
    std::vector<float> right;
    // Expected outputs; empty for a warm-up block that is not checked.
    std::vector<float> expectedLeft;
    std::vector<float> expectedRight;
};

struct LimiterCase {
    const char* name;
    float threshold;
    std::vector<LimiterBlock> blocks;
};

const LimiterCase limiterCases[] = {
    {"blockPeakingAt1point9TakesHalfGainFromEachChannelsFirstZeroCrossing",
     0.95f,
     {{{0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.05f}, {0.3f, -0.3f, 0.3f, -0.3f, 0.3f, -0.3f}, {}, {}},
      {{0.2f, 1.9f, 0.4f, -0.3f, -1.0f, 0.5f},
       {-0.2f, 0.1f, 0.3f, 0.2f, -0.4f, 0.1f},
       {0.2f, 1.9f, 0.4f, -0.15f, -0.5f, 0.25f},
       {-0.2f, 0.05f, 0.15f, 0.1f, -0.2f, 0.05f}}}},
    {"storedLastSampleOfZeroTakesTheNewGainAtOnceWhileAChannelWithoutCrossingKeepsTheOld",
     0.95f,
     {{{0.5f, 0.4f, 0.2f, 0.0f}, {0.3f, -0.3f, 0.3f, -0.3f}, {}, {}},
      {{0.4f, 1.9f, 0.8f, 0.2f},
       {-0.2f, -0.4f, -0.1f, -0.3f},
       {0.2f, 0.95f, 0.4f, 0.1f},
       {-0.2f, -0.4f, -0.1f, -0.3f}}}},
    {"blockWithoutCrossingKeepsTheOldGainAndTheNextBlockStartsWithTheNew",
     0.95f,
     {{{0.5f, 0.4f}, {0.1f, 0.1f}, {}, {}},
      {{0.3f, 1.9f, 0.6f}, {0.1f, 0.2f, 0.1f}, {0.3f, 1.9f, 0.6f}, {0.1f, 0.2f, 0.1f}},
      {{0.2f, 0.4f, -0.2f}, {0.1f, -0.1f, 0.1f}, {0.1f, 0.2f, -0.2f}, {0.05f, -0.1f, 0.1f}}}},
    {"zeroInsideTheBlockIsNoCrossingButALaterSignChangeIs",
     0.95f,
     {{{0.5f, 0.4f}, {0.1f, 0.1f}, {}, {}},
      {{0.3f, 0.0f, -1.9f, 0.4f, -0.2f},
       {0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
       {0.3f, 0.0f, -1.9f, 0.2f, -0.1f},
       {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}}}},
    {"thresholdOfZeroTurnsTheLimiterOff",
     0.0f,
     {{{0.5f, 0.4f}, {0.1f, -0.1f}, {}, {}},
      {{0.2f, 1.9f, 0.4f, -0.3f}, {0.1f, -3.0f, 0.1f, 0.1f}, {0.2f, 1.9f, 0.4f, -0.3f}, {0.1f, -3.0f, 0.1f, 0.1f}}}},
};

class Limiter : public testing::TestWithParam<LimiterCase> {};

TEST_P(Limiter, handsItsGainOverAtTheFirstZeroCrossing)
{
    const LimiterCase& limiterCase = GetParam();
    const auto processor = makeProcessor(documentText(constantOutputWeights(0.0f)), 44100.0, 64);
    processor->setInputLimiterThreshold(limiterCase.threshold);
    for (std::size_t b = 0; b < limiterCase.blocks.size(); ++b) {
        const LimiterBlock& block = limiterCase.blocks[b];
        std::vector<float> left(block.left.size()), right(block.right.size());
        const float* inputs[] = {block.left.data(), block.right.data()};
        float* outputs[] = {left.data(), right.data()};
        processor->processStereo(inputs, outputs, static_cast<int>(left.size()));
        if (block.expectedLeft.empty())
            continue;
        for (std::size_t i = 0; i < left.size(); ++i) {
            EXPECT_FLOAT_EQ(left[i], block.expectedLeft[i]) << "left sample " << i << " of block " << b;
            EXPECT_FLOAT_EQ(right[i], block.expectedRight[i]) << "right sample " << i << " of block " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Limiter, testing::ValuesIn(limiterCases),
                         [](const auto& info) { return std::string(info.param.name); });

class GateAtRate : public testing::TestWithParam<double> {};

// The key: 50 ms at -6 dB, 1.5 s of silence, then -40 dB; the gated source is a constant 1.
TEST_P(GateAtRate, closesToItsFloorWithTheReleaseAndOpensWithinTwoMilliseconds)
{
    const double sampleRate = GetParam();
    const auto at = [sampleRate](double seconds) { return static_cast<std::size_t>(seconds * sampleRate); };
    std::vector<float> key(at(1.6), 0.0f);
    std::fill(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(at(0.05)), 0.5f);
    std::fill(key.begin() + static_cast<std::ptrdiff_t>(at(1.55)), key.end(), 0.01f);
    const std::vector<float> source(key.size(), 1.0f);
    std::vector<float> gain(key.size());
    Varnholt::OutputGate gate;
    gate.setup(sampleRate);
    gate.process(key.data(), source.data(), gain.data(), static_cast<int>(key.size()));

    EXPECT_EQ(gain[at(0.35)], 1.0f) << "still open 300 ms into the silence";
    // The 100 ms release has brought the envelope from 0.5 to 0.5 e^-7 after 700 ms.
    EXPECT_NEAR(gain[at(0.75)], 0.999f * 0.5f * std::exp(-7.0f) / 0.0031622776f + 0.001f, 1e-3f) << "closing";
    EXPECT_NEAR(gain[at(1.55) - 1], 0.001f, 1e-4f) << "at the floor after 1.5 s of silence";
    EXPECT_LT(gain[at(1.55)], 0.1f) << "a -40 dB key arrives while the gate is closed";
    EXPECT_EQ(gain[at(1.552)], 1.0f) << "fully open 2 ms later";
}

INSTANTIATE_TEST_SUITE_P(Rates, GateAtRate, testing::Values(44100.0, 48000.0, 88200.0, 96000.0),
                         [](const auto& info) { return "at" + std::to_string(static_cast<int>(info.param)) + "Hz"; });

// The network adds a constant 0.5 to whatever it is given, so its output is never silent: the gate,
// keyed by the dry input, still brings silence in to near-silence out.
TEST(ModelProcessor, gatesTheNetworkOutputByTheDryInput)
{
    constexpr double sampleRate = 48000.0;
    const auto processor = makeProcessor(documentText(constantOutputWeights(0.5f)), sampleRate, 512);
    const auto at = [](double seconds) { return static_cast<std::size_t>(seconds * sampleRate); };
    std::vector<float> input(at(1.3), 0.0f);
    std::fill(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(at(0.05)), 0.01f);
    std::fill(input.begin() + static_cast<std::ptrdiff_t>(at(1.25)), input.end(), 0.01f);

    const Stereo output = runInBlocks(*processor, {input, input}, 512);

    for (const auto* channel : {&output.left, &output.right}) {
        EXPECT_EQ((*channel)[at(0.04)], 0.01f + 0.5f) << "open while the input plays";
        EXPECT_NEAR((*channel)[at(1.24)], 0.5f * 0.001f, 2e-5f) << "near the floor after 1.2 s of silence";
        EXPECT_EQ((*channel)[at(1.252)], 0.01f + 0.5f) << "open again 2 ms after the input returns";
    }
}

// Every way a processor passes audio through: output equals input, a null output is skipped and an
// in-place buffer is left as it is.
void expectPassThrough(ModelProcessor& processor)
{
    const std::vector<float> left = variedSignal(512, 21);
    const std::vector<float> right = variedSignal(512, 22);
    expectOutputEqualsInput(processor, left, right);

    std::vector<float> leftInPlace = left;
    std::vector<float> rightInPlace = right;
    const float* inputs[] = {leftInPlace.data(), rightInPlace.data()};
    float* outputs[] = {leftInPlace.data(), rightInPlace.data()};
    processor.processStereo(inputs, outputs, 512);
    float* nullOutputs[] = {nullptr, nullptr};
    processor.processStereo(inputs, nullOutputs, 512);
    EXPECT_EQ(leftInPlace, left);
    EXPECT_EQ(rightInPlace, right);
}

TEST(ModelProcessor, passesAudioThroughWhenNotLoadedWhenItsLoadFailedAndWhenDisabled)
{
    {
        SCOPED_TRACE("never loaded");
        ModelProcessor processor;
        processor.setupProcessing(48000.0, 512);
        expectPassThrough(processor);
    }
    const std::string text = documentText(randomWeights(23));
    {
        SCOPED_TRACE("failed load after a good one");
        const auto processor = makeProcessor(text, 48000.0, 512);
        testing::internal::CaptureStderr();
        processor->loadModel(text.data(), 10);
        testing::internal::GetCapturedStderr();
        expectPassThrough(*processor);
    }
    {
        SCOPED_TRACE("disabled after processing");
        const auto processor = makeProcessor(text, 48000.0, 512);
        const std::vector<float> tone = sine(512, 440.0, 48000.0, 0.5f);
        std::vector<float> out(512);
        const float* inputs[] = {tone.data(), tone.data()};
        float* outputs[] = {out.data(), out.data()};
        processor->processStereo(inputs, outputs, 512);
        processor->setEnabled(false);
        expectPassThrough(*processor);
    }
}

// Runs one channel alone, the other absent, or both, over 6 blocks; the left input is absent in the
// first block. Returns the outputs.
Stereo runWithAbsentChannels(double sampleRate, bool withLeft, bool withRight)
{
    const auto processor = makeProcessor(documentText(randomWeights(24)), sampleRate, 256);
    Stereo input{variedSignal(6 * 256, 25), variedSignal(6 * 256, 26)};
    for (auto* channel : {&input.left, &input.right})
        for (float& sample : *channel)
            sample *= 0.25f;
    Stereo output{std::vector<float>(input.left.size(), sentinel), std::vector<float>(input.right.size(), sentinel)};
    for (std::size_t start = 0; start < input.left.size(); start += 256) {
        const float* inputs[] = {withLeft && start > 0 ? input.left.data() + start : nullptr,
                                 withRight ? input.right.data() + start : nullptr};
        float* outputs[] = {output.left.data() + start, withRight ? output.right.data() + start : nullptr};
        processor->processStereo(inputs, outputs, 256);
    }
    return output;
}

class ChannelsAtRate : public testing::TestWithParam<double> {};

// The signals stay below the limiter's threshold, so nothing but the networks could couple them.
TEST_P(ChannelsAtRate, eachKeepsItsOwnStateAndAChannelWithoutInputOrOutputIsSkipped)
{
    const Stereo both = runWithAbsentChannels(GetParam(), true, true);
    const Stereo leftAlone = runWithAbsentChannels(GetParam(), true, false);
    const Stereo rightAlone = runWithAbsentChannels(GetParam(), false, true);

    for (std::size_t i = 0; i < 256; ++i)
        ASSERT_EQ(both.left[i], sentinel) << "a left output without left input is left untouched";
    for (std::size_t i = 0; i < both.right.size(); ++i) {
        ASSERT_EQ(leftAlone.right[i], sentinel) << "a null right output is skipped";
        ASSERT_NEAR(both.right[i], rightAlone.right[i], 1e-5f) << "sample " << i;
        ASSERT_NEAR(both.left[i], leftAlone.left[i], 1e-5f) << "sample " << i;
    }
    for (std::size_t i = 256; i < both.left.size(); ++i)
        ASSERT_NE(both.left[i], sentinel);
}

INSTANTIATE_TEST_SUITE_P(Rates, ChannelsAtRate, testing::Values(44100.0, 48000.0),
                         [](const auto& info) { return "at" + std::to_string(static_cast<int>(info.param)) + "Hz"; });

TEST(ModelProcessor, zeroFrameBlockChangesNothingAndResetStartsAfresh)
{
    const std::string text = documentText(randomWeights(27));
    const Stereo input{variedSignal(1024, 28), variedSignal(1024, 29)};
    const Stereo firstHalf{{input.left.begin(), input.left.begin() + 512}, {input.right.begin(), input.right.begin() + 512}};

    const auto straight = makeProcessor(text, 48000.0, 512);
    const Stereo expected = runInBlocks(*straight, input, 512);

    const auto interrupted = makeProcessor(text, 48000.0, 512);
    runInBlocks(*interrupted, firstHalf, 512);
    float untouched = sentinel;
    const float* inputs[] = {input.left.data(), input.right.data()};
    float* outputs[] = {&untouched, &untouched};
    interrupted->processStereo(inputs, outputs, 0);
    EXPECT_EQ(untouched, sentinel);
    const Stereo secondHalf{{input.left.begin() + 512, input.left.end()}, {input.right.begin() + 512, input.right.end()}};
    const Stereo resumed = runInBlocks(*interrupted, secondHalf, 512);
    EXPECT_TRUE(std::equal(resumed.left.begin(), resumed.left.end(), expected.left.begin() + 512));
    EXPECT_TRUE(std::equal(resumed.right.begin(), resumed.right.end(), expected.right.begin() + 512));

    interrupted->reset();
    const Stereo afterReset = runInBlocks(*interrupted, input, 512);
    EXPECT_EQ(afterReset.left, expected.left);
    EXPECT_EQ(afterReset.right, expected.right);
}

struct BadSample {
    const char* name;
    float value;
    double sampleRate;
    // Whether everything but the bad sample matches a 0 in its place: true where the network sees the
    // host samples one for one and the limiter ignores a NaN. An infinite peak sets the block's
    // shared limiter gain to 0, and at other rates the bad sample spreads over two network samples.
    bool matchesZero;
};

class NonFiniteInput : public testing::TestWithParam<BadSample> {};

// A non-finite sample in the left input at sample 700 of 2048, processed in blocks of 512.
TEST_P(NonFiniteInput, leavesEverythingAfterItFiniteAndTheChannelsRecover)
{
    const auto [name, bad, sampleRate, matchesZero] = GetParam();
    const std::string text = documentText(randomWeights(30));
    Stereo input{sine(2048, 200.0, sampleRate, 0.5f), sine(2048, 300.0, sampleRate, 0.5f)};
    const auto clean = makeProcessor(text, sampleRate, 512);
    input.left[700] = 0.0f;
    const Stereo expected = runInBlocks(*clean, input, 512);
    const auto spoilt = makeProcessor(text, sampleRate, 512);
    input.left[700] = bad;
    const Stereo output = runInBlocks(*spoilt, input, 512);

    // Resampled, the bad sample comes out later by the output queue's lead.
    const auto lag = static_cast<std::size_t>(std::ceil(outputLag(sampleRate)));
    for (std::size_t i = 0; i < output.left.size(); ++i) {
        if (i >= 698 && i <= 702 + lag)
            continue;
        ASSERT_TRUE(std::isfinite(output.left[i]) && std::isfinite(output.right[i])) << "sample " << i;
        if (matchesZero || i >= 1100) {
            const float tolerance = matchesZero ? 0.0f : 0.05f;
            ASSERT_NEAR(output.left[i], expected.left[i], tolerance) << "left sample " << i;
            ASSERT_NEAR(output.right[i], expected.right[i], tolerance) << "right sample " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, NonFiniteInput,
    testing::Values(BadSample{"nanAt44100Hz", std::numeric_limits<float>::quiet_NaN(), 44100.0, true},
                    BadSample{"nanAt48000Hz", std::numeric_limits<float>::quiet_NaN(), 48000.0, false},
                    BadSample{"infinityAt44100Hz", std::numeric_limits<float>::infinity(), 44100.0, false},
                    BadSample{"minusInfinityAt48000Hz", -std::numeric_limits<float>::infinity(), 48000.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Stress-tests a DSPKernel from makeKernel at 44.1 kHz with blocks of up to 128 frames. A seeded
 * fuzz run mixes random block sizes, random inputs, bypass toggles and parameter values that
 * include NaN, infinities and huge magnitudes. Every output sample must stay finite and within a
 * fixed bound. A second test switches waveforms and distortion models and processes a mono block
 * while an allocation counter is live, and expects no allocations.
 */
#include "ZentropeExtension/Kernel/DSPKernel.h"
#include "ZentropeExtension/Kernel/tests/support/KernelFactory.h"
#include "ZentropeExtension/Kernel/tests/support/TestSignals.h"
#include "ZentropeExtension/Kernel/tests/support/KernelInternals.h"

#include "testing/AllocationHook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

using namespace Zentrope;

namespace {

constexpr double rate = 44100.0;
constexpr std::uint32_t frameLimit = 128;

// Fills a block with one of: loud noise, a loud tone, a quiet tone, silence.
void fillBlock(StereoBuffer& input, std::uint32_t frames, std::mt19937& generator)
{
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_real_distribution<double> frequency(40.0, 3000.0);
    std::uniform_real_distribution<float> sample(-1.0f, 1.0f);
    // One kind is drawn per block: 0 is independent stereo noise, 1 a full-scale tone, 2 a tone at
    // 0.003, 3 silence.
    const int chosen = kind(generator);
    const double hz = frequency(generator);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The tone's phase restarts at frame 0, so consecutive tone blocks join with a jump.
        const auto tone = static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
        switch (chosen) {
        case 0: input.left[i] = sample(generator); input.right[i] = sample(generator); break;
        case 1: input.left[i] = input.right[i] = tone; break;
        case 2: input.left[i] = input.right[i] = 0.003f * tone; break;
        default: input.left[i] = input.right[i] = 0.0f; break;
        }
    }
}

float randomParameterValue(std::mt19937& generator)
{
    constexpr float extremes[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
                                  -std::numeric_limits<float>::max(), 1e-42f, -1e30f, 0.0f, 0.5f, 1.5f, 3.0f};
    // Draws 0 to 22. The 11 values below 11 pick an extreme, and the other 12 pick a uniform value
    // in [-700, 700].
    std::uniform_int_distribution<int> pick(0, 2 * static_cast<int>(std::size(extremes)));
    const int choice = pick(generator);
    if (choice < static_cast<int>(std::size(extremes)))
        return extremes[choice];
    return std::uniform_real_distribution<float>(-700.0f, 700.0f)(generator);
}

TEST(KernelRobustness, randomParametersSlicesAndInputsNeverGiveNonFiniteOrRunawayOutput)
{
    // A fixed seed makes a failure reproducible, and the trace prints it with any failure.
    constexpr std::uint32_t seed = 20240611;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 generator(seed);
    auto kernel = makeKernel(rate, frameLimit);
    StereoBuffer input(frameLimit);
    StereoBuffer output(frameLimit);
    std::uniform_int_distribution<std::uint32_t> frames(1, frameLimit);
    // Parameter addresses 0 to 17 inclusive are fuzzed.
    std::uniform_int_distribution<std::uint64_t> address(0, 17);
    std::uniform_int_distribution<int> percent(0, 99);

    // Dry, both oscillators and the engine's residual at full level, with model A's gain.
    constexpr float bound = 64.0f;
    float loudest = 0.0f;
    for (int block = 0; block < 2000; ++block) {
        // Each pass continues with 40% chance, so a block gets a geometric number of edits and
        // none at all in 60% of blocks. The third argument is a random bool.
        while (percent(generator) < 40)
            kernel->setParameter(address(generator), randomParameterValue(generator), percent(generator) < 50);
        // Bypass flips in about 1 block in 100.
        if (percent(generator) == 0)
            kernel->setBypass(!kernel->bypass());
        const std::uint32_t count = frames(generator);
        fillBlock(input, count, generator);
        kernel->process(input.channels(), 2, output.channels(), 2, count);
        for (std::uint32_t i = 0; i < count; ++i) {
            for (const float sample : {output.left[i], output.right[i]}) {
                ASSERT_TRUE(std::isfinite(sample)) << "block " << block << " frame " << i;
                ASSERT_LE(std::fabs(sample), bound) << "block " << block << " frame " << i;
                loudest = std::max(loudest, std::fabs(sample));
            }
        }
    }
    // Shows the run actually produced sound, so the bound checks did not pass on silence alone.
    EXPECT_GT(loudest, 0.5f);
}

TEST(KernelRobustness, processingAllocatesNothingThroughWaveformAndDistortionSwitches)
{
    // Without the sawtooth both oscillators start empty, so a switch fills them for the first time.
    auto kernel = makeKernel(rate, frameLimit, 0);
    StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, rate, frameLimit);
    StereoBuffer output(frameLimit);
    const auto renderBlocks = [&](int blocks) {
        for (int block = 0; block < blocks; ++block)
            kernel->process(input.channels(), 2, output.channels(), 2, frameLimit);
    };
    // These eight blocks are rendered before the counter is made.
    renderBlocks(8);

    AllocationHook::Counter counter;
    // Oscillator one goes through waveforms 1, 2, 0 while oscillator two gets 1, 0, 2.
    for (const float waveform : {1.0f, 2.0f, 0.0f}) {
        kernel->setParameter(DSPKernel::oscillatorOneWaveform, waveform, true);
        kernel->setParameter(DSPKernel::oscillatorTwoWaveform, 2.0f - waveform, false);
        renderBlocks(3);
    }
    for (const float model : {1.0f, 2.0f, 0.0f, 1.0f}) {
        kernel->setParameter(DSPKernel::distortion, model, true);
        renderBlocks(4);
    }
    float* mono[1] = {output.left.data()};
    // A mono block, with one input and one output channel, also runs under the counter.
    kernel->process(input.channels(), 1, mono, 1, frameLimit);
    EXPECT_EQ(counter.count(), 0u);
    // After the switches, the [1] entry of each oscillator holds a bank.
    EXPECT_TRUE(internals(*kernel).oscillators[0][1].hasBank());
    EXPECT_TRUE(internals(*kernel).oscillators[1][1].hasBank());
}

} // namespace

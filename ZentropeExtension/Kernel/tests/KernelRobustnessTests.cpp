#include "ZentropeExtension/Kernel/DSPKernel.h"
#include "ZentropeExtension/Kernel/tests/AllocationCounter.h"
#include "ZentropeExtension/Kernel/tests/support/KernelFactory.h"
#include "ZentropeExtension/Kernel/tests/support/TestSignals.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <thread>

namespace {

constexpr double rate = 44100.0;
constexpr std::uint32_t frameLimit = 128;

// Fills a block with one of: loud noise, a loud tone, a quiet tone, silence.
void fillBlock(StereoBuffer& input, std::uint32_t frames, std::mt19937& generator)
{
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_real_distribution<double> frequency(40.0, 3000.0);
    std::uniform_real_distribution<float> sample(-1.0f, 1.0f);
    const int chosen = kind(generator);
    const double hz = frequency(generator);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto tone = static_cast<float>(std::sin(2.0 * 3.141592653589793 * hz * i / rate));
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
    std::uniform_int_distribution<int> pick(0, 2 * static_cast<int>(std::size(extremes)));
    const int choice = pick(generator);
    if (choice < static_cast<int>(std::size(extremes)))
        return extremes[choice];
    return std::uniform_real_distribution<float>(-700.0f, 700.0f)(generator);
}

TEST(KernelRobustness, randomParametersSlicesAndInputsNeverGiveNonFiniteOrRunawayOutput)
{
    constexpr std::uint32_t seed = 20240611;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 generator(seed);
    auto kernel = makeKernel(rate, frameLimit);
    StereoBuffer input(frameLimit);
    StereoBuffer output(frameLimit);
    std::uniform_int_distribution<std::uint32_t> frames(1, frameLimit);
    std::uniform_int_distribution<std::uint64_t> address(0, 17);
    std::uniform_int_distribution<int> percent(0, 99);

    // Dry, both oscillators and the engine's residual at full level, with model A's gain.
    constexpr float bound = 64.0f;
    float loudest = 0.0f;
    for (int block = 0; block < 2000; ++block) {
        while (percent(generator) < 40)
            kernel->setParameter(address(generator), randomParameterValue(generator), percent(generator) < 50);
        if (percent(generator) == 0)
            kernel->setBypass(!kernel->getBypass());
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
    EXPECT_GT(loudest, 0.5f);
}

TEST(KernelRobustness, processingAllocatesNothingThroughWaveformAndDistortionSwitches)
{
    auto kernel = makeKernel(rate, frameLimit);
    StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, rate, frameLimit);
    StereoBuffer output(frameLimit);
    const auto renderBlocks = [&](int blocks) {
        for (int block = 0; block < blocks; ++block)
            kernel->process(input.channels(), 2, output.channels(), 2, frameLimit);
    };
    renderBlocks(8);

    AllocationCounter counter;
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
    kernel->process(input.channels(), 1, mono, 1, frameLimit);
    EXPECT_EQ(counter.count(), 0u);
}

TEST(KernelRobustness, editorEditsHostEventsAndThePollRunConcurrentlyWithoutLosingValues)
{
    auto kernel = makeKernel(rate, 256);
    std::atomic<bool> running{true};
    std::thread render([&] {
        StereoBuffer input = StereoBuffer::noise(0.5f, 256);
        StereoBuffer output(256);
        for (int block = 0; block < 96; ++block) {
            kernel->setParameter(DSPKernel::pitchEnvelopeAmount, static_cast<float>(block % 24), true);
            kernel->process(input.channels(), 2, output.channels(), 2, 256);
        }
        running = false;
    });
    float polled = 0.0f;
    std::thread poll([&] {
        for (; running; std::this_thread::yield())
            for (std::uint32_t mask = kernel->sharedState.dirtyMask.exchange(0); mask != 0; mask &= mask - 1)
                polled = kernel->sharedState.paramValues[static_cast<std::size_t>(std::countr_zero(mask))].load();
    });
    // Glide, levels (in dB, so negative) and distortion, alternating between two values.
    const auto edited = [](std::uint64_t address, int edit) {
        const auto step = static_cast<float>(edit % 2);
        return address >= DSPKernel::oscillatorOneLevel && address <= DSPKernel::dryLevel ? -step : step;
    };
    constexpr std::uint64_t addresses[] = {3, 8, 9, 10, 11};
    for (int edit = 0; edit < 4000; ++edit)
        for (const std::uint64_t address : addresses)
            kernel->setParameter(address, edited(address, edit), false);
    render.join();
    poll.join();
    for (const std::uint64_t address : addresses)
        EXPECT_EQ(kernel->sharedState.paramValues[address].load(), edited(address, 3999)) << address;
    EXPECT_EQ(kernel->parameter(DSPKernel::pitchEnvelopeAmount), 23.0f); // the last block's, 95 % 24
    EXPECT_GE(polled, 0.0f);
}

} // namespace

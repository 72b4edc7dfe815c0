/*
 * Checks that processStereo allocates no heap memory at 44.1, 48 and 96 kHz, both on a
 * MultiModelProcessor holding two loaded slots and on a lone ModelProcessor. Each test loads and
 * sets up everything first, then opens an allocation Counter around only the processing calls, so
 * loading and set-up may allocate freely. The first test keeps blocks within the set-up maximum
 * while switching and fading between slots. The second feeds longer blocks and also checks how
 * much of the fade remains.
 */
#include "ModelEngine/MultiModelProcessor.h"
#include "ModelEngine/tests/EngineFactory.h"
#include "testing/AllocationHook.h"

#include <gtest/gtest.h>

namespace {

using namespace ModelEngineTesting;
using AllocationHook::Counter;

// Parameterised on the sample rate passed to setupProcessing.
class AllocationAtRate : public testing::TestWithParam<double> {};

TEST_P(AllocationAtRate, processStereoAllocatesNothingForBlocksUpToTheSetUpMaximum)
{
    const double sampleRate = GetParam();
    constexpr int maximumFrames = 1024;
    const std::string textA = documentText(randomWeights(50));
    const std::string textB = documentText(randomWeights(51));
    Varnholt::MultiModelProcessor slots(2);
    slots.loadModel(0, textA.data(), static_cast<std::uint32_t>(textA.size()));
    slots.loadModel(1, textB.data(), static_cast<std::uint32_t>(textB.size()));
    slots.setupProcessing(sampleRate, maximumFrames);
    const auto single = makeProcessor(textA, sampleRate, maximumFrames);
    const std::vector<float> left = variedSignal(maximumFrames, 52);
    const std::vector<float> right = variedSignal(maximumFrames, 53);
    std::vector<float> outLeft(maximumFrames), outRight(maximumFrames);
    const float* inputs[] = {left.data(), right.data()};
    float* outputs[] = {outLeft.data(), outRight.data()};

    {
        // The counter only sees allocations made while it lives, so this scope covers the
        // processing calls and nothing else.
        const Counter counter;
        // Playing, fading from slot to slot over several blocks, fading to none.
        const std::pair<int, int> selections[] = {{0, 0}, {1, 2048}, {0, 700}, {-1, 1500}};
        for (const auto& [slot, fade] : selections) {
            slots.setActiveModel(slot, fade);
            // Block sizes from a single frame up to exactly the set-up maximum, including 1000,
            // which is not a power of two.
            for (const int frames : {1, 64, 512, 1000, maximumFrames}) {
                slots.processStereo(inputs, outputs, frames);
                single->processStereo(inputs, outputs, frames);
            }
        }
        EXPECT_EQ(counter.count(), 0);
    }
}

// A block beyond the set-up maximum runs as several of at most that size, so it allocates nothing
// either: neither a lone processor nor the slots while a fade runs on through it and ends in it.
TEST_P(AllocationAtRate, processStereoAllocatesNothingForBlocksBeyondTheSetUpMaximumEither)
{
    const double sampleRate = GetParam();
    constexpr int maximumFrames = 512;
    const std::string textA = documentText(randomWeights(54));
    const std::string textB = documentText(randomWeights(55));
    Varnholt::MultiModelProcessor slots(2);
    slots.loadModel(0, textA.data(), static_cast<std::uint32_t>(textA.size()));
    slots.loadModel(1, textB.data(), static_cast<std::uint32_t>(textB.size()));
    slots.setupProcessing(sampleRate, maximumFrames);
    slots.setActiveModel(0, 0);
    const auto single = makeProcessor(textA, sampleRate, maximumFrames);
    const std::vector<float> left = variedSignal(5 * maximumFrames, 56);
    const std::vector<float> right = variedSignal(left.size(), 57);
    std::vector<float> outLeft(left.size()), outRight(left.size());
    const float* inputs[] = {left.data(), right.data()};
    float* outputs[] = {outLeft.data(), outRight.data()};

    {
        const Counter counter;
        single->processStereo(inputs, outputs, 5 * maximumFrames);
        slots.processStereo(inputs, outputs, 2 * maximumFrames + 100);
        // Worked numbers: a fade of 3 × 512 = 1536 frames, less the 2 × 512 + 100 = 1124 frames of
        // the next call, leaves 412, which is maximumFrames - 100.
        slots.setActiveModel(1, 3 * maximumFrames);
        slots.processStereo(inputs, outputs, 2 * maximumFrames + 100);
        EXPECT_EQ(slots.fadeRemaining(), maximumFrames - 100);
        // 2560 frames exceed the 412 still to fade, so the fade ends inside this call.
        slots.processStereo(inputs, outputs, 5 * maximumFrames);
        EXPECT_EQ(slots.fadeRemaining(), 0);
        EXPECT_EQ(counter.count(), 0);
    }

    // A second counter around a plain allocation shows that the hook counts at all, so the zero
    // counts above are meaningful.
    const Counter counter;
    ::operator delete(::operator new(16));
    EXPECT_EQ(counter.count(), 1) << "the count sees an allocation";
}

INSTANTIATE_TEST_SUITE_P(Rates, AllocationAtRate, testing::Values(44100.0, 48000.0, 96000.0),
                         [](const auto& info) { return "at" + std::to_string(static_cast<int>(info.param)) + "Hz"; });

} // namespace

#include "zentrope-host/LoopedInput.h"
#include "zentrope-host/tests/RecordingUnit.h"
#include "testing/PollUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace Zentrope;

namespace {

// Takes the frames from the input in the blocks a render thread takes them in, each once the
// reader has supplied it (the test is faster than real time); interleaved. Fails the test when the
// reader falls behind by seconds.
std::vector<float> takeAsItComes(LoopedInput& input, std::size_t frames, std::size_t blockFrames)
{
    const std::size_t channels = input.channelCount();
    std::vector<float> taken(frames * channels);
    std::vector<std::vector<float>> block(channels, std::vector<float>(blockFrames));
    const std::vector<float*> blockChannels = channelPointers(block);
    for (std::size_t start = 0; start < frames; start += blockFrames) {
        const std::size_t count = std::min(blockFrames, frames - start);
        EXPECT_TRUE(Testing::pollUntil([&] { return input.framesReady() >= count; }, 30)) << "the reader fell behind";
        input.take(blockChannels, count);
        for (std::size_t frame = 0; frame < count; ++frame) {
            for (std::size_t channel = 0; channel < channels; ++channel) {
                taken[(start + frame) * channels + channel] = block[channel][frame];
            }
        }
    }
    return taken;
}

} // namespace

// Read ahead by its own thread through many more turns of the loop than its ring holds, the input
// plays frame for frame, from the start again at each end.
TEST(LoopedInput, playsTheLoopFrameForFrameOverAndOverAsItIsReadAhead)
{
    const AudioFile loop = ramp(2, 700, 8000);
    LoopedInput input(std::make_unique<AudioInMemory>(loop), 8000);
    input.startReadingAhead();

    const std::vector<float> played = takeAsItComes(input, 3 * 8000, 256);

    for (std::size_t frame = 0; frame < 3 * 8000; ++frame) {
        ASSERT_EQ(played[2 * frame], loop.channels[0][frame % 700]) << "frame " << frame;
        ASSERT_EQ(played[2 * frame + 1], loop.channels[1][frame % 700]) << "frame " << frame;
    }
    EXPECT_EQ(input.framesMissed(), 0u);
    EXPECT_EQ(input.stopReadingAhead(), std::nullopt);
}

// A loop at another rate than it plays at is converted as one signal: a tone of whole periods
// goes on smoothly across the loop's end, with no step where the loop starts again.
TEST(LoopedInput, aLoopConvertedToAnotherRateGoesOnSmoothlyAcrossItsEnd)
{
    constexpr double fromRate = 8000;
    constexpr double toRate = 44100;
    constexpr double frequency = 80; // 8 periods in the loop's 800 frames
    AudioFile loop{0, fromRate, {std::vector<float>(800)}};
    for (std::size_t frame = 0; frame < 800; ++frame) {
        loop.channels[0][frame] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * static_cast<double>(frame) / fromRate));
    }
    LoopedInput input(std::make_unique<AudioInMemory>(loop), toRate);
    input.startReadingAhead();

    const std::vector<float> played = takeAsItComes(input, static_cast<std::size_t>(2.5 * toRate), 256);

    // Once the tone has set in after the converter's delay (its first period rings, as any start
    // from silence does), no step is larger than the tone's steepest.
    const auto onset = static_cast<std::size_t>(std::ranges::find_if(played, [](float sample) { return sample != 0.0f; }) - played.begin());
    ASSERT_LT(onset, static_cast<std::size_t>(0.1 * toRate));
    const float steepest = 0.5f * static_cast<float>(2 * std::numbers::pi * frequency / toRate);
    float largestStep = 0;
    float peak = 0;
    for (std::size_t frame = onset + static_cast<std::size_t>(toRate / frequency); frame < played.size(); ++frame) {
        largestStep = std::max(largestStep, std::fabs(played[frame] - played[frame - 1]));
        peak = std::max(peak, std::fabs(played[frame]));
    }
    EXPECT_LT(largestStep, 1.05f * steepest);
    EXPECT_NEAR(peak, 0.5f, 0.02f);
    EXPECT_EQ(input.framesMissed(), 0u);
}

// Frames the reader has not supplied play as silence and are counted; starting again gives the
// loop from its start with a full ring.
TEST(LoopedInput, framesNotReadInTimeAreSilenceAndCountedAndARestartBeginsAgain)
{
    const AudioFile loop = ramp(1, 700, 8000);
    LoopedInput input(std::make_unique<AudioInMemory>(loop), 8000);
    const std::size_t ring = input.framesReady();
    ASSERT_GE(ring, 8000u) << "a second read ahead";

    std::vector<float> taken(ring + 100, -1.0f);
    float* const channels[] = {taken.data()};
    input.take(channels, taken.size());
    EXPECT_EQ(taken[ring - 1], loop.channels[0][(ring - 1) % 700]);
    EXPECT_EQ(taken[ring], 0.0f);
    EXPECT_EQ(taken.back(), 0.0f);
    EXPECT_EQ(input.framesMissed(), 100u);

    input.restart();
    EXPECT_EQ(input.framesReady(), ring);
    EXPECT_EQ(input.framesMissed(), 0u);
    input.take(channels, 10);
    EXPECT_EQ(taken[0], loop.channels[0][0]);
    EXPECT_EQ(taken[9], loop.channels[0][9]);
}

#include "zentrope-host/LoopedInput.h"
#include "zentrope-host/tests/RecordingUnit.h"
#include "zentrope-host/tests/support/TestSignals.h"
#include "testing/PollUntil.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <numbers>
#include <vector>

using namespace Zentrope;

namespace {

// Takes the frames from the input in the blocks a render thread takes them in, each once the
// reader has supplied it (the test is faster than real time); interleaved. Fails the test when the
// reader falls behind by seconds, and leaves the rest silent.
std::vector<float> takeAsItComes(LoopedInput& input, std::size_t frames, std::size_t blockFrames)
{
    const std::size_t channels = input.channelCount();
    std::vector<float> taken(frames * channels);
    std::vector<std::vector<float>> block(channels, std::vector<float>(blockFrames));
    const std::vector<float*> blockChannels = channelPointers(block);
    for (std::size_t start = 0; start < frames; start += blockFrames) {
        const std::size_t count = std::min(blockFrames, frames - start);
        if (!Testing::pollUntil([&] { return input.framesReady() >= count; }, 30)) {
            ADD_FAILURE() << "the reader fell behind";
            break;
        }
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

// What a loop converted to another rate sounded like: its tone, and the frames where its marker
// passed the loop's start.
struct ConvertedLoop {
    double largestStep = 0;   // the largest error in predicting a sample of the tone from the two before it
    double centsOff = 0;      // the tone's pitch against the one it has at its own rate
    std::vector<double> passes; // output frames between the marker's starts
};

// The tone is channel 0, the marker channel 1: a sine of one period a pass, which rises through
// zero where each pass starts. Measured from `settled` on, past the converter's start.
ConvertedLoop measureConvertedLoop(const std::vector<float>& played, double frequency, double rate, std::size_t settled)
{
    ConvertedLoop measured;
    const std::size_t frames = played.size() / 2;
    const double step = 2 * std::numbers::pi * frequency / rate;
    const auto tone = [&](std::size_t frame) { return static_cast<double>(played[2 * frame]); };
    for (std::size_t frame = settled; frame < frames; ++frame) {
        const double predicted = 2 * std::cos(step) * tone(frame - 1) - tone(frame - 2);
        measured.largestStep = std::max(measured.largestStep, std::fabs(tone(frame) - predicted));
    }
    // The tone's phase over a Hann window every tenth of a second, unwrapped: its slope is the
    // pitch's error.
    const auto window = static_cast<std::size_t>(0.05 * rate);
    const auto phaseAt = [&](std::size_t first) {
        double inPhase = 0;
        double quadrature = 0;
        for (std::size_t frame = first; frame < first + window; ++frame) {
            const double weight = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(frame - first) / static_cast<double>(window));
            inPhase += weight * tone(frame) * std::cos(step * static_cast<double>(frame));
            quadrature += weight * tone(frame) * std::sin(step * static_cast<double>(frame));
        }
        return std::atan2(inPhase, quadrature);
    };
    const auto hop = static_cast<std::size_t>(0.1 * rate);
    double drift = 0;
    double previous = phaseAt(settled);
    std::size_t last = settled;
    for (std::size_t first = settled + hop; first + window <= frames; first += hop) {
        const double phase = phaseAt(first);
        drift += std::remainder(phase - previous, 2 * std::numbers::pi);
        previous = phase;
        last = first;
    }
    measured.centsOff = 1200 * std::log2((step + drift / static_cast<double>(last - settled)) / step);
    std::optional<double> start;
    for (std::size_t frame = settled; frame < frames; ++frame) {
        const double before = played[2 * frame - 1];
        const double after = played[2 * frame + 1];
        if (before < 0 && after >= 0) {
            const double crossing = static_cast<double>(frame - 1) + before / (before - after);
            if (start) {
                measured.passes.push_back(crossing - *start);
            }
            start = crossing;
        }
    }
    return measured;
}

struct RateCase {
    double fromRate;
    double toRate;
};

void PrintTo(const RateCase& rates, std::ostream* out)
{
    *out << rates.fromRate << " Hz to " << rates.toRate << " Hz";
}

class LoopAtAnotherRate : public testing::TestWithParam<RateCase> {};

// The fault of chunks put into SDL's stream: it lost a frame every few thousand, a step in the
// sound each time, the pitch sharp and each pass short. A tone at -10 dBFS converted through many
// chunks and several passes of a loop goes on with no step larger than the converter's own noise,
// at its pitch, and each pass lasts the frames the ratio of the rates gives.
TEST_P(LoopAtAnotherRate, playsEveryFrameAtItsPitchWithNoStep)
{
    const auto [fromRate, toRate] = GetParam();
    // Half a second and a frame, so that a pass is no whole number of frames at the other rate.
    const auto loopFrames = static_cast<std::size_t>(0.5 * fromRate) + 1;
    const double frequency = 500 * fromRate / static_cast<double>(loopFrames); // 500 periods a pass
    AudioFile loop{0, fromRate, {std::vector<float>(loopFrames), std::vector<float>(loopFrames)}};
    for (std::size_t frame = 0; frame < loopFrames; ++frame) {
        const double position = static_cast<double>(frame) / static_cast<double>(loopFrames);
        loop.channels[0][frame] = 0.316f * static_cast<float>(std::sin(2 * std::numbers::pi * 500 * position));
        loop.channels[1][frame] = 0.316f * static_cast<float>(std::sin(2 * std::numbers::pi * position));
    }
    LoopedInput input(std::make_unique<AudioInMemory>(loop), toRate);
    input.startReadingAhead();

    const std::vector<float> played = takeAsItComes(input, static_cast<std::size_t>(2.6 * toRate), 256);
    const ConvertedLoop measured = measureConvertedLoop(played, frequency, toRate, static_cast<std::size_t>(0.05 * toRate));

    // The converter's noise makes steps of about 6e-7 (-125 dB), and lost frames ones of 0.006 to 0.03.
    EXPECT_LT(measured.largestStep, 1e-4);
    EXPECT_LT(std::fabs(measured.centsOff), 1e-3);
    const double passFrames = static_cast<double>(loopFrames) * toRate / fromRate;
    ASSERT_EQ(measured.passes.size(), 4u);
    double sum = 0;
    for (const double pass : measured.passes) {
        EXPECT_NEAR(pass, passFrames, 0.1);
        sum += pass;
    }
    EXPECT_NEAR(sum / 4, passFrames, 0.02);
    EXPECT_EQ(input.framesMissed(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rates, LoopAtAnotherRate,
                         testing::Values(RateCase{44100, 48000}, RateCase{48000, 44100}, RateCase{96000, 44100},
                                         RateCase{44100, 96000}, RateCase{220500, 192000}),
                         [](const testing::TestParamInfo<RateCase>& info) {
                             return "from" + std::to_string(static_cast<int>(info.param.fromRate)) + "to"
                                    + std::to_string(static_cast<int>(info.param.toRate));
                         });

// The fault of a file cut short while it played: the reader stopped, the loop went silent, the
// silence was counted as input come late, and nothing was said until the end. It is said when it
// happens, in one line, and the loop goes on with what is left.
TEST(LoopedInput, aFileCutShortAsItPlaysIsSaidOnceAndWhatIsLeftLoops)
{
    const Testing::TemporaryFolder folder;
    AudioFile file{SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, {std::vector<float>(24000)}};
    for (std::size_t frame = 0; frame < 24000; ++frame) {
        file.channels[0][frame] = static_cast<float>(frame) / 32768;
    }
    writeAudioFile(folder / "take.wav", file);
    std::vector<std::string> reports;
    LoopedInput input(std::make_unique<AudioFileReader>(folder / "take.wav"), 8000,
                      [&](const std::string& line) { reports.push_back(line); });
    // 1.5 s are left of the 3; the ring holds the first second.
    std::filesystem::resize_file(folder / "take.wav", std::filesystem::file_size(folder / "take.wav") - 2 * 12000);
    input.startReadingAhead();

    const std::vector<float> played = takeAsItComes(input, 40000, 256);

    EXPECT_EQ(input.stopReadingAhead(), std::nullopt);
    for (std::size_t frame = 0; frame < played.size(); ++frame) {
        ASSERT_EQ(played[frame], file.channels[0][frame % 12000]) << "frame " << frame;
    }
    EXPECT_EQ(reports, std::vector<std::string>{(folder / "take.wav").string() + " ended at 1.50 s: it changed after it was opened"});
    EXPECT_EQ(input.framesMissed(), 0u);
}

// A file that loses all its audio as it plays stops the reader: the loop goes silent, and the
// silence is not counted as input that came late.
TEST(LoopedInput, aFileThatCanNoLongerBeReadAtAllLeavesSilenceNotLateInput)
{
    const Testing::TemporaryFolder folder;
    writeAudioFile(folder / "take.wav", sineTone(110, 0.5f, 3, 8000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    std::atomic<int> reports = 0;
    LoopedInput input(std::make_unique<AudioFileReader>(folder / "take.wav"), 8000, [&](const std::string&) { ++reports; });
    std::filesystem::resize_file(folder / "take.wav", std::filesystem::file_size(folder / "take.wav") - 2 * 24000);
    input.startReadingAhead();

    std::vector<float> taken(input.framesReady());
    float* const channels[] = {taken.data()};
    input.take(channels, taken.size());
    ASSERT_TRUE(Testing::pollUntil([&] { return reports == 1; }, 30)) << "the reader found the file cut short";
    // The reader gives up within the same fill, before it looks whether to stop.
    EXPECT_EQ(input.stopReadingAhead(), "the input holds no audio");
    // What it read before then, and silence.
    const std::size_t left = input.framesReady();
    input.take(channels, taken.size());
    EXPECT_EQ(taken[left], 0.0f);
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

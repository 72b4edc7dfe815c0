/*
 * Checks the generated demo phrase: its rate, channel count, length and peak level, and that its
 * loudness drops in a rest and at the tail, judged by the RMS of the first channel over spans of
 * seconds.
 */
#include "zentrope-host/DemoPhrase.h"
#include "zentrope-host/SignalLevels.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zentrope;

namespace {

// The RMS of one channel over [from, to) seconds.
double rmsBetween(const AudioFile& audio, double from, double to)
{
    // Seconds become frame indices by truncation: at 44100 Hz, 0.05 to 0.25 s gives frames 2205 to
    // 11025.
    const auto first = static_cast<std::size_t>(from * audio.sampleRate);
    const auto last = static_cast<std::size_t>(to * audio.sampleRate);
    double sum = 0;
    for (std::size_t index = first; index < last; ++index) {
        sum += audio.channels[0][index] * audio.channels[0][index];
    }
    // Spans must cover at least one frame, or this divides by zero.
    return std::sqrt(sum / static_cast<double>(last - first));
}

} // namespace

TEST(DemoPhrase, isAStereoPhraseOfAFewSecondsPeakingNearMinusSixDecibels)
{
    const AudioFile demo = makeDemoPhrase();

    EXPECT_EQ(demo.sampleRate, 44100);
    ASSERT_EQ(demo.channels.size(), 2u);
    // 5.75 × 44100 is exactly 253575, so comparing against the double is exact.
    EXPECT_EQ(demo.frameCount(), 5.75 * 44100);
    EXPECT_NEAR(measureLevels(demo).peakDecibels, -6.0, 0.1);
}

TEST(DemoPhrase, hasRestsBetweenNotesAndDecaysToSilenceAtTheEnd)
{
    const AudioFile demo = makeDemoPhrase();

    const double note = rmsBetween(demo, 0.05, 0.25);
    EXPECT_GT(note, 0.05) << "the first note sounds";
    // A thirtieth of the note's RMS is about 29.5 dB below it.
    EXPECT_LT(rmsBetween(demo, 1.12, 1.24), note / 30) << "the rest after the third note";
    EXPECT_LT(rmsBetween(demo, 5.0, 5.75), 1e-4) << "the tail rings out";
}

#include "ZentropeExtension/Kernel/PitchDetector.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <random>
#include <string>

namespace {

constexpr float previous = 220.0f;

using Signal = std::function<float(std::size_t index, double sampleRate)>;

Signal sine(double frequency)
{
    return [frequency](std::size_t i, double sampleRate) {
        return 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate));
    };
}

// Runs the detector on 2048 samples of a signal, stored in the ring from `writeIndex` on.
float detect(const Signal& signal, double sampleRate, std::int32_t writeIndex = 0)
{
    std::array<float, pitchRingSize> ring{};
    for (std::size_t i = 0; i < pitchRingSize; ++i)
        ring[(static_cast<std::size_t>(writeIndex) + i) % pitchRingSize] = signal(i, sampleRate);
    std::array<float, pitchAnalysisSize> analysis{};
    return detectPitch(ring, writeIndex, sampleRate, previous, analysis);
}

struct DetectorCase {
    std::string name;
    Signal signal;
    double sampleRate;
    float expected;
};

void PrintTo(const DetectorCase& row, std::ostream* out)
{
    *out << row.name;
}

class PitchDetectorReads : public testing::TestWithParam<DetectorCase> {};

TEST_P(PitchDetectorReads, theFrequencyTheNearestWholeLagGivesOrKeepsThePreviousOne)
{
    const DetectorCase& row = GetParam();
    EXPECT_FLOAT_EQ(detect(row.signal, row.sampleRate), row.expected);
}

Signal whiteNoise()
{
    auto samples = std::make_shared<std::array<float, pitchRingSize>>();
    std::mt19937 generator(1234);
    std::uniform_real_distribution<float> uniform(-0.5f, 0.5f);
    for (float& s : *samples)
        s = uniform(generator);
    return [samples](std::size_t i, double) { return (*samples)[i]; };
}

INSTANTIATE_TEST_SUITE_P(
    Signals, PitchDetectorReads,
    testing::Values(
        DetectorCase{"sine200At44k1ReadsLag110", sine(200.0), 44100.0, 22050.0f / 110.0f},
        DetectorCase{"sine200At48kReadsLag120", sine(200.0), 48000.0, 200.0f},
        DetectorCase{"sine440At44k1ReadsLag50", sine(440.0), 44100.0, 441.0f},
        DetectorCase{"sine300At96kReadsLag160", sine(300.0), 96000.0, 300.0f},
        DetectorCase{"silenceKeepsThePrevious", [](std::size_t, double) { return 0.0f; }, 44100.0, previous},
        DetectorCase{"dcAloneReadsAsSilence", [](std::size_t, double) { return 0.5f; }, 44100.0, previous},
        DetectorCase{"whiteNoiseKeepsThePrevious", whiteNoise(), 44100.0, previous},
        DetectorCase{"sine1100KeepsThePrevious", sine(1100.0), 44100.0, previous},
        DetectorCase{"sine2000KeepsThePrevious", sine(2000.0), 44100.0, previous},
        DetectorCase{"sine40BelowTheRangeKeepsThePrevious", sine(40.0), 44100.0, previous},
        DetectorCase{"sine60At48kPeaksOnTheShortestLagAndKeepsThePrevious", sine(60.0), 48000.0, previous},
        DetectorCase{"sine100At96kPeaksOnTheShortestLagAndKeepsThePrevious", sine(100.0), 96000.0, previous}),
    [](const testing::TestParamInfo<DetectorCase>& info) { return info.param.name; });

TEST(PitchDetector, readsARingThatWrapsMidBufferAsTheStraightOne)
{
    for (const double frequency : {200.0, 330.0, 440.0}) {
        SCOPED_TRACE(frequency);
        const float straight = detect(sine(frequency), 44100.0, 0);
        EXPECT_NE(straight, previous);
        EXPECT_EQ(detect(sine(frequency), 44100.0, 701), straight);
        EXPECT_EQ(detect(sine(frequency), 44100.0, 2047), straight);
    }
}

TEST(PitchDetector, keepsThePreviousFrequencyAtRatesWithNoLagsToSearch)
{
    std::array<float, pitchRingSize> ring{};
    for (std::size_t i = 0; i < pitchRingSize; ++i)
        ring[i] = sine(200.0)(i, 44100.0);
    std::array<float, pitchAnalysisSize> analysis{};
    for (const double sampleRate : {0.0, -44100.0, std::nan(""), 1e300})
        EXPECT_EQ(detectPitch(ring, 0, sampleRate, previous, analysis), previous) << sampleRate;
}

} // namespace

#include "ZentropeExtension/Kernel/PitchDetector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <random>
#include <string>

using namespace Zentrope;

namespace {

constexpr float previous = 220.0f;

using Signal = std::function<float(std::size_t index, double sampleRate)>;

Signal sine(double frequency)
{
    return [frequency](std::size_t i, double sampleRate) {
        return 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate));
    };
}

// Runs the detector on a ring's worth of a signal at its rate, stored from `writeIndex` on.
float detect(const Signal& signal, double sampleRate, std::size_t writeIndex = 0)
{
    std::vector<float> ring(pitchRingSize(sampleRate));
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[(writeIndex + i) % ring.size()] = signal(i, sampleRate);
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
    auto samples = std::make_shared<std::array<float, 2048>>();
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
        DetectorCase{"sine300At96kReadsLag80", sine(300.0), 96000.0, 300.0f},
        DetectorCase{"silenceKeepsThePrevious", [](std::size_t, double) { return 0.0f; }, 44100.0, previous},
        DetectorCase{"dcAloneReadsAsSilence", [](std::size_t, double) { return 0.5f; }, 44100.0, previous},
        DetectorCase{"whiteNoiseKeepsThePrevious", whiteNoise(), 44100.0, previous},
        DetectorCase{"sine1005JustAboveTheRangeKeepsThePrevious", sine(1005.0), 44100.0, previous},
        DetectorCase{"sine1100KeepsThePrevious", sine(1100.0), 44100.0, previous},
        DetectorCase{"sine2000KeepsThePrevious", sine(2000.0), 44100.0, previous},
        DetectorCase{"sine40BelowTheRangeKeepsThePrevious", sine(40.0), 44100.0, previous},
        DetectorCase{"sine49JustBelowTheRangeKeepsThePrevious", sine(49.0), 44100.0, previous}),
    [](const testing::TestParamInfo<DetectorCase>& info) { return info.param.name; });

// The best normalised correlation that the detector can find at 44.1 kHz, over every lag it may
// search: the ring decimated by two, its mean removed.
double bestCorrelationAt44k1(const std::vector<float>& ring)
{
    std::vector<double> analysis(pitchAnalysisSize);
    for (std::size_t i = 0; i < analysis.size(); ++i)
        analysis[i] = (ring[2 * i] + ring[2 * i + 1]) * 0.5;
    double mean = 0.0;
    for (const double sample : analysis)
        mean += sample / static_cast<double>(analysis.size());
    double energy = 0.0;
    for (double& sample : analysis) {
        sample -= mean;
        energy += sample * sample;
    }
    double best = -1.0;
    for (std::size_t lag = 22; lag <= 441; ++lag) {
        double sum = 0.0;
        for (std::size_t k = 0; k + lag < analysis.size(); ++k)
            sum += analysis[k] * analysis[k + lag];
        best = std::max(best, sum / energy);
    }
    return best;
}

// A 200 Hz tone in noise that brings its correlation just under and just over 0.3: the detector
// trusts it only from 0.3 on.
TEST(PitchDetector, takesANewFrequencyOnlyFromACorrelationOf0point3)
{
    const struct {
        float noise;
        double lowestCorrelation;
        double highestCorrelation;
        float expected;
    } rows[] = {{0.8f, 0.28, 0.3, previous}, {0.75f, 0.3, 0.33, 22050.0f / 110.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.noise);
        std::mt19937 generator(5);
        std::normal_distribution<float> gaussian(0.0f, row.noise);
        std::vector<float> ring(pitchRingSize(44100.0));
        for (std::size_t i = 0; i < ring.size(); ++i)
            ring[i] = sine(200.0)(i, 44100.0) + gaussian(generator);
        const double correlation = bestCorrelationAt44k1(ring);
        ASSERT_GT(correlation, row.lowestCorrelation);
        ASSERT_LT(correlation, row.highestCorrelation);
        std::array<float, pitchAnalysisSize> analysis{};
        EXPECT_EQ(detectPitch(ring, 0, 44100.0, previous, analysis), row.expected);
    }
}

// A low sine correlates most at the shortest lags, in the lobe around lag 0, which is no period:
// it reads at its own peak.
TEST(PitchDetector, readsALowSineByItsPeakNotByTheLobeAroundLag0)
{
    for (const double sampleRate : {44100.0, 48000.0, 96000.0}) {
        for (const double frequency : {55.0, 60.0, 70.0, 100.0}) {
            const float reading = detect(sine(frequency), sampleRate);
            EXPECT_NEAR(1200.0 * std::log2(reading / frequency), 0.0, 50.0)
                << frequency << " Hz at " << sampleRate << " Hz read as " << reading << " Hz";
        }
    }
}

// A naive sawtooth of 0.5 peak, as a phase accumulator makes it: every harmonic, aliased.
std::vector<float> sawtooth(double frequency, double sampleRate, std::size_t frames)
{
    std::vector<float> samples(frames);
    double phase = 0.0;
    for (float& sample : samples) {
        sample = static_cast<float>(phase - 0.5);
        phase += frequency / sampleRate;
        phase -= std::floor(phase);
    }
    return samples;
}

// A string plucked a fifth of its length from one end, from its first sample (Karplus-Strong): the
// string's triangle of displacement circulates through a delay line of one period with the
// averaging loop filter, and an all-pass for the period's fraction of a sample.
std::vector<float> pluck(double frequency, double sampleRate, std::size_t frames)
{
    constexpr double pluckedAt = 0.2;
    const double period = sampleRate / frequency;
    const auto length = static_cast<std::size_t>(std::floor(period - 0.6));
    const double fraction = period - 0.5 - static_cast<double>(length);
    const double allPass = (1.0 - fraction) / (1.0 + fraction);
    std::vector<double> line(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(length);
        line[i] = (x < pluckedAt ? x / pluckedAt : (1.0 - x) / (1.0 - pluckedAt)) - 0.5;
    }
    std::vector<float> samples(frames);
    double last = 0.0;
    double allPassIn = 0.0;
    double allPassOut = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        double& delayed = line[i % length];
        samples[i] = static_cast<float>(delayed);
        const double averaged = 0.5 * (delayed + last);
        last = delayed;
        allPassOut = allPass * averaged + allPassIn - allPass * allPassOut;
        allPassIn = averaged;
        delayed = 0.998 * allPassOut;
    }
    return samples;
}

enum class Instrument { sawtooth, pluck };

struct NoteTableCase {
    Instrument instrument;
    double sampleRate;
};

void PrintTo(const NoteTableCase& row, std::ostream* out)
{
    *out << (row.instrument == Instrument::sawtooth ? "sawtooth" : "pluck") << " at " << row.sampleRate << " Hz";
}

class PitchDetectorTracks : public testing::TestWithParam<NoteTableCase> {};

// Every note from E2 to B5, from its start and a ring's worth later, reads within 50 cents: not
// an octave or more low, as a multiple of its period would.
TEST_P(PitchDetectorTracks, everyNoteFromE2ToB5Within50Cents)
{
    const auto [instrument, sampleRate] = GetParam();
    const std::size_t ringSize = pitchRingSize(sampleRate);
    for (int note = 40; note <= 83; ++note) {
        const double frequency = 440.0 * std::exp2((note - 69) / 12.0);
        const std::vector<float> signal = instrument == Instrument::sawtooth
                                              ? sawtooth(frequency, sampleRate, 2 * ringSize)
                                              : pluck(frequency, sampleRate, 2 * ringSize);
        for (const std::size_t from : {std::size_t{0}, ringSize}) {
            const std::vector<float> ring(signal.begin() + static_cast<std::ptrdiff_t>(from),
                                          signal.begin() + static_cast<std::ptrdiff_t>(from + ringSize));
            std::array<float, pitchAnalysisSize> analysis{};
            const float reading = detectPitch(ring, 0, sampleRate, previous, analysis);
            EXPECT_NEAR(1200.0 * std::log2(reading / frequency), 0.0, 50.0)
                << "MIDI note " << note << " (" << frequency << " Hz) from sample " << from << " read as " << reading << " Hz";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Notes, PitchDetectorTracks,
    testing::Values(NoteTableCase{Instrument::sawtooth, 44100.0}, NoteTableCase{Instrument::sawtooth, 48000.0},
                    NoteTableCase{Instrument::sawtooth, 96000.0}, NoteTableCase{Instrument::pluck, 44100.0},
                    NoteTableCase{Instrument::pluck, 48000.0}, NoteTableCase{Instrument::pluck, 96000.0}),
    [](const testing::TestParamInfo<NoteTableCase>& info) {
        return std::string(info.param.instrument == Instrument::sawtooth ? "sawtooth" : "pluck") + "At"
               + std::to_string(static_cast<int>(info.param.sampleRate));
    });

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

TEST(PitchDetector, keepsThePreviousFrequencyAtRatesWithNoLagsToSearchAndForARingOfTheWrongSize)
{
    std::vector<float> ring(pitchRingSize(44100.0));
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[i] = sine(200.0)(i, 44100.0);
    std::array<float, pitchAnalysisSize> analysis{};
    for (const double sampleRate : {0.0, -44100.0, std::nan(""), 1e300, 96000.0})
        EXPECT_EQ(detectPitch(ring, 0, sampleRate, previous, analysis), previous) << sampleRate;
}

// Up to 48 kHz the detector halves the rate as it always has; above, it decimates further, so
// that it analyses about 46 ms at 22 to 24 kHz whatever the rate.
TEST(PitchDetector, decimatesToAnAnalysisRateOf24kHzOrBelowFrom48kHzOn)
{
    const std::pair<double, std::size_t> rows[] = {{22050.0, 2},  {32000.0, 2},  {44100.0, 2},  {48000.0, 2},
                                                   {88200.0, 4},  {96000.0, 4},  {176400.0, 8}, {192000.0, 8},
                                                   {384000.0, 16}, {1e300, 32}};
    for (const auto& [sampleRate, decimation] : rows) {
        EXPECT_EQ(pitchDecimation(sampleRate), decimation) << sampleRate;
        EXPECT_EQ(pitchRingSize(sampleRate), pitchAnalysisSize * decimation) << sampleRate;
    }
}

// Each rate above 48 kHz analyses what 44.1 or 48 kHz analyses, so a tone anywhere in the
// detector's range reads the same: one sine per semitone from 55 Hz, and 1000 Hz.
TEST(PitchDetector, readsASineAtHighRatesAsAt44k1Or48k)
{
    std::vector<double> frequencies;
    for (int note = 33; 440.0 * std::exp2((note - 69) / 12.0) < 1000.0; ++note)
        frequencies.push_back(440.0 * std::exp2((note - 69) / 12.0));
    frequencies.push_back(1000.0);
    const std::pair<double, double> ratesAndBases[] = {
        {88200.0, 44100.0}, {176400.0, 44100.0}, {96000.0, 48000.0}, {192000.0, 48000.0}};
    for (const auto& [sampleRate, baseRate] : ratesAndBases) {
        for (const double frequency : frequencies) {
            const float base = detect(sine(frequency), baseRate);
            const float reading = detect(sine(frequency), sampleRate);
            EXPECT_NEAR(1200.0 * std::log2(reading / base), 0.0, 10.0)
                << frequency << " Hz read as " << reading << " Hz at " << sampleRate << " Hz, as " << base << " Hz at "
                << baseRate << " Hz";
        }
    }
}

} // namespace

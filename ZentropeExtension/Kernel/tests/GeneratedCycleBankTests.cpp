/*
 * Checks the three shipped cycle banks (sawtooth, square, triangle), each loaded from its own file
 * into a CycleBankOscillator in SetUp with a fixed random state. The helpers take a frame's
 * Fourier bins straight from the bank's sample array, and they read a note's frames through the
 * note map's first/count range into frames(). The tests check frame counts, lengths and weights,
 * that high notes have no harmonics at or above Nyquist, that a note's frames share phase and
 * shape, and that rendering at 48 kHz gives an even tone at the asked pitch.
 */
#include "ZentropeExtension/Kernel/CycleBankOscillator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <set>

using namespace Zentrope;

namespace {

using Spectrum = std::vector<std::complex<double>>;

// Bin k of a frame's discrete Fourier transform, scaled by 1/length.
std::complex<double> binOf(const CycleBankOscillator& bank, const CycleFrame& frame, std::size_t k)
{
    const std::size_t length = frame.length;
    std::complex<double> bin;
    // Reducing k * i modulo length leaves the angle the same modulo 2π while keeping it under one
    // turn.
    for (std::size_t i = 0; i < length; ++i)
        bin += static_cast<double>(bank.samples()[frame.start + i])
            * std::polar(1.0, -2.0 * std::numbers::pi * static_cast<double>(k * i % length) / static_cast<double>(length));
    // Dividing by length makes bin 0 the frame's mean, and gives a cosine of amplitude A a
    // magnitude of A/2 at its bin.
    return bin / static_cast<double>(length);
}

// Bins 0 to length/2 of a frame's discrete Fourier transform.
Spectrum spectrumOf(const CycleBankOscillator& bank, const CycleFrame& frame)
{
    // For an even length the last bin is the Nyquist bin. For length 100 the bins are 0 to 50. For
    // length 101 the bins are also 0 to 50, and none of them is at Nyquist.
    Spectrum bins(frame.length / 2 + 1);
    for (std::size_t k = 0; k < bins.size(); ++k)
        bins[k] = binOf(bank, frame, k);
    return bins;
}

std::uint32_t periodInSamples(int note)
{
    // Rounds 44100 Hz over the note's equal-tempered frequency. Note 69 gives 44100 / 440 = 100.2,
    // so 100. Note 127 (about 12544 Hz) gives 3.52, so 4. Results below 4 are raised to 4.
    return std::max(4u, static_cast<std::uint32_t>(std::lround(44100.0 / (440.0 * std::exp2((note - 69) / 12.0)))));
}

// The suite's parameter: the bank file's base name and the expected ratio of harmonic k to the
// fundamental.
struct Shipped {
    const char* name;
    // The relative amplitude of harmonic k in the plain waveform.
    std::function<double(int)> harmonic;
};

// Lets gtest print a parameter as its bank name.
void PrintTo(const Shipped& bank, std::ostream* out) { *out << bank.name; }

class GeneratedCycleBank : public testing::TestWithParam<Shipped> {
protected:
    void SetUp() override
    {
        // Loads "<dir>/<name>.bin". An assertion failing here ends the test before its body runs.
        ASSERT_TRUE(bank.loadFile(std::string(ZENTROPE_CYCLE_BANK_DIR "/") + GetParam().name + ".bin"));
        bank.setRandomState(31337);
    }

    // The frames of a note, which the note map must list as its own.
    std::vector<CycleFrame> framesOf(int note) const
    {
        // The note map is indexed by MIDI note, so note must be 0 to 127.
        const NoteFrameRange range = bank.noteMap()[static_cast<std::size_t>(note)];
        return {bank.frames().begin() + range.first, bank.frames().begin() + range.first + range.count};
    }

    // The frame a note plays most often.
    CycleFrame heaviestFrameOf(int note) const
    {
        const auto frames = framesOf(note);
        // The weights within a note are distinct, which the first test checks, so the maximum is
        // unique.
        return *std::max_element(frames.begin(), frames.end(), [](const CycleFrame& a, const CycleFrame& b) { return a.weight < b.weight; });
    }

    CycleBankOscillator bank;
};

TEST_P(GeneratedCycleBank, holdsSeveralWeightedOnePeriodFramesForEveryNote)
{
    EXPECT_EQ(bank.fileRate(), 44100.0);
    for (int note = 0; note < 128; ++note) {
        SCOPED_TRACE(testing::Message() << "note " << note);
        const auto frames = framesOf(note);
        ASSERT_GE(frames.size(), 3u);
        std::set<float> weights;
        for (const CycleFrame& frame : frames) {
            EXPECT_EQ(frame.note, note);
            EXPECT_EQ(frame.length, periodInSamples(note));
            weights.insert(frame.weight);
        }
        // The set drops duplicates, so equal sizes mean no two frames of a note share a weight.
        EXPECT_EQ(weights.size(), frames.size());
    }
    const auto& samples = bank.samples();
    // Takes the largest absolute sample in the whole bank, which must lie in (0.5, 1].
    const float peak = std::fabs(*std::max_element(samples.begin(), samples.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
}

// A naively sampled waveform would fold its harmonics above half the file rate back onto the
// ones below, bending the plain waveform's amplitudes and filling the Nyquist bin.
TEST_P(GeneratedCycleBank, framesHoldNoHarmonicAtOrAboveHalfTheFileRate)
{
    for (int note = 60; note < 128; ++note) {
        SCOPED_TRACE(testing::Message() << "note " << note);
        for (const CycleFrame& frame : framesOf(note)) {
            const Spectrum bins = spectrumOf(bank, frame);
            const double fundamental = std::abs(bins[1]);
            // The DC bin and, for even lengths only, the Nyquist bin must sit below 1e-5 of the
            // fundamental.
            EXPECT_LT(std::abs(bins[0]), 1e-5 * fundamental);
            if (frame.length % 2 == 0) {
                EXPECT_LT(std::abs(bins.back()), 1e-5 * fundamental);
            }
        }
        const CycleFrame plain = heaviestFrameOf(note);
        const Spectrum bins = spectrumOf(bank, plain);
        // Stops strictly below Nyquist. For length 100, k runs from 2 to 49, and for sawtooth bin
        // 3 over bin 1 must be 1/3 within 1e-4.
        for (std::size_t k = 2; 2 * k < plain.length; ++k)
            EXPECT_NEAR(std::abs(bins[k]) / std::abs(bins[1]), GetParam().harmonic(static_cast<int>(k)), 1e-4) << "harmonic " << k;
    }
}

TEST_P(GeneratedCycleBank, framesOfANoteStartInPhaseAndDifferOnlySlightly)
{
    for (int note = 0; note < 128; note += 3) {
        SCOPED_TRACE(testing::Message() << "note " << note);
        const auto frames = framesOf(note);
        // The first frame's fundamental phase is the reference, and every frame must match it
        // within 1e-4 rad.
        const double phase = std::arg(binOf(bank, frames[0], 1));
        for (const CycleFrame& frame : frames)
            EXPECT_NEAR(std::arg(binOf(bank, frame, 1)), phase, 1e-4);

        // Any two frames stay alike enough that crossfading them never cancels, yet where the
        // period leaves room for overtones the frames are not all the same.
        double leastAlike = 1.0;
        for (const CycleFrame& a : frames)
            for (const CycleFrame& b : frames) {
                double ab = 0, aa = 0, bb = 0;
                for (std::uint32_t i = 0; i < a.length; ++i) {
                    const double x = bank.samples()[a.start + i];
                    const double y = bank.samples()[b.start + i];
                    ab += x * y;
                    aa += x * x;
                    bb += y * y;
                }
                // Normalised correlation of each ordered pair, self-pairs included (which give 1).
                // leastAlike can therefore only fall from 1.
                leastAlike = std::min(leastAlike, ab / std::sqrt(aa * bb));
            }
        EXPECT_GT(leastAlike, 0.95);
        // Only frames of 12 or more samples must differ at all. Shorter ones may be identical.
        if (frames[0].length >= 12) {
            EXPECT_LT(leastAlike, 0.99999);
        }
    }
}

TEST_P(GeneratedCycleBank, playsAnEvenToneAtTheAskedPitch)
{
    bank.setOutputRate(48000);
    // 48000 samples at 48 kHz is one second, so 440 rising zero crossings are expected, give or
    // take one.
    std::vector<float> out(48000);
    for (float& sample : out)
        sample = bank.render(69, 440);

    int risingCrossings = 0;
    for (std::size_t n = 1; n < out.size(); ++n)
        risingCrossings += out[n - 1] < 0 && out[n] >= 0 ? 1 : 0;
    EXPECT_NEAR(risingCrossings, 440, 1);

    // Every period is as loud as the tone as a whole: no crossfade cancels.
    const auto rms = [&](std::size_t from, std::size_t count) {
        double sum = 0;
        for (std::size_t n = from; n < from + count; ++n)
            sum += static_cast<double>(out[n]) * out[n];
        return std::sqrt(sum / static_cast<double>(count));
    };
    const double overall = rms(0, out.size());
    // Integer division gives 109 samples, so the loop checks 440 consecutive chunks. Each chunk's
    // RMS must be within 10% of the whole second's.
    const std::size_t period = 48000 / 440;
    for (std::size_t from = 0; from + period <= out.size(); from += period)
        ASSERT_NEAR(rms(from, period), overall, 0.1 * overall) << "period from sample " << from;
}

// Sawtooth has 1/k at every harmonic, square 1/k at odd k only, and triangle 1/k² at odd k only.
// Magnitudes are compared, so the triangle's alternating signs do not matter.
const Shipped shippedBanks[]{
    {"sawtooth", [](int k) { return 1.0 / k; }},
    {"square", [](int k) { return k % 2 == 1 ? 1.0 / k : 0.0; }},
    {"triangle", [](int k) { return k % 2 == 1 ? 1.0 / (k * k) : 0.0; }},
};
// Names each instance by its bank, e.g. Shipped/GeneratedCycleBank.….
INSTANTIATE_TEST_SUITE_P(Shipped, GeneratedCycleBank, testing::ValuesIn(shippedBanks),
                         [](const testing::TestParamInfo<Shipped>& info) { return info.param.name; });

} // namespace

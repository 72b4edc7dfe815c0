/*
 * Checks DSPKernel::setParameter on freshly constructed kernels: how each address stores its value
 * in the internal mirror and in sharedState.paramValues, what the value drives (smoother targets,
 * glide times, pending waveform and distortion requests), when it sets a dirty bit, and which
 * inputs it ignores or clamps. The parameterized suite runs one row per case and also checks that
 * every other address keeps its construction value; the plain tests cover rejected input, clamping
 * and dirty-bit accumulation. The mirror holds the converted value, while paramValues holds the
 * value as received after clamping.
 */
#include "ZentropeExtension/Kernel/DSPKernel.h"
#include "ZentropeExtension/Kernel/tests/support/KernelInternals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

using namespace Zentrope;

namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
// Mirror values of a fresh kernel, indexed by parameter address 0 to 15; the shared paramValues,
// by contrast, start at 0 for all addresses.
constexpr std::array<float, 16> constructionValues{0, 0, 0, 10, 0, 0, 0, 10, -3, -3, 0, 0, 0.01f, 1, 0, 0};

// Reads the smoother's atomic target, which is where setParameter writes a new level.
float levelTarget(const ParameterSmoother& smoother)
{
    return smoother.target.load();
}

// One row of the parameterized suite: the address and value passed to setParameter, whether the
// call is marked dirty, the mirror entry expected afterwards and an optional check of other
// effects, null when the value drives nothing beyond the mirror.
struct ParameterCase {
    std::string name;
    std::uint64_t address;
    float value;
    bool markDirty;
    float mirror;                                        // expected mirror entry
    std::function<void(const DSPKernel&)> checkEffects; // what else the value drives
};

// Lets gtest print a failing row by its name instead of its raw bytes.
void PrintTo(const ParameterCase& row, std::ostream* out)
{
    *out << row.name;
}

class SetParameter : public testing::TestWithParam<ParameterCase> {};

// Each row starts from a fresh kernel, so any change outside the set address shows up against
// constructionValues.
TEST_P(SetParameter, storesTheValueDrivesItsTargetsAndMarksItOnlyForHostEvents)
{
    const ParameterCase& row = GetParam();
    DSPKernel kernel;
    kernel.setParameter(row.address, row.value, row.markDirty);

    const auto index = static_cast<std::size_t>(row.address);
    // NaN never compares equal to itself, so rows expecting NaN are checked with std::isnan
    // instead of EXPECT_EQ.
    if (std::isnan(row.mirror)) {
        EXPECT_TRUE(std::isnan(internals(kernel).mirror[index].load()));
        EXPECT_TRUE(std::isnan(kernel.sharedState.paramValues[index].load()));
    } else {
        EXPECT_EQ(internals(kernel).mirror[index].load(), row.mirror);
        EXPECT_EQ(kernel.sharedState.paramValues[index].load(), row.value); // unconverted
    }
    // A call with markDirty sets exactly the address's bit; a call without it leaves the mask at
    // 0.
    EXPECT_EQ(kernel.sharedState.dirtyMask.load(), row.markDirty ? 1u << index : 0u);
    if (row.checkEffects)
        row.checkEffects(kernel);
    // Every other address must keep its construction mirror value and a zero shared value, so one
    // call touches one address only.
    for (std::size_t other = 0; other < parameterCount; ++other) {
        if (other == index)
            continue;
        EXPECT_EQ(internals(kernel).mirror[other].load(), constructionValues[other]) << other;
        EXPECT_EQ(kernel.sharedState.paramValues[other].load(), 0.0f) << other;
    }
}

// Builds a check that both pending waveform slots hold the given indexes, -1 meaning no request.
std::function<void(const DSPKernel&)> pendingWaveforms(std::int32_t one, std::int32_t two)
{
    return [=](const DSPKernel& kernel) {
        EXPECT_EQ(internals(kernel).pendingWaveformOne.load(), one);
        EXPECT_EQ(internals(kernel).pendingWaveformTwo.load(), two);
    };
}

// Builds a check of the pending distortion model: -1 for off, 0 or 1 for a model.
std::function<void(const DSPKernel&)> pendingModel(std::int32_t model)
{
    return [=](const DSPKernel& kernel) { EXPECT_EQ(internals(kernel).pendingDistortion.load(), model); };
}

// Builds a check that both channels of one oscillator got glide time ms within 0.005 and a
// coefficient matching it at the default 44.1 kHz rate, while the other oscillator keeps the 200
// ms a fresh kernel has.
std::function<void(const DSPKernel&)> glideTimes(std::size_t oscillator, float ms)
{
    return [=](const DSPKernel& kernel) {
        for (const ParameterSmoother& glide : internals(kernel).glides[oscillator]) {
            EXPECT_NEAR(glide.time(), ms, 0.005f);
            EXPECT_EQ(glide.coefficient(), ParameterSmoother::coefficientFor(44100.0, glide.time()));
        }
        for (const ParameterSmoother& untouched : internals(kernel).glides[1 - oscillator])
            EXPECT_EQ(untouched.time(), 200.0f);
    };
}

// Level rows expect 10^(dB/20) as target: -12 dB gives 0.25118864, -6 dB 0.50118723, -20 dB 0.1,
// whether or not the call is marked dirty. Glide 0 gives 1 ms and 100 gives 270.91 ms. Waveforms
// drop their fraction, 1.7 to 1. Distortion below 0.5 or NaN is off, from 0.5 to below 1.5 is
// model 0, from 1.5 model 1. perChannelPitch mirrors as 0 below 0.5 and 1 from it.
INSTANTIATE_TEST_SUITE_P(
    Addresses, SetParameter,
    testing::Values(
        ParameterCase{"oscillatorTwoLevelFromAHostEvent", DSPKernel::oscillatorTwoLevel, -12.0f, true, -12.0f,
                      [](const DSPKernel& k) { EXPECT_FLOAT_EQ(levelTarget(internals(k).levelTwoSmoother), 0.25118864f); }},
        ParameterCase{"oscillatorTwoLevelFromTheEditor", DSPKernel::oscillatorTwoLevel, -12.0f, false, -12.0f,
                      [](const DSPKernel& k) { EXPECT_FLOAT_EQ(levelTarget(internals(k).levelTwoSmoother), 0.25118864f); }},
        ParameterCase{"oscillatorOneLevel", DSPKernel::oscillatorOneLevel, -6.0f, true, -6.0f,
                      [](const DSPKernel& k) { EXPECT_FLOAT_EQ(levelTarget(internals(k).levelOneSmoother), 0.50118723f); }},
        ParameterCase{"dryLevel", DSPKernel::dryLevel, -20.0f, false, -20.0f,
                      [](const DSPKernel& k) { EXPECT_FLOAT_EQ(levelTarget(internals(k).drySmoother), 0.1f); }},
        ParameterCase{"glideOneAt0IsOneMillisecond", DSPKernel::oscillatorOneGlide, 0.0f, true, 0.0f, glideTimes(0, 1.0f)},
        ParameterCase{"glideOneAt100Is270Milliseconds", DSPKernel::oscillatorOneGlide, 100.0f, true, 100.0f, glideTimes(0, 270.91f)},
        ParameterCase{"glideTwoAt100Is270Milliseconds", DSPKernel::oscillatorTwoGlide, 100.0f, false, 100.0f, glideTimes(1, 270.91f)},
        ParameterCase{"waveformOneTruncates", DSPKernel::oscillatorOneWaveform, 1.7f, true, 1.7f, pendingWaveforms(1, -1)},
        ParameterCase{"waveformTwoTruncates", DSPKernel::oscillatorTwoWaveform, 1.9f, true, 1.9f, pendingWaveforms(-1, 1)},
        ParameterCase{"distortion049IsOff", DSPKernel::distortion, 0.49f, true, 0.49f, pendingModel(-1)},
        ParameterCase{"distortion05IsModelA", DSPKernel::distortion, 0.5f, true, 0.5f, pendingModel(0)},
        ParameterCase{"distortion149IsModelA", DSPKernel::distortion, 1.49f, true, 1.49f, pendingModel(0)},
        ParameterCase{"distortion15IsModelB", DSPKernel::distortion, 1.5f, true, 1.5f, pendingModel(1)},
        ParameterCase{"distortionNotANumberIsOff", DSPKernel::distortion, nan, true, nan, pendingModel(-1)},
        ParameterCase{"perChannelPitchBelowHalfIsOff", DSPKernel::perChannelPitch, 0.49f, true, 0.0f, nullptr},
        ParameterCase{"perChannelPitchFromHalfIsOn", DSPKernel::perChannelPitch, 0.5f, false, 1.0f, nullptr},
        ParameterCase{"octaveIsMirroredOnly", DSPKernel::oscillatorTwoOctave, 2.0f, true, 2.0f, pendingWaveforms(-1, -1)},
        ParameterCase{"centsAreMirroredOnly", DSPKernel::oscillatorOnePitch, -350.0f, true, -350.0f, nullptr},
        ParameterCase{"sensitivityIsMirroredOnly", DSPKernel::triggerSensitivity, 0.05f, true, 0.05f, nullptr},
        ParameterCase{"envelopeAmountIsMirroredOnly", DSPKernel::pitchEnvelopeAmount, -24.0f, true, -24.0f, nullptr},
        ParameterCase{"envelopeDecayIsMirroredOnly", DSPKernel::pitchEnvelopeAttack, 120.0f, false, 120.0f, nullptr}),
    [](const testing::TestParamInfo<ParameterCase>& info) { return info.param.name; });

// Compares everything `setParameter` can touch with a freshly constructed kernel.
void expectUntouched(const DSPKernel& kernel)
{
    for (std::size_t address = 0; address < parameterCount; ++address) {
        EXPECT_EQ(internals(kernel).mirror[address].load(), constructionValues[address]) << address;
        EXPECT_EQ(kernel.sharedState.paramValues[address].load(), 0.0f) << address;
    }
    // The caller passes markDirty as true, so a zero mask shows the call was dropped before
    // marking.
    EXPECT_EQ(kernel.sharedState.dirtyMask.load(), 0u);
    EXPECT_EQ(internals(kernel).pendingWaveformOne.load(), -1);
    EXPECT_EQ(internals(kernel).pendingDistortion.load(), -2);
    EXPECT_EQ(levelTarget(internals(kernel).levelOneSmoother), 0.0f);
    EXPECT_EQ(internals(kernel).glides[0][0].time(), 200.0f);
}

// Addresses 16 and above, including 2^40 and the all-ones value, and non-finite values at the
// listed addresses are dropped entirely: no mirror, shared value, dirty bit, request or smoother
// change, even with markDirty set.
TEST(SetParameter, ignoresAddressesFrom16AndValuesThatAreNotFinite)
{
    struct Row { std::uint64_t address; float value; };
    for (const Row row : {Row{16, 1.0f}, Row{31, 1.0f}, Row{32, 1.0f}, Row{1ull << 40, 1.0f}, Row{~0ull, 1.0f},
                          Row{0, nan}, Row{3, infinity}, Row{8, -infinity}, Row{8, nan}, Row{11, infinity},
                          Row{11, -infinity}, Row{13, nan}}) {
        SCOPED_TRACE(testing::Message() << row.address << " " << row.value);
        DSPKernel kernel;
        kernel.setParameter(row.address, row.value, true);
        expectUntouched(kernel);
    }
}

// A kernel clamps by itself, with no editor to tell it the ranges (a host that renders without a
// window): a value beyond its parameter's range drives the engine at the nearer bound.
TEST(SetParameter, clampsEveryValueIntoItsParametersRangeWithNoEditor)
{
    // 40 dB clamps to the 0 dB top, which drives a linear target of 1.0, and -1e30 clamps to the
    // -60 dB bottom.
    DSPKernel kernel;
    kernel.setParameter(DSPKernel::oscillatorOneLevel, 40.0f, true);
    EXPECT_EQ(internals(kernel).mirror[DSPKernel::oscillatorOneLevel].load(), 0.0f);
    EXPECT_EQ(kernel.sharedState.paramValues[DSPKernel::oscillatorOneLevel].load(), 0.0f);
    EXPECT_EQ(levelTarget(internals(kernel).levelOneSmoother), 1.0f);
    kernel.setParameter(DSPKernel::oscillatorOneLevel, -1e30f, false);
    EXPECT_EQ(internals(kernel).mirror[DSPKernel::oscillatorOneLevel].load(), -60.0f);

    struct Waveform { ParameterAddress address; float value; std::int32_t pending; };
    // Waveform values clamp to the 0 to 2 range: 7, 3 and 3e9 all give 2, and -0.5 and -1 give 0.
    for (const Waveform row : {Waveform{DSPKernel::oscillatorOneWaveform, 7.0f, 2}, Waveform{DSPKernel::oscillatorOneWaveform, 3.0f, 2},
                               Waveform{DSPKernel::oscillatorTwoWaveform, 3e9f, 2}, Waveform{DSPKernel::oscillatorTwoWaveform, -0.5f, 0},
                               Waveform{DSPKernel::oscillatorOneWaveform, -1.0f, 0}}) {
        SCOPED_TRACE(row.value);
        kernel.setParameter(row.address, row.value, false);
        auto& pending = row.address == DSPKernel::oscillatorOneWaveform ? internals(kernel).pendingWaveformOne
                                                                           : internals(kernel).pendingWaveformTwo;
        // exchange reads the request and clears it, so each row starts with nothing pending.
        EXPECT_EQ(pending.exchange(DSPKernel::noWaveformPending), row.pending);
    }
    // Here NaN gives -1, off, rather than leaving the request at its -2 construction value.
    kernel.setParameter(DSPKernel::distortion, nan, false);
    EXPECT_EQ(internals(kernel).pendingDistortion.load(), -1);
    kernel.setParameter(DSPKernel::distortion, 9.0f, false);
    // 9 clamps to 2, the top of the range, which selects model 1.
    EXPECT_EQ(internals(kernel).pendingDistortion.load(), 1);
    EXPECT_EQ(internals(kernel).mirror[DSPKernel::distortion].load(), 2.0f);

    struct Row { ParameterAddress address; float value; float kept; };
    // Each row pairs an out-of-range value with the value kept: cents 601 to 600, octave -9 to -3,
    // glide 150 to 100, dry level 12 to 0 dB, sensitivity 0 to 0.01 and attack 1e30 to 200.
    for (const Row row : {Row{DSPKernel::oscillatorOnePitch, 601.0f, 600.0f}, Row{DSPKernel::oscillatorTwoOctave, -9.0f, -3.0f},
                          Row{DSPKernel::oscillatorTwoGlide, 150.0f, 100.0f}, Row{DSPKernel::dryLevel, 12.0f, 0.0f},
                          Row{DSPKernel::triggerSensitivity, 0.0f, 0.01f}, Row{DSPKernel::pitchEnvelopeAttack, 1e30f, 200.0f}}) {
        SCOPED_TRACE(row.address);
        kernel.setParameter(row.address, row.value, true);
        EXPECT_EQ(kernel.parameter(row.address), row.kept);
        // The shared value is the clamped one too, not the value passed in.
        EXPECT_EQ(kernel.sharedState.paramValues[row.address].load(), row.kept);
    }
    EXPECT_NEAR(internals(kernel).glides[1][0].time(), 270.91f, 0.005f) << "the glide's longest time";
}

// Each call with markDirty ORs in its address bit, a call without it adds none, and exchange(0)
// hands over the whole mask while clearing it.
TEST(SetParameter, accumulatesDirtyBitsUntilTheEditorTakesThem)
{
    DSPKernel kernel;
    kernel.setParameter(DSPKernel::pitchEnvelopeAttack, 10.0f, true);
    kernel.setParameter(DSPKernel::oscillatorOneWaveform, 1.0f, true);
    kernel.setParameter(DSPKernel::oscillatorTwoWaveform, 1.0f, false);
    // Bit 0 is oscillator one's waveform; oscillator two's call came without markDirty, so its bit
    // is absent.
    EXPECT_EQ(kernel.sharedState.dirtyMask.exchange(0), (1u << DSPKernel::pitchEnvelopeAttack) | 1u);
    EXPECT_EQ(kernel.sharedState.dirtyMask.load(), 0u);
}

} // namespace

#include "ZentropeExtension/Kernel/DSPKernel.h"
#include "ZentropeExtension/Kernel/tests/support/KernelFactory.h"
#include "ZentropeExtension/Kernel/tests/support/ModelDocuments.h"
#include "ZentropeExtension/Kernel/tests/support/TestSignals.h"
#include "ZentropeExtension/Kernel/tests/support/KernelInternals.h"

#include "ModelEngine/AudioUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using namespace Zentrope;

namespace {

constexpr double rate = 44100.0;
constexpr float detected200 = 22050.0f / 110.0f; // a 200 Hz tone, read at the nearest whole lag

float noteFor(float frequency)
{
    return 12.0f * std::log2(frequency / 440.0f) + 69.0f;
}

// The oscillators' part of the output: what is left once the dry path at its level is removed.
std::vector<float> voices(const std::vector<float>& output, const std::vector<float>& input, float dryLevel)
{
    std::vector<float> difference(output.size());
    for (std::size_t i = 0; i < output.size(); ++i)
        difference[i] = output[i] - input[i] * dryLevel;
    return difference;
}

float rms(const std::vector<float>& signal, std::size_t from = 0)
{
    double sum = 0.0;
    for (std::size_t i = from; i < signal.size(); ++i)
        sum += static_cast<double>(signal[i]) * signal[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(signal.size() - from)));
}

// The pitch the kernel's own detector reads in the last ring's worth of a signal.
float pitchOf(const std::vector<float>& signal)
{
    const std::vector<float> ring(signal.end() - static_cast<std::ptrdiff_t>(pitchRingSize(rate)), signal.end());
    std::array<float, pitchAnalysisSize> analysis{};
    return detectPitch(ring, 0, rate, 0.0f, analysis);
}

TEST(VoiceProcessing, inputBelowTheTriggerPassesDryAtItsLevelWithTheOscillatorsSilent)
{
    for (const float dB : {0.0f, -6.0f}) {
        SCOPED_TRACE(dB);
        auto kernel = makeKernel(rate);
        kernel->setParameter(DSPKernel::dryLevel, dB, false);
        kernel->reset();
        StereoBuffer quiet = StereoBuffer::tone(200.0, 0.005f, rate, 8192); // RMS 0.0035, under 0.01
        const StereoBuffer output = render(*kernel, quiet, 512);
        const float level = std::pow(10.0f, dB / 20.0f);
        for (std::size_t i = 0; i < quiet.frames(); ++i) {
            ASSERT_FLOAT_EQ(output.left[i], quiet.left[i] * level) << i;
            ASSERT_FLOAT_EQ(output.right[i], quiet.right[i] * level) << i;
        }
        for (const auto& envelopes : internals(*kernel).envelopes)
            for (const AdsrEnvelope& envelope : envelopes)
                EXPECT_EQ(envelope.state, AdsrEnvelope::State::idle);
    }
}

// A Dry change glides over the time the oscillators' levels glide over, at the kernel's own rate.
TEST(VoiceProcessing, aDryChangeGlidesAsTheOscillatorLevelsDo)
{
    constexpr double otherRate = 48000.0;
    auto kernel = makeKernel(otherRate);
    StereoBuffer before = StereoBuffer::tone(200.0, 0.005f, otherRate, 1024); // under the trigger
    render(*kernel, before, 512);
    kernel->setParameter(DSPKernel::dryLevel, -20.0f, false);
    StereoBuffer after = StereoBuffer::tone(200.0, 0.005f, otherRate, 8192);
    const StereoBuffer output = render(*kernel, after, 512);

    ParameterSmoother level;
    level.setSampleRate(otherRate);
    level.setTime(internals(*kernel).levelOneSmoother.time());
    level.snapTo(1.0f);
    level.target = Varnholt::AudioUtils::decibelToScale(-20.0f);
    for (std::size_t i = 0; i < after.frames(); ++i) {
        const float gain = level.step();
        ASSERT_FLOAT_EQ(output.left[i], after.left[i] * gain) << i;
        ASSERT_FLOAT_EQ(output.right[i], after.right[i] * gain) << i;
    }
    EXPECT_GT(level.current, 0.2f) << "still on its way after 8192 frames";
}

// The trigger compares the mean square of what it measures with the sensitivity squared: at the
// default 0.015, a tone opens it from an RMS of 0.015, far below the sensitivity itself as a mean
// square. A host's small slices change nothing: one shorter than the trigger's span (470 frames
// here) is measured over the span it ends, so a tone just below the level keeps the gate shut in
// slices of any size.
TEST(VoiceProcessing, theTriggerOpensForAToneWhoseRMSReachesTheSensitivityInSlicesOfAnySize)
{
    constexpr double wholePeriods = 4.0 * rate / 512; // so that a 512-frame slice's mean square is exact
    for (const std::size_t block : {1, 32, 100, 469, 512}) {
        for (const auto& [level, opens] : {std::pair{0.014f, false}, std::pair{0.016f, true}, std::pair{0.05f, true}}) {
            SCOPED_TRACE(testing::Message() << "slices of " << block << ", RMS " << level);
            auto kernel = makeKernel(rate, 512);
            kernel->setParameter(DSPKernel::triggerSensitivity, 0.015f, false);
            StereoBuffer tone = StereoBuffer::tone(wholePeriods, level * std::sqrt(2.0f), rate, 1024);
            StereoBuffer output(block);
            bool everOpen = false;
            for (std::size_t offset = 0; offset + block <= tone.frames(); offset += block) {
                kernel->process(tone.channels(offset), 2, output.channels(), 2, static_cast<std::uint32_t>(block));
                everOpen = everOpen || internals(*kernel).tracking[0].gateOpen;
            }
            EXPECT_EQ(internals(*kernel).tracking[0].gateOpen, opens);
            EXPECT_EQ(everOpen, opens);
            EXPECT_EQ(internals(*kernel).envelopes[0][0].state != AdsrEnvelope::State::idle, opens);
        }
    }
}

TEST(VoiceProcessing, aLoudToneTriggersDetectsAfter2048SamplesGlidesThereAndSilenceReleases)
{
    auto kernel = makeKernel(rate);
    const std::size_t block = 256;
    StereoBuffer silence(1024);
    render(*kernel, silence, block);
    EXPECT_FALSE(internals(*kernel).tracking[0].gateOpen);

    StereoBuffer tone = StereoBuffer::tone(200.0, 0.5f, rate, 8 * block);
    StereoBuffer output(block);
    for (std::size_t blocks = 1; blocks <= 8; ++blocks) {
        kernel->process(tone.channels((blocks - 1) * block), 2, output.channels(), 2, block);
        SCOPED_TRACE(blocks);
        EXPECT_TRUE(internals(*kernel).tracking[0].gateOpen);
        EXPECT_EQ(internals(*kernel).tracking[0].detectedFrequency, blocks < 8 ? 220.0f : detected200);
    }
    EXPECT_EQ(internals(*kernel).envelopes[0][0].state, AdsrEnvelope::State::attack);
    for (std::size_t channel = 0; channel < 2; ++channel)
        for (const auto& glides : internals(*kernel).glides)
            EXPECT_FLOAT_EQ(glides[channel].target.load(), noteFor(detected200));

    StereoBuffer held = StereoBuffer::tone(200.0, 0.5f, rate, 22050);
    const StereoBuffer played = render(*kernel, held, block);
    // In single precision the glide's last steps round away within 1e-3 of its target.
    EXPECT_NEAR(internals(*kernel).glides[1][1].current, noteFor(detected200), 1e-3f);
    const std::vector<float> oscillators = voices(played.left, held.left, internals(*kernel).drySmoother.current);
    EXPECT_GT(rms(oscillators, 4096), 0.05f);
    EXPECT_FLOAT_EQ(pitchOf(oscillators), detected200);

    // The gate closes once the trigger's span (470 samples here) holds only silence, and the
    // release then runs out within 10155 samples.
    StereoBuffer after(10752);
    const StereoBuffer released = render(*kernel, after, block);
    EXPECT_FALSE(internals(*kernel).tracking[0].gateOpen);
    for (const auto& envelopes : internals(*kernel).envelopes)
        for (const AdsrEnvelope& envelope : envelopes)
            EXPECT_EQ(envelope.state, AdsrEnvelope::State::idle);
    EXPECT_EQ(released.left.back(), 0.0f);
    EXPECT_EQ(released.right.back(), 0.0f);
}

// A quiet low note in a host's small slices: a slice near the wave's zero crossing holds too
// little of it to reach the trigger alone, so the trigger measures the span a usual slice would,
// the gate stays open and the note is tracked as in slices of 512.
TEST(VoiceProcessing, aQuietLowNoteInSmallSlicesHoldsTheGateAndIsTracked)
{
    constexpr double lowE = 82.41;
    for (const std::size_t block : {1, 16, 32, 128, 512}) {
        SCOPED_TRACE(block);
        auto kernel = makeKernel(rate, 512);
        StereoBuffer tone = StereoBuffer::tone(lowE, 0.05f, rate, 32768); // RMS 0.035, over the 0.015 trigger
        StereoBuffer output(block);
        std::size_t gateClosings = 0;
        for (std::size_t offset = 0; offset < tone.frames(); offset += block) {
            const bool wasOpen = internals(*kernel).tracking[0].gateOpen;
            kernel->process(tone.channels(offset), 2, output.channels(), 2, static_cast<std::uint32_t>(block));
            gateClosings += wasOpen && !internals(*kernel).tracking[0].gateOpen ? 1 : 0;
        }
        EXPECT_EQ(gateClosings, 0u);
        EXPECT_NEAR(1200.0 * std::log2(internals(*kernel).tracking[0].detectedFrequency / lowE), 0.0, 50.0);
    }
}

class BassAtRate : public testing::TestWithParam<double> {};

// A bass line's low E, as a sawtooth: every rate keeps its previous pitch until a full ring of the
// note has arrived (2048 samples up to 48 kHz, about 46 ms at any rate), then reads it within
// 10 cents.
TEST_P(BassAtRate, isTrackedOnceAFullRingOfItHasArrived)
{
    const double sampleRate = GetParam();
    constexpr double lowE = 82.41;
    constexpr std::size_t block = 512;
    auto kernel = makeKernel(sampleRate, block);
    const std::size_t ring = pitchRingSize(sampleRate);
    StereoBuffer saw(ring);
    for (std::size_t i = 0; i < ring; ++i) {
        const double phase = lowE * static_cast<double>(i) / sampleRate;
        saw.left[i] = saw.right[i] = static_cast<float>(phase - std::floor(phase)) - 0.5f;
    }
    StereoBuffer output(block);
    for (std::size_t offset = 0; offset < ring; offset += block) {
        EXPECT_EQ(internals(*kernel).tracking[0].detectedFrequency, 220.0f) << "after " << offset << " samples";
        kernel->process(saw.channels(offset), 2, output.channels(), 2, block);
    }
    for (const PitchTrackingChannel& channel : internals(*kernel).tracking)
        EXPECT_NEAR(1200.0 * std::log2(channel.detectedFrequency / lowE), 0.0, 10.0) << channel.detectedFrequency;
}

INSTANTIATE_TEST_SUITE_P(Rates, BassAtRate, testing::Values(44100.0, 48000.0, 96000.0, 192000.0),
                         [](const auto& info) { return "at" + std::to_string(static_cast<int>(info.param)) + "Hz"; });

TEST(VoiceProcessing, perChannelPitchTracksEachChannelAndOtherwiseTheOpenGatesMean)
{
    auto kernel = makeKernel(rate);
    StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, rate, 4096);
    const StereoBuffer high = StereoBuffer::tone(300.0, 0.5f, rate, 4096);
    input.right = high.right;
    render(*kernel, input, 512);
    const float left = internals(*kernel).tracking[0].detectedFrequency;
    const float right = internals(*kernel).tracking[1].detectedFrequency;
    EXPECT_EQ(left, detected200);
    EXPECT_NEAR(right, 300.0f, 3.0f);
    EXPECT_FLOAT_EQ(internals(*kernel).glides[0][0].target.load(), noteFor(left));
    EXPECT_FLOAT_EQ(internals(*kernel).glides[1][1].target.load(), noteFor(right));

    kernel->setParameter(DSPKernel::perChannelPitch, 0.0f, true);
    render(*kernel, input, 512);
    for (std::size_t channel = 0; channel < 2; ++channel)
        EXPECT_FLOAT_EQ(internals(*kernel).glides[0][channel].target.load(), noteFor((left + right) / 2.0f));

    std::fill(input.right.begin(), input.right.end(), 0.0f); // the right gate closes
    render(*kernel, input, 512);
    for (std::size_t channel = 0; channel < 2; ++channel)
        EXPECT_FLOAT_EQ(internals(*kernel).glides[1][channel].target.load(), noteFor(left));
}

// Each oscillator's octave and fine pitch transpose that oscillator alone. With the sawtooth bank
// missing, an oscillator left on it is silent, so each one is heard by itself: a 200 Hz input
// played 5 semitones or an octave lower by the oscillator detuned, unmoved by the other.
TEST(VoiceProcessing, eachOscillatorsOctaveAndPitchMoveThatOscillatorAlone)
{
    struct Case {
        const char* name;
        ParameterAddress address;
        float value;
        std::array<double, 2> semitones; // the shift each oscillator plays
    };
    const Case cases[] = {
        {"pitch one", DSPKernel::oscillatorOnePitch, -500.0f, {-5.0, 0.0}},
        {"pitch two", DSPKernel::oscillatorTwoPitch, -500.0f, {0.0, -5.0}},
        {"octave one", DSPKernel::oscillatorOneOctave, -1.0f, {-12.0, 0.0}},
        {"octave two", DSPKernel::oscillatorTwoOctave, -1.0f, {0.0, -12.0}},
    };
    const ParameterAddress waveforms[] = {DSPKernel::oscillatorOneWaveform, DSPKernel::oscillatorTwoWaveform};
    for (const Case& c : cases) {
        for (std::size_t heard = 0; heard < 2; ++heard) {
            SCOPED_TRACE(testing::Message() << c.name << ", oscillator " << heard + 1 << " heard");
            auto kernel = makeKernel(rate, 1024, 0);
            kernel->setParameter(waveforms[heard], 1.0f, false); // square; the other stays silent
            kernel->setParameter(c.address, c.value, false);
            StereoBuffer tone = StereoBuffer::tone(200.0, 0.5f, rate, 16384);
            const StereoBuffer output = render(*kernel, tone, 512);
            const std::vector<float> oscillator = voices(output.left, tone.left, internals(*kernel).drySmoother.current);
            ASSERT_GT(rms(oscillator, 8192), 0.05f);
            const double expected = detected200 * std::exp2(c.semitones[heard] / 12.0);
            EXPECT_NEAR(1200.0 * std::log2(pitchOf(oscillator) / expected), 0.0, 15.0);
        }
    }
}

TEST(VoiceProcessing, bypassCopiesExactlySilencesSpareOutputsAndLeavesRequestsPending)
{
    auto kernel = makeKernel(rate);
    kernel->setBypass(true);
    kernel->setParameter(DSPKernel::oscillatorOneWaveform, 2.0f, true);
    StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, rate, 512);
    const StereoBuffer original = input;
    std::vector<float> spare(512, 0.7f);
    float* outputs[3] = {input.left.data(), input.right.data(), spare.data()}; // in place
    kernel->process(input.channels(), 2, outputs, 3, 512);

    EXPECT_EQ(input.left, original.left);
    EXPECT_EQ(input.right, original.right);
    EXPECT_EQ(spare, std::vector<float>(512, 0.0f));
    EXPECT_FALSE(internals(*kernel).tracking[0].gateOpen);
    EXPECT_EQ(internals(*kernel).tracking[0].writeIndex, 0);
    EXPECT_EQ(internals(*kernel).pendingWaveformOne.load(), 2);

    StereoBuffer output(512);
    kernel->process(input.channels(), 2, output.channels(), 2, 512);
    EXPECT_EQ(output.left, original.left);

    kernel->setBypass(false);
    kernel->process(input.channels(), 2, output.channels(), 2, 512);
    EXPECT_EQ(internals(*kernel).pendingWaveformOne.load(), -1);
    EXPECT_TRUE(internals(*kernel).tracking[0].gateOpen);
}

TEST(VoiceProcessing, aSliceOfNoFramesChangesNothing)
{
    auto kernel = makeKernel(rate);
    StereoBuffer tone = StereoBuffer::tone(200.0, 0.5f, rate, 512);
    render(*kernel, tone, 512);
    kernel->setParameter(DSPKernel::oscillatorTwoWaveform, 1.0f, true);
    kernel->setParameter(DSPKernel::distortion, 1.0f, true);

    kernel->process(tone.channels(), 2, tone.channels(), 2, 0);
    EXPECT_TRUE(internals(*kernel).tracking[0].gateOpen);
    EXPECT_EQ(internals(*kernel).envelopes[0][0].state, AdsrEnvelope::State::attack);
    EXPECT_EQ(internals(*kernel).pendingWaveformTwo.load(), 1);
    EXPECT_EQ(internals(*kernel).pendingDistortion.load(), 0);
}

TEST(VoiceProcessing, channelsBeyondTheSecondAreSilencedAndNeverRead)
{
    auto kernel = makeKernel(rate);
    StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, rate, 512);
    StereoBuffer output(512);
    std::vector<float> third(512, 0.7f);
    const float* inputs[3] = {input.left.data(), input.right.data(), nullptr};
    float* outputs[3] = {output.left.data(), output.right.data(), third.data()};
    kernel->process(inputs, 3, outputs, 3, 512);
    EXPECT_EQ(third, std::vector<float>(512, 0.0f));
    EXPECT_TRUE(internals(*kernel).tracking[1].gateOpen);

    // One input, two outputs: the voice renders channel 0 only.
    std::fill(output.right.begin(), output.right.end(), 0.7f);
    kernel->process(inputs, 1, outputs, 2, 512);
    EXPECT_EQ(output.right, std::vector<float>(512, 0.0f));
    EXPECT_NE(output.left, std::vector<float>(512, 0.0f));
}

TEST(VoiceProcessing, anOscillatorWithoutItsBankFallsSilentAlone)
{
    auto kernel = makeKernel(rate, 1024, 0); // the sawtooth file is missing
    kernel->setParameter(DSPKernel::oscillatorTwoWaveform, 2.0f, false);
    StereoBuffer tone = StereoBuffer::tone(200.0, 0.5f, rate, 16384);
    const StereoBuffer output = render(*kernel, tone, 512);
    EXPECT_FALSE(internals(*kernel).oscillators[0][0].hasBank());
    EXPECT_TRUE(internals(*kernel).oscillators[1][0].hasBank());

    const std::vector<float> oscillatorTwo = voices(output.left, tone.left, internals(*kernel).drySmoother.current);
    EXPECT_GT(rms(oscillatorTwo, 8192), 0.05f);
    EXPECT_FLOAT_EQ(pitchOf(oscillatorTwo), detected200);
}

// A host that sends the waveform an oscillator already plays (automation chased on every pass, a
// preset of the same waveform) changes nothing: the oscillators carry on mid-period, where a
// restart from phase 0 would jump.
TEST(VoiceProcessing, theWaveformAlreadyPlayingSentAgainLeavesTheOscillatorsPlaying)
{
    constexpr std::size_t block = 512;
    StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, rate, 16 * block);
    const auto renderWith = [&](bool sendAgain) {
        auto kernel = makeKernel(rate);
        kernel->setParameter(DSPKernel::oscillatorOneWaveform, 2.0f, false);
        kernel->setParameter(DSPKernel::oscillatorTwoWaveform, 1.0f, false);
        StereoBuffer output(input.frames());
        for (std::size_t offset = 0; offset < input.frames(); offset += block) {
            if (sendAgain && offset == 8 * block) {
                kernel->setParameter(DSPKernel::oscillatorOneWaveform, 2.0f, true);
                kernel->setParameter(DSPKernel::oscillatorTwoWaveform, 1.0f, true);
            }
            kernel->process(input.channels(offset), 2, output.channels(offset), 2, block);
        }
        return output;
    };
    const StereoBuffer once = renderWith(false);
    const StereoBuffer again = renderWith(true);
    EXPECT_EQ(again.left, once.left);
    EXPECT_EQ(again.right, once.right);
}

// The engine as the kernel sets it up, run on its own: `model` at its make-up gain switched on as
// the kernel's first block takes a distortion change, fading in from the dry mix.
struct ReferenceEngine {
    Varnholt::MultiModelProcessor engine{2};

    ReferenceEngine(std::int32_t model, float gain)
    {
        engine.setupProcessing(rate, 1024);
        engine.setInputLimiterThreshold(0.95f);
        for (int slot = 0; slot < 2; ++slot) {
            const ModelDocument document = testModelDocument(static_cast<std::size_t>(slot));
            engine.loadModel(slot, document.bytes, document.size);
        }
        engine.setMakeUpGain(model, gain);
        engine.setActiveModel(model, 2048);
    }

    // Processes `channels` of a block in place, a single channel with its own copy as the right.
    void process(std::vector<float*> channels, std::size_t frames)
    {
        std::vector<float> copy;
        if (channels.size() == 1) {
            copy.assign(channels[0], channels[0] + frames);
            channels.push_back(copy.data());
        }
        float* stereo[2] = {channels[0], channels[1]};
        engine.processStereo(stereo, stereo, static_cast<int>(frames));
    }
};

struct DistortionCase {
    const char* name;
    float parameter;
    std::int32_t model;
    float gain;
};

// Two kernels fed alike, one distorting as the row says, and the engine run on its own on the
// other's mix with the row's model playing.
struct DistortionComparison {
    std::unique_ptr<DSPKernel> clean = makeKernel(rate);
    std::unique_ptr<DSPKernel> distorted = makeKernel(rate);
    ReferenceEngine reference;

    explicit DistortionComparison(const DistortionCase& row) : reference(row.model, row.gain)
    {
        distorted->setParameter(DSPKernel::distortion, row.parameter, true);
    }
};

class Distortion : public testing::TestWithParam<DistortionCase> {};

// Switched on from off, the model fades in from the dry mix over 2048 samples, then plays alone.
TEST_P(Distortion, runsTheMixThroughTheModelWithItsMakeUpGain)
{
    DistortionComparison kernels(GetParam());
    StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, rate, 4096);
    StereoBuffer mix = render(*kernels.clean, input, 512);
    const StereoBuffer output = render(*kernels.distorted, input, 512);
    EXPECT_EQ(output.left[0], mix.left[0]) << "the fade starts from the dry mix";
    for (std::size_t offset = 0; offset < mix.frames(); offset += 512)
        kernels.reference.process({mix.left.data() + offset, mix.right.data() + offset}, 512);
    EXPECT_EQ(output.left, mix.left);
    EXPECT_EQ(output.right, mix.right);
    EXPECT_NE(output.left, input.left);
}

TEST_P(Distortion, givesASingleChannelItsOwnCopyAsTheSecond)
{
    DistortionComparison kernels(GetParam());
    const StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, rate, 4096);
    std::vector<float> mix(input.frames());
    std::vector<float> output(input.frames());
    for (std::size_t offset = 0; offset < mix.size(); offset += 512) {
        const float* in[1] = {input.left.data() + offset};
        float* outMix[1] = {mix.data() + offset};
        float* out[1] = {output.data() + offset};
        kernels.clean->process(in, 1, outMix, 1, 512);
        kernels.distorted->process(in, 1, out, 1, 512);
        kernels.reference.process({mix.data() + offset}, 512);
    }
    EXPECT_EQ(output, mix);
}

INSTANTIATE_TEST_SUITE_P(Models, Distortion,
                         testing::Values(DistortionCase{"modelA", 1.0f, 0, 4.0f},
                                         DistortionCase{"modelB", 2.0f, 1, 1.6f}),
                         [](const testing::TestParamInfo<DistortionCase>& info) { return info.param.name; });

// Inside the crossfade each side keeps its own level: model A at its make-up gain fades to the dry
// mix at its own.
TEST(VoiceProcessing, switchingDistortionOffFadesFromTheModelAtItsGainToTheDryMixThenSkipsTheEngine)
{
    DistortionComparison kernels({"modelA", 1.0f, 0, 4.0f});
    DSPKernel& distorted = *kernels.distorted;
    constexpr std::size_t block = 512;
    constexpr std::size_t fadeEnd = block + 2048; // the switch is taken at the second block
    StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, rate, fadeEnd + block);
    StereoBuffer mix = render(*kernels.clean, input, block);
    StereoBuffer expected = mix;
    StereoBuffer output(input.frames());
    for (std::size_t offset = 0; offset < input.frames(); offset += block) {
        if (offset == block) {
            distorted.setParameter(DSPKernel::distortion, 0.0f, true);
            kernels.reference.engine.setActiveModel(-1, 2048);
        }
        distorted.process(input.channels(offset), 2, output.channels(offset), 2, block);
        kernels.reference.process({expected.left.data() + offset, expected.right.data() + offset}, block);
    }
    EXPECT_EQ(output.left, expected.left);
    EXPECT_EQ(output.right, expected.right);
    EXPECT_NE(output.left[fadeEnd - 1], mix.left[fadeEnd - 1]); // still fading on the fade's last sample
    EXPECT_TRUE(std::equal(output.left.begin() + fadeEnd, output.left.end(), mix.left.begin() + fadeEnd));
    EXPECT_EQ(internals(distorted).modelProcessor->fadeRemaining(), 0);
}

// The largest step between neighbouring samples of the left channel over [first, end).
float largestStep(const StereoBuffer& buffer, std::size_t first, std::size_t end)
{
    float largest = 0.0f;
    for (std::size_t i = std::max<std::size_t>(first, 1); i < end; ++i)
        largest = std::max(largest, std::fabs(buffer.left[i] - buffer.left[i - 1]));
    return largest;
}

float rms(const StereoBuffer& buffer, std::size_t first, std::size_t end)
{
    double sum = 0.0;
    for (std::size_t i = first; i < end; ++i)
        sum += static_cast<double>(buffer.left[i]) * buffer.left[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(end - first)));
}

// A switch between the models moves from one's level to the other's: no step larger than either
// model makes alone, and no window of the fade quieter than the quieter model.
TEST(VoiceProcessing, switchingBetweenModelsMakesNoStepAndNoDipInLevel)
{
    for (const auto& [from, to] : {std::pair{1.0f, 2.0f}, std::pair{2.0f, 1.0f}}) {
        SCOPED_TRACE(from == 1.0f ? "A to B" : "B to A");
        constexpr std::size_t block = 256;
        constexpr std::size_t switchAt = 8 * block;
        StereoBuffer input = StereoBuffer::tone(110.0, 0.5f, rate, switchAt + 4096);
        const auto renderWith = [&](float first, float second) {
            auto kernel = makeKernel(rate);
            StereoBuffer output(input.frames());
            for (std::size_t offset = 0; offset < input.frames(); offset += block) {
                kernel->setParameter(DSPKernel::distortion, offset < switchAt ? first : second, true);
                kernel->process(input.channels(offset), 2, output.channels(offset), 2, block);
            }
            return output;
        };
        const StereoBuffer fromAlone = renderWith(from, from);
        const StereoBuffer toAlone = renderWith(to, to);
        const StereoBuffer switched = renderWith(from, to);

        const std::size_t fadeEnd = switchAt + 2048;
        const float aloneStep = std::max(largestStep(fromAlone, switchAt - 1, fadeEnd), largestStep(toAlone, switchAt - 1, fadeEnd));
        EXPECT_LE(largestStep(switched, switchAt - 1, fadeEnd), aloneStep * 1.05f);
        for (std::size_t window = switchAt; window < fadeEnd; window += block) {
            const float quieter = std::min(rms(fromAlone, window, window + block), rms(toAlone, window, window + block));
            EXPECT_GE(rms(switched, window, window + block), quieter * 0.9f) << "window at " << window;
        }
    }
}

} // namespace

/*
 * Checks DSPKernel across its lifecycle: the values it is constructed with, what initialize sizes
 * and snaps, what reset clears and keeps, what releaseResources drops, how the frame limit resizes
 * buffers, and how adoptLoadedBanks hands banks to the oscillators. Private state is read through
 * internals(), so these tests pin field names and sentinel values, such as -1 for no waveform
 * request and -2 for no distortion request. Parameters set before initialize must already show in
 * the state once it returns, which the second test relies on.
 */
#include "ZentropeExtension/Kernel/DSPKernel.h"
#include "ZentropeExtension/Kernel/tests/support/KernelFactory.h"
#include "ZentropeExtension/Kernel/tests/support/ModelDocuments.h"
#include "ZentropeExtension/Kernel/tests/support/TestSignals.h"
#include "ZentropeExtension/Kernel/tests/support/KernelInternals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Zentrope;

namespace {

// Converts a level in decibels to linear gain, 10^(dB/20); for example -6 dB gives about 0.501 and
// -20 dB gives 0.1.
float decibels(float dB)
{
    return std::pow(10.0f, dB / 20.0f);
}

// A fresh kernel has its default sizes and parameters but no rings, analysis buffer or distortion
// engine until initialize runs.
TEST(DSPKernelLifecycle, startsWithItsConstructionValuesAndNothingAllocated)
{
    DSPKernel kernel;
    EXPECT_EQ(kernel.maximumFramesToRender(), 1024u);
    EXPECT_FALSE(kernel.bypass());
    EXPECT_EQ(internals(kernel).sampleRate, 44100.0);
    EXPECT_EQ(internals(kernel).modelProcessor, nullptr);
    // -1 on both waveform slots and -2 on distortion mean no bank or model change is waiting.
    EXPECT_EQ(internals(kernel).pendingWaveformOne.load(), -1);
    EXPECT_EQ(internals(kernel).pendingWaveformTwo.load(), -1);
    EXPECT_EQ(internals(kernel).pendingDistortion.load(), -2);
    EXPECT_EQ(kernel.parameter(DSPKernel::triggerSensitivity), 0.01f);
    EXPECT_EQ(kernel.parameter(DSPKernel::perChannelPitch), 1.0f);
    for (const PitchTrackingChannel& track : internals(kernel).tracking) {
        EXPECT_TRUE(track.ring.empty());
        EXPECT_EQ(track.detectedFrequency, 220.0f);
    }
    EXPECT_TRUE(internals(kernel).analysis.empty());
}

// initialize must honour parameters set before it: the 512-frame limit sizes the dry buffers, the
// glide and dry level are applied, and distortion 1.7 picks the second model.
TEST(DSPKernelLifecycle, initializeSizesSetsRatesSnapsSmoothersAndCreatesTheEngine)
{
    DSPKernel kernel;
    kernel.setMaximumFramesToRender(512);
    kernel.setParameter(DSPKernel::oscillatorTwoGlide, 100.0f, false);
    kernel.setParameter(DSPKernel::dryLevel, -6.0f, false);
    kernel.setParameter(DSPKernel::distortion, 1.7f, false);
    kernel.setModelDocuments(testModelDocument(0), testModelDocument(1));
    kernel.initialize(48000.0);

    EXPECT_EQ(internals(kernel).sampleRate, 48000.0);
    // The analysis buffer and each tracking ring get fixed sizes, 1024 and 2048, independent of
    // the 512-frame limit.
    EXPECT_EQ(internals(kernel).analysis.size(), 1024u);
    for (std::size_t channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(internals(kernel).tracking[channel].ring, std::vector<float>(2048, 0.0f));
        EXPECT_EQ(internals(kernel).dryBuffers[channel].size(), 512u);
        EXPECT_FLOAT_EQ(internals(kernel).glides[0][channel].time(), 3.6991f); // 10 %: (0.03)² × 2999 + 1
        // Oscillator two's glide was set to 100, which maps to the longest time, 270.91 ms.
        EXPECT_FLOAT_EQ(internals(kernel).glides[1][channel].time(), 270.91f);
        for (const auto& glides : internals(kernel).glides) {
            // Both glides start snapped to 57 with target equal to current, so the first block
            // does not slide in from another pitch.
            EXPECT_EQ(glides[channel].current, 57.0f);
            EXPECT_EQ(glides[channel].target.load(), 57.0f);
            // The coefficient has to be recomputed for the new 48 kHz rate rather than kept from
            // the default rate.
            EXPECT_EQ(glides[channel].coefficient(),
                      ParameterSmoother::coefficientFor(48000.0, glides[channel].time()));
        }
        for (const auto& oscillators : internals(kernel).oscillators)
            EXPECT_EQ(oscillators[channel].outputRate(), 48000.0);
        for (const auto& envelopes : internals(kernel).envelopes) {
            const AdsrEnvelope& envelope = envelopes[channel];
            EXPECT_EQ(envelope.sampleRate, 48000.0);
            EXPECT_EQ(envelope.attack, 0.005);
            EXPECT_EQ(envelope.decay, 0.0);
            EXPECT_EQ(envelope.sustain, 1.0);
            EXPECT_EQ(envelope.release, 0.02);
            // The 0.02 s release lasts 0.02 × 48000 = 960 samples, so the per-sample release
            // factor is exp(-1/960).
            EXPECT_DOUBLE_EQ(envelope.releaseCoefficient, std::exp(-1.0 / 960.0));
        }
        EXPECT_EQ(internals(kernel).pitchEnvelopes[channel].current, 0.0f);
        EXPECT_EQ(internals(kernel).pitchEnvelopes[channel].sampleRate, 48000.0);
    }
    // The dry smoother's current value, not just its target, is snapped to -6 dB, so initialize
    // causes no fade-in; level one uses its construction value of -3 dB.
    EXPECT_FLOAT_EQ(internals(kernel).drySmoother.current, decibels(-6.0f));
    EXPECT_FLOAT_EQ(internals(kernel).levelOneSmoother.current, decibels(-3.0f));
    EXPECT_EQ(internals(kernel).drySmoother.coefficient(), ParameterSmoother::coefficientFor(48000.0, 200.0f));

    ASSERT_NE(internals(kernel).modelProcessor, nullptr);
    EXPECT_EQ(internals(kernel).modelProcessor->activeIndex(), 1); // the distortion parameter's model, no fade
    EXPECT_EQ(internals(kernel).modelProcessor->fadeRemaining(), 0);
    EXPECT_EQ(internals(kernel).pendingDistortion.load(), -2);   // the request made before is taken over
}

// Re-initializing mid-crossfade replaces the engine rather than finishing the fade, and builds it
// on the distortion value set last.
TEST(DSPKernelLifecycle, initializeAgainStartsAFreshEngineOnTheLatestDistortion)
{
    auto kernel = makeKernel(44100.0);
    StereoBuffer tone = StereoBuffer::tone(200.0, 0.5f, 44100.0, 1024);
    kernel->setParameter(DSPKernel::distortion, 1.0f, false);
    render(*kernel, tone, 512);
    kernel->setParameter(DSPKernel::distortion, 2.0f, false);
    render(*kernel, tone, 512);
    // Moving from 1 to 2 changes the model, so the second render leaves a crossfade unfinished.
    ASSERT_GT(internals(*kernel).modelProcessor->fadeRemaining(), 0); // A fading into B

    kernel->setParameter(DSPKernel::distortion, 1.0f, false);
    kernel->initialize(44100.0);
    ASSERT_NE(internals(*kernel).modelProcessor, nullptr);
    // Distortion 1.0 selects model index 0, and the new engine starts on it with no fade from the
    // previous one.
    EXPECT_EQ(internals(*kernel).modelProcessor->activeIndex(), 0);
    EXPECT_EQ(internals(*kernel).modelProcessor->fadeRemaining(), 0);
    EXPECT_EQ(internals(*kernel).pendingDistortion.load(), -2);
}

// reset returns per-channel signal state to its initialized values but leaves parameters, their
// mirrored and shared values, pending requests and dirty bits alone.
TEST(DSPKernelLifecycle, resetClearsTheSignalStateAndKeepsParametersAndRequests)
{
    auto kernel = makeKernel(44100.0);
    StereoBuffer loud = StereoBuffer::tone(200.0, 0.5f, 44100.0, 8192);
    render(*kernel, loud, 512);
    // The 200 Hz tone at 0.5 opens the gate and moves the detected frequency away from 220, so the
    // reset below has something to clear.
    ASSERT_TRUE(internals(*kernel).tracking[0].gateOpen);
    ASSERT_NE(internals(*kernel).tracking[0].detectedFrequency, 220.0f);
    kernel->setParameter(DSPKernel::oscillatorTwoWaveform, 2.0f, true);
    kernel->setParameter(DSPKernel::oscillatorOneLevel, -12.0f, true);

    kernel->reset();
    for (std::size_t channel = 0; channel < 2; ++channel) {
        const PitchTrackingChannel& track = internals(*kernel).tracking[channel];
        EXPECT_FALSE(track.gateOpen);
        EXPECT_EQ(track.detectedFrequency, 220.0f);
        EXPECT_EQ(track.writeIndex, 0);
        EXPECT_EQ(track.samplesSinceAnalysis, 0);
        // The ring is zeroed in place and keeps its 2048 samples rather than being emptied.
        EXPECT_TRUE(std::all_of(track.ring.begin(), track.ring.end(), [](float s) { return s == 0.0f; }));
        EXPECT_EQ(track.ring.size(), 2048u);
        for (std::size_t oscillator = 0; oscillator < 2; ++oscillator) {
            EXPECT_EQ(internals(*kernel).envelopes[oscillator][channel].state, AdsrEnvelope::State::idle);
            EXPECT_EQ(internals(*kernel).envelopes[oscillator][channel].value, 0.0);
            EXPECT_EQ(internals(*kernel).glides[oscillator][channel].current, 57.0f);
            EXPECT_EQ(internals(*kernel).glides[oscillator][channel].target.load(), 57.0f);
            const CycleBankOscillator& playing = internals(*kernel).oscillators[oscillator][channel];
            EXPECT_EQ(playing.phase(), 0.0);
            // Current and next frame are set to the frame count, an index past the last frame,
            // meaning no frame is selected.
            EXPECT_EQ(playing.currentFrame(), playing.frames().size());
            EXPECT_EQ(playing.nextFrame(), playing.frames().size());
        }
        EXPECT_EQ(internals(*kernel).pitchEnvelopes[channel].current, 0.0f);
    }
    // The smoother is snapped to the -12 dB target set before reset, not back to -3 dB.
    EXPECT_FLOAT_EQ(internals(*kernel).levelOneSmoother.current, decibels(-12.0f));
    // The waveform request made with markDirty survives reset, as do both dirty bits.
    EXPECT_EQ(internals(*kernel).pendingWaveformTwo.load(), 2);
    EXPECT_EQ(kernel->parameter(DSPKernel::oscillatorOneLevel), -12.0f);
    EXPECT_EQ(kernel->sharedState.dirtyMask.load(), (1u << DSPKernel::oscillatorTwoWaveform) | (1u << DSPKernel::oscillatorOneLevel));
}

// After releaseResources the kernel holds no engine or buffers, and process copies input to output
// unchanged instead of rendering.
TEST(DSPKernelLifecycle, releaseResourcesDropsTheEngineAndBuffersAndRenderingThenPassesThrough)
{
    auto kernel = makeKernel(44100.0);
    kernel->releaseResources();
    EXPECT_EQ(internals(*kernel).modelProcessor, nullptr);
    EXPECT_TRUE(internals(*kernel).analysis.empty());
    for (std::size_t channel = 0; channel < 2; ++channel) {
        EXPECT_TRUE(internals(*kernel).tracking[channel].ring.empty());
        EXPECT_TRUE(internals(*kernel).dryBuffers[channel].empty());
    }

    StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, 44100.0, 256);
    StereoBuffer output(256);
    kernel->process(input.channels(), 2, output.channels(), 2, 256);
    EXPECT_EQ(output.left, input.left);
    EXPECT_EQ(output.right, input.right);
}

// Raising the frame limit on an initialized kernel resizes both dry buffers at once, and a full
// 4096-frame block then renders in one call.
TEST(DSPKernelLifecycle, theFrameLimitSizesTheDryBuffers)
{
    auto kernel = makeKernel(44100.0);
    kernel->setMaximumFramesToRender(4096);
    EXPECT_EQ(kernel->maximumFramesToRender(), 4096u);
    EXPECT_EQ(internals(*kernel).dryBuffers[0].size(), 4096u);
    EXPECT_EQ(internals(*kernel).dryBuffers[1].size(), 4096u);

    StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, 44100.0, 4096);
    StereoBuffer output(4096);
    kernel->process(input.channels(), 2, output.channels(), 2, 4096);
    EXPECT_TRUE(internals(*kernel).tracking[0].gateOpen);
    // 22050/110 equals 44100/220, a 220-sample period at 44.1 kHz.
    EXPECT_EQ(internals(*kernel).tracking[0].detectedFrequency, 22050.0f / 110.0f); // the last 2048 samples
    // Zero means an analysis ran right at the end of the block.
    EXPECT_EQ(internals(*kernel).tracking[0].samplesSinceAnalysis, 0);
}

// adoptLoadedBanks applies each pending waveform selection on both channels and clears the request
// even when the chosen bank is empty.
TEST(DSPKernelLifecycle, adoptingLoadedBanksPlaysTheSelectionsAndDropsTheirPendingRequests)
{
    DSPKernel kernel;
    kernel.initialize(44100.0);
    ASSERT_TRUE(loadShippedBanks(kernel));
    for (std::size_t channel = 0; channel < 2; ++channel)
        kernel.sourceBank(1, channel).loadFile(std::nullopt); // the square file failed to load
    kernel.setParameter(DSPKernel::oscillatorOneWaveform, 2.0f, false);
    kernel.setParameter(DSPKernel::oscillatorTwoWaveform, 1.0f, false); // an unusable bank: stays empty
    kernel.adoptLoadedBanks();
    EXPECT_EQ(internals(kernel).pendingWaveformOne.load(), -1);
    EXPECT_EQ(internals(kernel).pendingWaveformTwo.load(), -1);
    for (std::size_t channel = 0; channel < 2; ++channel) {
        // Oscillator one now holds bank 2's samples, with no frame selected yet since currentFrame
        // equals the frame count.
        EXPECT_EQ(internals(kernel).oscillators[0][channel].samples(), kernel.sourceBank(2, channel).samples());
        EXPECT_EQ(internals(kernel).oscillators[0][channel].currentFrame(), kernel.sourceBank(2, channel).frames().size());
        EXPECT_FALSE(internals(kernel).oscillators[1][channel].hasBank());
        // Oscillator two gets no bank, yet its sample storage already has room for at least bank
        // 0's samples.
        EXPECT_GE(internals(kernel).oscillators[1][channel].samples().capacity(), kernel.sourceBank(0, channel).samples().size());
    }
}

} // namespace

// The kernel's render path: one slice of audio through trigger, pitch tracking, oscillators,
// mix and distortion. Everything here runs on the render thread and allocates nothing.
#include "ZentropeExtension/Kernel/DSPKernel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Zentrope {

namespace {

constexpr auto relaxed = std::memory_order_relaxed;

// Hz to a (fractional) MIDI note; 1 Hz and below read as 1 Hz.
float noteFor(float frequency) noexcept
{
    // For example, 440 Hz gives 69 and 220 Hz gives 57. The floor of 1 Hz keeps the log finite for
    // zero or negative input, which would otherwise give minus infinity.
    return 12.0f * std::log2(std::max(frequency, 1.0f) / 440.0f) + 69.0f;
}

// One oscillator sample at a note clamped to the MIDI range.
float play(CycleBankOscillator& oscillator, double note) noexcept
{
    // The note range bounds the frequency to about 8.18 Hz at note 0 and 12544 Hz at note 127. The
    // oscillator receives both the note and its frequency.
    const double clamped = std::clamp(note, 0.0, 127.0);
    return oscillator.render(clamped, 440.0 * std::exp2((clamped - 69.0) / 12.0));
}

// Zeroes channels from `from` up to `to`; it does nothing when from is not below to.
void silence(float* const* outputs, std::size_t from, std::size_t to, std::uint32_t frameCount) noexcept
{
    for (std::size_t channel = from; channel < to; ++channel)
        std::fill_n(outputs[channel], frameCount, 0.0f);
}

} // namespace

void DSPKernel::process(const float* const* inputs, std::uint32_t inputCount, float* const* outputs,
                        std::uint32_t outputCount, std::uint32_t frameCount) noexcept
{
    if (frameCount == 0)
        return;
    // Any scratch buffer too small for the slice, or an analysis buffer of the wrong size, sends
    // the slice down the pass-through path rather than writing out of bounds.
    const bool prepared = analysis.size() == pitchAnalysisSize && frameCount <= dryBuffers[0].size() &&
                          frameCount <= dryBuffers[1].size() && frameCount <= spareChannel.size();
    if (bypassed.load(relaxed) || inputCount == 0 || !prepared) {
        // Pass-through copies as many channels as both sides have. memmove allows for overlapping
        // buffers, and the copy is skipped when they are the same. With no inputs, every output is
        // silenced.
        const std::uint32_t copied = std::min(inputCount, outputCount);
        for (std::uint32_t channel = 0; channel < copied; ++channel)
            if (outputs[channel] != inputs[channel])
                std::memmove(outputs[channel], inputs[channel], frameCount * sizeof(float));
        silence(outputs, copied, outputCount, frameCount);
        return;
    }

    const std::size_t channels = std::min<std::size_t>({inputCount, outputCount, channelCount});
    // This runs first so that new waveforms and models apply to the whole slice. Tracking must
    // come before rendering, because rendering reads the dry copies and glide targets that
    // tracking and updateNoteTargets leave.
    takePendingRequests();
    for (std::size_t channel = 0; channel < channels; ++channel)
        trackChannel(channel, inputs[channel], frameCount);
    updateNoteTargets(channels);
    renderVoices(outputs, channels, frameCount);
    distort(outputs, channels, frameCount);
    silence(outputs, channels, outputCount, frameCount);
}

void DSPKernel::takePendingRequests() noexcept
{
    if (const std::int32_t waveform = pendingWaveformOne.exchange(noWaveformPending); waveform >= 0)
        applyOscillatorOneWaveform(waveform);
    if (const std::int32_t waveform = pendingWaveformTwo.exchange(noWaveformPending); waveform >= 0)
        applyOscillatorTwoWaveform(waveform);
    // Any value other than the sentinel is passed on, including negative ones. The request is
    // consumed even when there is no engine.
    if (const std::int32_t model = pendingDistortion.exchange(noDistortionPending);
        model != noDistortionPending && modelProcessor)
        modelProcessor->setActiveModel(model, distortionCrossfadeSamples);
}

void DSPKernel::trackChannel(std::size_t channel, const float* input, std::uint32_t frameCount) noexcept
{
    PitchTrackingChannel& track = tracking[channel];
    // The dry copy is needed because outputs may alias inputs, and renderVoices overwrites outputs
    // while still mixing in the dry signal.
    std::memcpy(dryBuffers[channel].data(), input, frameCount * sizeof(float));

    float sumOfSquares = 0.0f;
    for (std::uint32_t i = 0; i < frameCount; ++i)
        sumOfSquares += input[i] * input[i];
    const float meanSquare = sumOfSquares / static_cast<float>(frameCount);
    const float sensitivity = mirror[triggerSensitivity].load(relaxed);
    // Comparing the mean square with the squared sensitivity avoids a square root. A sensitivity
    // of 0.01 opens the gate above a mean square of 0.0001.
    const bool open = meanSquare > sensitivity * sensitivity;

    // On a rising gate, each oscillator's envelope for this channel starts. The analysis count
    // restarts so the next estimate waits for a full ring of fresh input. The pitch envelope jumps
    // to 1 and then falls to 0 over an attack time of at least 1 ms.
    if (open && !track.gateOpen) {
        for (auto& oscillatorEnvelopes : envelopes)
            oscillatorEnvelopes[channel].gateOn();
        track.samplesSinceAnalysis = 0;
        ParameterSmoother& pitchEnvelope = pitchEnvelopes[channel];
        pitchEnvelope.setTime(std::max(mirror[pitchEnvelopeAttack].load(relaxed), 1.0f));
        pitchEnvelope.current = 1.0f;
        pitchEnvelope.target.store(0.0f, relaxed);
    } else if (!open && track.gateOpen) {
        for (auto& oscillatorEnvelopes : envelopes)
            oscillatorEnvelopes[channel].gateOff();
    }
    track.gateOpen = open;

    // Only the last ring's worth of a long slice stays; the index moves as if all were written.
    const std::size_t ringSize = track.ring.size();
    // With a ring of 2048, writeIndex 100 and 3000 frames: skipped is 952, position is 1052, kept
    // is 2048 and firstPart is 996. The remaining 1052 samples wrap to the start, and writeIndex
    // ends at 1052, the same as (100 + 3000) % 2048. It is left at the oldest sample, as
    // detectPitch expects.
    std::size_t skipped = frameCount > ringSize ? frameCount - ringSize : 0;
    std::size_t position = (static_cast<std::size_t>(track.writeIndex) + skipped) % ringSize;
    const std::size_t kept = frameCount - skipped;
    const std::size_t firstPart = std::min(kept, ringSize - position);
    std::memcpy(track.ring.data() + position, input + skipped, firstPart * sizeof(float));
    std::memcpy(track.ring.data(), input + skipped + firstPart, (kept - firstPart) * sizeof(float));
    track.writeIndex = static_cast<std::int32_t>((position + kept) % ringSize);

    // A full ring of new samples makes the next analysis.
    const auto analysisInterval = static_cast<std::int64_t>(ringSize);
    // Capping the count at the interval keeps it from overflowing while the gate stays shut. With
    // a 2048-sample ring and 512-frame slices, an open gate analyses on every fourth slice.
    track.samplesSinceAnalysis = static_cast<std::int32_t>(
        std::min(static_cast<std::int64_t>(track.samplesSinceAnalysis) + frameCount, analysisInterval));
    if (open && track.samplesSinceAnalysis >= analysisInterval) {
        track.samplesSinceAnalysis = 0;
        // When detection fails, detectPitch returns the previous frequency, so the estimate holds.
        track.detectedFrequency = detectPitch(channel);
    }
}

float DSPKernel::detectPitch(std::size_t channel) noexcept
{
    const PitchTrackingChannel& track = tracking[channel];
    return Zentrope::detectPitch(track.ring, static_cast<std::size_t>(track.writeIndex), sampleRate, track.detectedFrequency,
                         std::span<float, pitchAnalysisSize>(analysis.data(), pitchAnalysisSize));
}

void DSPKernel::updateNoteTargets(std::size_t channels) noexcept
{
    const auto aim = [this](std::size_t channel, float frequency) noexcept {
        const float note = noteFor(frequency);
        for (auto& oscillatorGlides : glides)
            oscillatorGlides[channel].target.store(note, relaxed);
    };
    // A value of 0.5 or more means each channel follows its own pitch. Otherwise both oscillators
    // on every channel aim at one shared note.
    if (mirror[perChannelPitch].load(relaxed) >= 0.5f) {
        for (std::size_t channel = 0; channel < channels; ++channel)
            aim(channel, tracking[channel].detectedFrequency);
        return;
    }
    float sum = 0.0f;
    int open = 0;
    for (std::size_t channel = 0; channel < channels; ++channel) {
        if (tracking[channel].gateOpen) {
            sum += tracking[channel].detectedFrequency;
            ++open;
        }
    }
    // The shared value is the mean frequency of the channels with open gates, not their mean note:
    // 200 and 300 Hz give 250 Hz, about note 59.2. With every gate shut, it uses channel 0's last
    // estimate.
    const float shared = open > 0 ? sum / static_cast<float>(open) : tracking[0].detectedFrequency;
    for (std::size_t channel = 0; channel < channels; ++channel)
        aim(channel, shared);
}

void DSPKernel::renderVoices(float* const* outputs, std::size_t channels, std::uint32_t frameCount) noexcept
{
    const double envelopeAmount = mirror[pitchEnvelopeAmount].load(relaxed);
    std::array<double, oscillatorCount> transpose{};
    std::array<std::array<bool, channelCount>, oscillatorCount> ready{};
    for (std::size_t oscillator = 0; oscillator < oscillatorCount; ++oscillator) {
        const ParameterAddress octave = oscillator == 0 ? oscillatorOneOctave : oscillatorTwoOctave;
        const ParameterAddress pitch = oscillator == 0 ? oscillatorOnePitch : oscillatorTwoPitch;
        // Octave and pitch values add up in semitones, with pitch counted in hundredths of a
        // semitone. Octave -1 and pitch 50 give a transpose of -11.5.
        transpose[oscillator] = static_cast<double>(mirror[octave].load(relaxed)) * 12.0 +
                                static_cast<double>(mirror[pitch].load(relaxed)) / 100.0;
        for (std::size_t channel = 0; channel < channels; ++channel)
            ready[oscillator][channel] = oscillators[oscillator][channel].hasBank();
    }

    for (std::uint32_t i = 0; i < frameCount; ++i) {
        const float dry = drySmoother.step();
        const float levelOne = levelOneSmoother.step();
        const float levelTwo = levelTwoSmoother.step();
        for (std::size_t channel = 0; channel < channels; ++channel) {
            // The glides, pitch envelope and amplitude envelopes step on every frame, even for an
            // oscillator without a bank, so their timing never depends on readiness.
            const float glideOne = glides[0][channel].step();
            const float glideTwo = glides[1][channel].step();
            const double bend = envelopeAmount * pitchEnvelopes[channel].step();
            const float envelopeOne = envelopes[0][channel].next();
            const float envelopeTwo = envelopes[1][channel].next();
            float one = 0.0f;
            float two = 0.0f;
            if (ready[0][channel])
                one = play(oscillators[0][channel], bend + glideOne + transpose[0]) * envelopeOne;
            if (ready[1][channel])
                two = play(oscillators[1][channel], bend + glideTwo + transpose[1]) * envelopeTwo;
            // This overwrites the output, taking the dry part from the copy rather than from a
            // possibly aliased input.
            outputs[channel][i] = two * levelTwo + dryBuffers[channel][i] * dry + one * levelOne;
        }
    }
}

void DSPKernel::distort(float* const* outputs, std::size_t channels, std::uint32_t frameCount) noexcept
{
    Varnholt::MultiModelProcessor* const engine = modelProcessor.get();
    if (engine == nullptr || channels == 0)
        return;
    // With no model active, the function returns only once any crossfade has run out, so a fade
    // towards no model still finishes.
    if (engine->activeIndex() == -1 && engine->fadeRemaining() < 1)
        return;

    // A single channel goes through as the left, with its own copy as the right, so each of the
    // engine's channels keys its gate on dry input and a crossfade mixes each sample once.
    float* right = outputs[0];
    if (channels >= 2) {
        right = outputs[1];
    } else {
        std::memcpy(spareChannel.data(), outputs[0], frameCount * sizeof(float));
        right = spareChannel.data();
    }
    float* stereo[2] = {outputs[0], right};
    // Processing happens in place. For mono, the spare channel's result is not copied back; only
    // outputs[0] is kept.
    engine->processStereo(stereo, stereo, static_cast<int>(frameCount));
}

} // namespace Zentrope

#pragma once

#include "ModelEngine/MultiModelProcessor.h"
#include "ZentropeExtension/Kernel/AdsrEnvelope.h"
#include "ZentropeExtension/Kernel/CycleBankOscillator.h"
#include "ZentropeExtension/Kernel/DSPSharedState.h"
#include "ZentropeExtension/Kernel/ParameterSmoother.h"
#include "ZentropeExtension/Kernel/PitchDetector.h"
#include "ZentropeExtension/Parameters/ParameterAddress.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Zentrope {

// A neural weight document: its bytes and their exact count (no terminating NUL counted).
struct ModelDocument {
    const char* bytes = nullptr;
    std::uint32_t size = 0;
};

// One input channel's level trigger and pitch tracking.
struct PitchTrackingChannel {
    std::vector<float> ring;               // the last input samples, pitchRingSize of the rate
    std::int32_t writeIndex = 0;           // next position to write; the oldest sample
    std::int32_t samplesSinceAnalysis = 0; // saturates at the ring's size
    bool gateOpen = false;                 // the level trigger's state
    float detectedFrequency = 220.0f;      // Hz
};

// The voice engine: a level trigger and pitch detector per channel, two cycle-bank oscillators
// per channel under the dry input, each with an amplitude envelope, glide and a pitch envelope,
// and the mix passed through the neural distortion when a model plays or fades.
//
// Threads: `process` runs on the render thread; `setParameter` on the render thread (host
// events) and on the main thread (editor edits) at once, without locks; the lifecycle calls
// (`initialize`, `reset`, `releaseResources`, `setMaximumFramesToRender`) run outside rendering.
// Structural changes (waveform banks, distortion model) cross to the render thread through the
// pending slots, which it takes with an atomic exchange at the start of a block. The state the
// render thread owns is the kernel's own; others reach it through the calls below.
class DSPKernel {
public:
    // The parameter addresses, also named as members (DSPKernel::distortion).
    using enum ParameterAddress;
    static constexpr std::size_t channelCount = 2;
    static constexpr std::size_t oscillatorCount = 2;
    static constexpr std::size_t waveformCount = 3; // sawtooth, square, triangle
    static constexpr std::int32_t noWaveformPending = -1;
    static constexpr std::int32_t noDistortionPending = -2;
    static constexpr std::int32_t distortionCrossfadeSamples = 2048;

    DSPKernel();

    // --- Parameters -------------------------------------------------------------------------

    // Render or main thread, noexcept. Applies one value: the mirror, the smoothers or pending
    // slot it drives, the shared block, and its dirty bit when `markDirty` (host events). Values
    // that are not finite are ignored, except NaN for `distortion`, which selects no model;
    // others are clamped into their parameter's range (`parameterRanges`), with an editor or
    // without one. Addresses 16 and beyond are ignored.
    [[zentrope::render_thread]]
    void setParameter(std::uint64_t address, float value, bool markDirty) noexcept;

    // Any thread: the kernel's own value of an address (1 or 0 for `perChannelPitch`).
    float parameter(std::uint64_t address) const noexcept;

    // --- Lifecycle (outside rendering) ------------------------------------------------------

    // The two weight documents `initialize` loads into model slots 0 (A) and 1 (B). The bytes
    // must outlive the kernel's use of them.
    void setModelDocuments(ModelDocument modelA, ModelDocument modelB) noexcept;

    // Sizes every buffer for the frame limit, sets every rate, snaps the smoothers, and creates
    // a fresh neural engine with both documents loaded and the distortion parameter's model
    // playing.
    void initialize(double sampleRate);

    // Clears the signal state: rings, gates, frequencies (220 Hz), envelopes, glides (note 57),
    // oscillator phases, the neural engine's state. Parameters and pending slots stay.
    void reset() noexcept;

    // Drops the neural engine and empties the rings, dry buffers and analysis buffer.
    void releaseResources() noexcept;

    // The largest slice `process` takes, in frames; resizes the dry buffers.
    void setMaximumFramesToRender(std::uint32_t frames);
    std::uint32_t maximumFramesToRender() const noexcept;

    // Any thread: in bypass `process` copies input to output and changes no state.
    void setBypass(bool shouldBypass) noexcept;
    bool bypass() const noexcept;

    // --- Waveforms --------------------------------------------------------------------------

    // The loaded source bank of a waveform (0 sawtooth, 1 square, 2 triangle) for a channel.
    // Filled outside rendering.
    CycleBankOscillator& sourceBank(std::size_t waveform, std::size_t channel) noexcept;

    // Outside rendering, after the source banks were (re)loaded: gives every playing oscillator
    // room for the largest bank, so a later switch copies without allocating; drops pending
    // waveform requests; and applies the present waveform selections.
    void adoptLoadedBanks();

    // Render thread, noexcept, allocates nothing once `adoptLoadedBanks` has run: plays the
    // bank of waveform `index` on both channels of oscillator one (two), from the start of a
    // period. An index outside 0-2, an unusable bank, or the waveform the oscillator already
    // plays (a host sending the same value again) changes nothing.
    [[zentrope::render_thread]]
    void applyOscillatorOneWaveform(std::int32_t index) noexcept;
    [[zentrope::render_thread]]
    void applyOscillatorTwoWaveform(std::int32_t index) noexcept;

    // --- Rendering --------------------------------------------------------------------------

    // Render thread, noexcept, no allocation, no locks. Renders one slice of `frameCount`
    // frames, at most the frame limit. Outputs may be the inputs' memory. Channels beyond the
    // first two (or, in bypass, beyond the inputs) are written with silence.
    [[zentrope::render_thread]]
    void process(const float* const* inputs, std::uint32_t inputCount, float* const* outputs, std::uint32_t outputCount,
                 std::uint32_t frameCount) noexcept;

    // Render thread, noexcept: the pitch of a channel's ring, or its present frequency.
    [[zentrope::render_thread]]
    float detectPitch(std::size_t channel) noexcept;

    // --- Shared with the editor ------------------------------------------------------------

    // The values last applied and the host's changes the editor has not taken yet. Any thread,
    // by its own atomics.
    DSPSharedState sharedState;

private:
    // The tests' view of the state below (tests/support/KernelInternals.h).
    template <class Kernel>
    friend struct KernelInternals;

    std::array<PitchTrackingChannel, channelCount> tracking;
    std::vector<float> analysis; // the pitch detector's scratch
    std::atomic<std::int32_t> pendingWaveformOne{noWaveformPending};
    std::atomic<std::int32_t> pendingWaveformTwo{noWaveformPending};
    std::atomic<std::int32_t> pendingDistortion{noDistortionPending}; // -1 off, 0 A, 1 B
    std::array<std::array<CycleBankOscillator, channelCount>, oscillatorCount> oscillators; // [oscillator][channel]
    std::array<std::array<CycleBankOscillator, channelCount>, waveformCount> sourceBanks;   // [waveform][channel]
    std::array<std::int32_t, oscillatorCount> waveformsPlaying{noWaveformPending, noWaveformPending}; // bank each plays
    std::array<std::array<AdsrEnvelope, channelCount>, oscillatorCount> envelopes;         // [oscillator][channel]
    std::array<std::array<ParameterSmoother, channelCount>, oscillatorCount> glides;       // notes, [oscillator][channel]
    ParameterSmoother drySmoother;      // linear gain
    ParameterSmoother levelOneSmoother; // linear gain
    ParameterSmoother levelTwoSmoother; // linear gain
    std::array<std::vector<float>, channelCount> dryBuffers;
    std::array<std::atomic<float>, parameterCount> mirror;
    std::array<ParameterSmoother, channelCount> pitchEnvelopes; // 1 at a rising edge, decaying to 0
    std::unique_ptr<Varnholt::MultiModelProcessor> modelProcessor;
    double sampleRate = 44100.0;
    std::atomic<bool> bypassed{false};
    std::atomic<std::uint32_t> frameLimit{1024};
    std::vector<float> spareChannel; // the distortion's second channel when only one is rendered
    std::array<ModelDocument, 2> modelDocuments{};

    void snapLevels() noexcept;
    [[zentrope::render_thread]]
    void applyWaveform(std::size_t oscillator, std::int32_t index) noexcept;
    [[zentrope::render_thread]]
    void takePendingRequests() noexcept;
    [[zentrope::render_thread]]
    void trackChannel(std::size_t channel, const float* input, std::uint32_t frameCount) noexcept;
    [[zentrope::render_thread]]
    void updateNoteTargets(std::size_t channels) noexcept;
    [[zentrope::render_thread]]
    void renderVoices(float* const* outputs, std::size_t channels, std::uint32_t frameCount) noexcept;
    [[zentrope::render_thread]]
    void distort(float* const* outputs, std::size_t channels, std::uint32_t frameCount) noexcept;
};

} // namespace Zentrope

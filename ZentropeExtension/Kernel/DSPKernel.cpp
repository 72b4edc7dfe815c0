/*
 * Parameter handling, lifecycle and waveform switching for the voice engine. setParameter clamps
 * each value and writes it into the atomic mirror and the shared block, then forwards it to a
 * glide, a level smoother or a pending waveform or distortion slot. initialize and snapLevels read
 * the mirror back to size buffers, set rates, snap the smoothers and rebuild the neural engine, so
 * values set earlier still take effect. adoptLoadedBanks reserves room in the playing oscillators
 * and reapplies both waveforms from the mirror. applyWaveform copies a source bank into both
 * channels of one oscillator.
 */
#include "ZentropeExtension/Kernel/DSPKernel.h"

#include "ModelEngine/AudioUtils.h"
#include "ZentropeExtension/Parameters/ParameterRange.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Zentrope {

namespace {

constexpr auto relaxed = std::memory_order_relaxed;
// Glides snap here in initialize and reset.
constexpr float restingNote = 57.0f;          // where the glides wait before any detection
constexpr float inputLimiterThreshold = 0.95f;

// The values the kernel holds until the editor pushes its own.
struct ConstructionValue {
    ParameterAddress address;
    float value;
};
// The constructor indexes this by address, so the entries must follow the ParameterAddress order
// that the static_assert below checks.
constexpr std::array<ConstructionValue, parameterCount> constructionValues{{
    {oscillatorOneWaveform, 0.0f},
    {oscillatorOneOctave, 0.0f},
    {oscillatorOnePitch, 0.0f},
    {oscillatorOneGlide, 10.0f},
    {oscillatorTwoWaveform, 0.0f},
    {oscillatorTwoOctave, 0.0f},
    {oscillatorTwoPitch, 0.0f},
    {oscillatorTwoGlide, 10.0f},
    {oscillatorOneLevel, -3.0f},
    {oscillatorTwoLevel, -3.0f},
    {dryLevel, 0.0f},
    {distortion, 0.0f},
    {triggerSensitivity, 0.01f},
    {perChannelPitch, 1.0f},
    {pitchEnvelopeAmount, 0.0f},
    {pitchEnvelopeAttack, 0.0f},
}};
static_assert(listsEveryAddressInOrder(constructionValues));

// Glide percent to a time constant: 1 ms at 0 %, 270.91 ms at 100 %.
float glideTimeMs(float percent) noexcept
{
    // For example, 100 % gives scaled 0.3 and 0.09 * 2999 + 1 = 270.91 ms. 50 % gives 0.15 and
    // 0.0225 * 2999 + 1 ≈ 68.48 ms.
    const float scaled = percent * 0.01f * 0.3f;
    return scaled * scaled * 2999.0f + 1.0f;
}

// The distortion value's model: -1 off, 0 A, 1 B. Not a number is off.
std::int32_t modelIndexFor(float value) noexcept
{
    // A NaN fails both comparisons and yields -1. For example, 0.7 gives 0 and 1.5 gives 1.
    if (value >= 0.5f)
        return value >= 1.5f ? 1 : 0;
    return -1;
}

// A waveform value, which its range keeps within 0-2, truncated to its index.
std::int32_t waveformIndexFor(float value) noexcept
{
    // For example, 1.9 becomes 1.
    return static_cast<std::int32_t>(value);
}

void emptyBuffer(std::vector<float>& buffer) noexcept
{
    buffer.clear();
    // clear alone would keep the allocation, while shrink_to_fit asks for it to be released.
    buffer.shrink_to_fit();
}

} // namespace

DSPKernel::DSPKernel()
{
    // Only the mirror is seeded here. The smoothers and banks take these values later, when
    // initialize, snapLevels and adoptLoadedBanks read the mirror.
    for (std::size_t address = 0; address < parameterCount; ++address)
        mirror[address].store(constructionValues[address].value, relaxed);
}

void DSPKernel::setParameter(std::uint64_t address, float value, bool markDirty) noexcept
{
    // The address is checked before the cast and before it indexes any array.
    if (address >= parameterCount)
        return;
    const auto index = static_cast<std::size_t>(address);
    // A NaN for distortion skips the range clamp and reaches modelIndexFor unchanged, which turns
    // it into -1.
    const bool distortionOff = address == distortion && std::isnan(value);
    if (!std::isfinite(value) && !distortionOff)
        return;
    if (!distortionOff)
        value = std::clamp(value, parameterRanges[index].minimum, parameterRanges[index].maximum);

    // perChannelPitch is stored as 0 or 1 in the mirror only. For example, 0.6 gives a mirror
    // value of 1, while the shared block gets 0.6.
    mirror[index].store(address == perChannelPitch ? (value >= 0.5f ? 1.0f : 0.0f) : value, relaxed);
    switch (address) {
    // The render thread takes this index from the pending slot. applyWaveform drops an index equal
    // to the waveform already playing.
    case oscillatorOneWaveform:
    case oscillatorTwoWaveform:
        (address == oscillatorOneWaveform ? pendingWaveformOne : pendingWaveformTwo).store(waveformIndexFor(value));
        break;
    case oscillatorOneGlide:
    case oscillatorTwoGlide:
        // The glide time is set straight on both channels' smoothers of the chosen oscillator.
        for (ParameterSmoother& glide : glides[address == oscillatorOneGlide ? 0 : 1])
            glide.setTime(glideTimeMs(value));
        break;
    case oscillatorOneLevel:
        // Converted from dB here, so each level smoother's target is a linear gain.
        levelOneSmoother.target.store(Varnholt::AudioUtils::decibelToScale(value), relaxed);
        break;
    case oscillatorTwoLevel:
        levelTwoSmoother.target.store(Varnholt::AudioUtils::decibelToScale(value), relaxed);
        break;
    case dryLevel:
        drySmoother.target.store(Varnholt::AudioUtils::decibelToScale(value), relaxed);
        break;
    case distortion:
        // Stored whether or not an engine exists: the render thread only applies it to one, and
        // `initialize` drops it before reading the parameter.
        pendingDistortion.store(modelIndexFor(value));
        break;
    default:
        break;
    }

    sharedState.paramValues[index].store(value, relaxed);
    // There is one bit per address, and the seq_cst fetch_or keeps bits set by other threads.
    if (markDirty)
        sharedState.dirtyMask.fetch_or(1u << index, std::memory_order_seq_cst);
}

float DSPKernel::parameter(std::uint64_t address) const noexcept
{
    // An unknown address reads as 0.
    return address < parameterCount ? mirror[static_cast<std::size_t>(address)].load(relaxed) : 0.0f;
}

void DSPKernel::setModelDocuments(ModelDocument modelA, ModelDocument modelB) noexcept
{
    // Only the pointers and sizes are kept. initialize reads the bytes when it loads the models.
    modelDocuments = {modelA, modelB};
}

void DSPKernel::initialize(double rate)
{
    sampleRate = rate;
    // Read once, so the dry buffers and spareChannel get the same size, and the engine is set up
    // with it.
    const std::uint32_t frames = frameLimit.load();
    for (std::size_t channel = 0; channel < channelCount; ++channel) {
        // assign refills the ring with zeros at the size for the new rate.
        tracking[channel].ring.assign(pitchRingSize(rate), 0.0f);
        tracking[channel].writeIndex = 0;
        dryBuffers[channel].resize(frames);
        for (std::size_t oscillator = 0; oscillator < oscillatorCount; ++oscillator) {
            glides[oscillator][channel].setSampleRate(rate);
            glides[oscillator][channel].snapTo(restingNote);
            oscillators[oscillator][channel].setOutputRate(std::max(rate, 1.0));
        }
        pitchEnvelopes[channel].setSampleRate(rate);
        pitchEnvelopes[channel].snapTo(0.0f);
        for (std::size_t oscillator = 0; oscillator < oscillatorCount; ++oscillator) {
            AdsrEnvelope& envelope = envelopes[oscillator][channel];
            envelope.setSampleRate(std::max(rate, 1.0));
            envelope.setTimes(0.005, 0.0, 1.0, 0.02);
        }
    }
    analysis.resize(pitchAnalysisSize);
    spareChannel.resize(frames);
    // Glide times come from the mirror, so a glide value set before initialize still applies.
    for (std::size_t oscillator = 0; oscillator < oscillatorCount; ++oscillator)
        for (ParameterSmoother& glide : glides[oscillator])
            glide.setTime(glideTimeMs(mirror[oscillator == 0 ? oscillatorOneGlide : oscillatorTwoGlide].load(relaxed)));
    for (ParameterSmoother* level : {&drySmoother, &levelOneSmoother, &levelTwoSmoother})
        level->setSampleRate(rate);
    // The levels start at their targets instead of ramping from old values.
    snapLevels();

    // A distortion request made before this point is superseded by the parameter read below.
    pendingDistortion.exchange(noDistortionPending);
    // The old engine is released before the new one is built, so the two are never held together.
    modelProcessor.reset();
    modelProcessor = std::make_unique<Varnholt::MultiModelProcessor>(2);
    // The frame count is clamped to INT_MAX because setupProcessing takes an int.
    modelProcessor->setupProcessing(rate, static_cast<int>(std::min<std::uint32_t>(frames, INT_MAX)));
    modelProcessor->setInputLimiterThreshold(inputLimiterThreshold);
    for (int slot = 0; slot < 2; ++slot)
        modelProcessor->loadModel(slot, modelDocuments[static_cast<std::size_t>(slot)].bytes,
                                  modelDocuments[static_cast<std::size_t>(slot)].size);
    // Each model at its own level, inside a crossfade too, so a switch moves from one to the other.
    modelProcessor->setMakeUpGain(0, 4.0f);
    modelProcessor->setMakeUpGain(1, 1.6f);
    // The model comes from the mirror, since the pending slot was emptied above.
    modelProcessor->setActiveModel(modelIndexFor(mirror[distortion].load(relaxed)), 0);
}

void DSPKernel::reset() noexcept
{
    for (std::size_t channel = 0; channel < channelCount; ++channel) {
        PitchTrackingChannel& track = tracking[channel];
        // Zeroing in place keeps the ring's size and allocates nothing.
        std::fill(track.ring.begin(), track.ring.end(), 0.0f);
        track.writeIndex = 0;
        track.samplesSinceAnalysis = 0;
        track.gateOpen = false;
        track.detectedFrequency = 220.0f;
        for (std::size_t oscillator = 0; oscillator < oscillatorCount; ++oscillator) {
            envelopes[oscillator][channel].value = 0.0;
            envelopes[oscillator][channel].state = AdsrEnvelope::State::idle;
            glides[oscillator][channel].snapTo(restingNote);
            oscillators[oscillator][channel].restart();
        }
        pitchEnvelopes[channel].snapTo(0.0f);
    }
    snapLevels();
    // The engine is absent after releaseResources.
    if (modelProcessor)
        modelProcessor->reset();
}

void DSPKernel::snapLevels() noexcept
{
    drySmoother.snapTo(Varnholt::AudioUtils::decibelToScale(mirror[dryLevel].load(relaxed)));
    levelOneSmoother.snapTo(Varnholt::AudioUtils::decibelToScale(mirror[oscillatorOneLevel].load(relaxed)));
    levelTwoSmoother.snapTo(Varnholt::AudioUtils::decibelToScale(mirror[oscillatorTwoLevel].load(relaxed)));
}

void DSPKernel::releaseResources() noexcept
{
    // Leaves modelProcessor null, which reset checks before using it.
    modelProcessor.reset();
    for (std::size_t channel = 0; channel < channelCount; ++channel) {
        emptyBuffer(tracking[channel].ring);
        emptyBuffer(dryBuffers[channel]);
    }
    emptyBuffer(analysis);
    emptyBuffer(spareChannel);
}

void DSPKernel::setMaximumFramesToRender(std::uint32_t frames)
{
    // Stored first, so a later initialize sizes its buffers to this limit.
    frameLimit.store(frames);
    for (std::vector<float>& dry : dryBuffers)
        dry.resize(frames);
    spareChannel.resize(frames);
}

std::uint32_t DSPKernel::maximumFramesToRender() const noexcept
{
    return frameLimit.load();
}

void DSPKernel::setBypass(bool shouldBypass) noexcept
{
    bypassed.store(shouldBypass);
}

bool DSPKernel::bypass() const noexcept
{
    return bypassed.load();
}

CycleBankOscillator& DSPKernel::sourceBank(std::size_t waveform, std::size_t channel) noexcept
{
    return sourceBanks[waveform][channel];
}

void DSPKernel::adoptLoadedBanks()
{
    // The largest frame and sample counts across every waveform and channel.
    std::size_t frames = 0;
    std::size_t samples = 0;
    for (const auto& banks : sourceBanks) {
        for (const CycleBankOscillator& bank : banks) {
            frames = std::max(frames, bank.frames().size());
            samples = std::max(samples, bank.samples().size());
        }
    }
    // Reserved here, so copyBank in applyWaveform finds room on the render thread.
    for (auto& playing : oscillators)
        for (CycleBankOscillator& oscillator : playing)
            oscillator.reserve(frames, samples);

    // Stale requests are dropped, and the mirror's waveform values are applied below instead.
    pendingWaveformOne.exchange(noWaveformPending);
    pendingWaveformTwo.exchange(noWaveformPending);
    // Without this, applyWaveform would skip an index equal to the old one and keep playing the
    // old bank.
    waveformsPlaying.fill(noWaveformPending); // the banks are new, whichever waveform they hold
    applyOscillatorOneWaveform(waveformIndexFor(mirror[oscillatorOneWaveform].load(relaxed)));
    applyOscillatorTwoWaveform(waveformIndexFor(mirror[oscillatorTwoWaveform].load(relaxed)));
}

void DSPKernel::applyOscillatorOneWaveform(std::int32_t index) noexcept
{
    applyWaveform(0, index);
}

void DSPKernel::applyOscillatorTwoWaveform(std::int32_t index) noexcept
{
    applyWaveform(1, index);
}

void DSPKernel::applyWaveform(std::size_t oscillator, std::int32_t index) noexcept
{
    // Restarting the waveform already playing would jump its phase to 0 mid-period: a click.
    if (index < 0 || index >= static_cast<std::int32_t>(waveformCount) || index == waveformsPlaying[oscillator])
        return;
    const auto& banks = sourceBanks[static_cast<std::size_t>(index)];
    if (!banks[0].hasBank())
        return;
    for (std::size_t channel = 0; channel < channelCount; ++channel)
        oscillators[oscillator][channel].copyBank(banks[channel]);
    // Recorded only after copying, so a refused index leaves the previous waveform playing and a
    // later request for the new one is still accepted.
    waveformsPlaying[oscillator] = index;
}

} // namespace Zentrope

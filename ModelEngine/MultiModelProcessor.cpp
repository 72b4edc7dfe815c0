#include "ModelEngine/MultiModelProcessor.h"

#include "ModelEngine/PassThrough.h"
#include "ModelEngine/ScopedDenormalFlush.h"

#include <algorithm>
#include <cstddef>

namespace Varnholt {

MultiModelProcessor::MultiModelProcessor(std::int32_t slotCount)
    : models(static_cast<std::size_t>(slotCount)), loadedSlots(models.size(), false), makeUpGains(models.size(), 1.0f)
{
    for (auto& model : models) {
        model = std::make_unique<ModelProcessor>();
        model->setEnabled(false);
    }
}

MultiModelProcessor::~MultiModelProcessor() = default;

bool MultiModelProcessor::isValidSlot(std::int32_t index) const noexcept
{
    return static_cast<std::size_t>(static_cast<std::uint32_t>(index)) < models.size();
}

void MultiModelProcessor::setupProcessing(double sampleRate, std::int32_t maximumFrames)
{
    for (auto& model : models)
        model->setupProcessing(sampleRate, maximumFrames);
    const auto frames = static_cast<std::size_t>(std::max(maximumFrames, 0));
    scratchLeft.resize(frames);
    scratchRight.resize(frames);
}

void MultiModelProcessor::loadModel(std::int32_t slot, const char* data, std::uint32_t size) noexcept
{
    if (!isValidSlot(slot))
        return;
    models[static_cast<std::size_t>(slot)]->loadModel(data, size);
    loadedSlots[static_cast<std::size_t>(slot)] = true;
}

void MultiModelProcessor::setMakeUpGain(std::int32_t slot, float gain) noexcept
{
    if (isValidSlot(slot))
        makeUpGains[static_cast<std::size_t>(slot)] = gain;
}

void MultiModelProcessor::setActiveModel(std::int32_t index, std::int32_t fadeSamples) noexcept
{
    if (index == active)
        return;
    // Any change of what plays fades, from none (the dry input) as from a slot: a slot switched on
    // resumes the signal state it was left with, which would otherwise start with a jump.
    if (isValidSlot(active) || isValidSlot(index)) {
        previous = active;
        remaining = fadeSamples;
        fadeLength = fadeSamples;
    } else {
        previous = -1;
        remaining = 0;
    }
    active = index;
    if (isValidSlot(index))
        models[static_cast<std::size_t>(index)]->setEnabled(true);
}

void MultiModelProcessor::processStereo(const float* const* inputs, float* const* outputs, std::int32_t frames) noexcept
{
    const ScopedDenormalFlush denormalFlush;
    const int n = std::max(frames, 0);
    if (!isFading()) {
        play(active, inputs, outputs, n);
        return;
    }
    // A block beyond the set-up maximum fades as consecutive blocks that fit the scratch buffers;
    // only a processor that was never set up has to grow them, which allocates.
    if (scratchLeft.empty()) {
        scratchLeft.resize(static_cast<std::size_t>(n));
        scratchRight.resize(static_cast<std::size_t>(n));
    }
    const int slice = std::max(static_cast<int>(scratchLeft.size()), 1);
    int offset = 0;
    do {
        const int length = std::min(slice, n - offset);
        const float* const sliceInputs[] = {inputs[0] + offset, inputs[1] + offset};
        float* const sliceOutputs[] = {outputs[0] + offset, outputs[1] + offset};
        if (isFading())
            fade(sliceInputs, sliceOutputs, length);
        else
            play(active, sliceInputs, sliceOutputs, length);
        offset += length;
    } while (offset < n);
}

bool MultiModelProcessor::isFading() const noexcept
{
    return remaining > 0;
}

void MultiModelProcessor::play(std::int32_t slot, const float* const* inputs, float* const* outputs, int n) noexcept
{
    if (!isValidSlot(slot)) {
        passThrough(inputs, outputs, n);
        return;
    }
    const auto index = static_cast<std::size_t>(slot);
    if (loadedSlots[index])
        models[index]->processStereo(inputs, outputs, n);
    else
        passThrough(inputs, outputs, n);
    const float gain = makeUpGains[index];
    if (gain == 1.0f)
        return;
    for (int channel = 0; channel < (outputs[1] == outputs[0] ? 1 : 2); ++channel)
        for (int i = 0; i < n; ++i)
            outputs[channel][i] *= gain;
}

// Both sides render the block once each at their own make-up gain, the old one into the scratch
// buffers and the new one into the outputs, and one pass mixes them. The new side's weight is 0
// on the first sample after the switch and (L - 1) / L on the L-th; once the fade ends, the old slot stops.
void MultiModelProcessor::fade(const float* const* inputs, float* const* outputs, int n) noexcept
{
    float* const scratch[] = {scratchLeft.data(), scratchRight.data()};
    play(previous, inputs, scratch, n);
    play(active, inputs, outputs, n);

    const int fading = std::min(n, remaining);
    const auto length = static_cast<float>(fadeLength);
    for (int i = 0; i < fading; ++i) {
        const float w = 1.0f - static_cast<float>(remaining - i) / length;
        outputs[0][i] = outputs[0][i] * w + scratchLeft[static_cast<std::size_t>(i)] * (1.0f - w);
        outputs[1][i] = outputs[1][i] * w + scratchRight[static_cast<std::size_t>(i)] * (1.0f - w);
    }
    remaining -= fading;
    if (remaining == 0) {
        if (isValidSlot(previous))
            models[static_cast<std::size_t>(previous)]->setEnabled(false);
        previous = -1;
    }
}

void MultiModelProcessor::setInputLimiterThreshold(float threshold) noexcept
{
    for (auto& model : models)
        model->setInputLimiterThreshold(threshold);
}

void MultiModelProcessor::reset() noexcept
{
    for (auto& model : models)
        model->reset();
}

} // namespace Varnholt

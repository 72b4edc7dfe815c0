#include "ModelEngine/MultiModelProcessor.h"

#include "ModelEngine/PassThrough.h"
#include "ModelEngine/ScopedDenormalFlush.h"

#include <algorithm>
#include <cstddef>

namespace Varnholt {

MultiModelProcessor::MultiModelProcessor(std::int32_t slotCount)
    : models(static_cast<std::size_t>(slotCount)), loadedSlots(models.size(), false), makeUpGains(models.size(), 1.0f),
      fadeOutSlotWeights(models.size(), 0.0f)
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
    for (auto* buffer : {&scratchLeft, &scratchRight, &sourceLeft, &sourceRight})
        buffer->resize(frames);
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
    // What sounds now is what fades out: the selection alone, or mid-fade the mix so far, whose
    // sources all carry on under the new fade; dropping one would jump.
    const bool sounding = isFading() || isValidSlot(active);
    const float kept = isFading() ? 1.0f - fadeInWeight() : 0.0f;
    for (float& weight : fadeOutSlotWeights)
        weight *= kept;
    fadeOutDryWeight *= kept;
    (isValidSlot(active) ? fadeOutSlotWeights[static_cast<std::size_t>(active)] : fadeOutDryWeight) += 1.0f - kept;
    // Any change of what sounds fades, from none (the dry input) as from a slot: a slot switched on
    // resumes the signal state it was left with, which would otherwise start with a jump.
    if (sounding || isValidSlot(index)) {
        remaining = fadeSamples;
        fadeLength = fadeSamples;
    } else {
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
        for (auto* buffer : {&scratchLeft, &scratchRight, &sourceLeft, &sourceRight})
            buffer->resize(static_cast<std::size_t>(n));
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

float MultiModelProcessor::fadeInWeight() const noexcept
{
    return 1.0f - static_cast<float>(remaining) / static_cast<float>(fadeLength);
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

// The faded-out mix gathers into the scratch buffers, each of its sources rendered once at its own
// make-up gain and weighted, before the new side renders into the outputs (which may be the
// inputs); one pass then mixes them. The new side's weight is 0 on the first sample after the
// switch and (L - 1) / L on the L-th; a share of it still in the faded-out mix stays on top. Once
// the fade ends, the slots faded out stop.
void MultiModelProcessor::fade(const float* const* inputs, float* const* outputs, int n) noexcept
{
    const auto frames = static_cast<std::size_t>(n);
    std::fill_n(scratchLeft.begin(), frames, 0.0f);
    std::fill_n(scratchRight.begin(), frames, 0.0f);
    const auto gather = [&](const float* left, const float* right, float weight) noexcept {
        for (std::size_t i = 0; i < frames; ++i) {
            scratchLeft[i] += left[i] * weight;
            scratchRight[i] += right[i] * weight;
        }
    };
    if (isValidSlot(active) && fadeOutDryWeight > 0.0f)
        gather(inputs[0], inputs[1], fadeOutDryWeight);
    for (std::size_t slot = 0; slot < models.size(); ++slot) {
        const float weight = fadeOutSlotWeights[slot];
        if (weight <= 0.0f || static_cast<std::int32_t>(slot) == active)
            continue;
        float* const source[] = {sourceLeft.data(), sourceRight.data()};
        play(static_cast<std::int32_t>(slot), inputs, source, n);
        gather(sourceLeft.data(), sourceRight.data(), weight);
    }
    play(active, inputs, outputs, n);

    const float activeShare = isValidSlot(active) ? fadeOutSlotWeights[static_cast<std::size_t>(active)] : fadeOutDryWeight;
    const int fading = std::min(n, remaining);
    const auto length = static_cast<float>(fadeLength);
    for (int i = 0; i < fading; ++i) {
        const float w = 1.0f - static_cast<float>(remaining - i) / length;
        const float fadingOut = 1.0f - w;
        const float newSide = w + fadingOut * activeShare;
        const auto index = static_cast<std::size_t>(i);
        outputs[0][i] = outputs[0][i] * newSide + scratchLeft[index] * fadingOut;
        outputs[1][i] = outputs[1][i] * newSide + scratchRight[index] * fadingOut;
    }
    remaining -= fading;
    if (remaining == 0) {
        for (std::size_t slot = 0; slot < models.size(); ++slot)
            if (fadeOutSlotWeights[slot] > 0.0f && static_cast<std::int32_t>(slot) != active)
                models[slot]->setEnabled(false);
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

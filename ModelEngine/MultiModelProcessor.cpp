#include "ModelEngine/MultiModelProcessor.h"

#include "ModelEngine/PassThrough.h"
#include "ModelEngine/ScopedDenormalFlush.h"

#include <algorithm>
#include <cstddef>

namespace Varnholt {

MultiModelProcessor::MultiModelProcessor(std::int32_t slotCount)
    : models(static_cast<std::size_t>(slotCount)), loadedSlots(models.size(), false)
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

void MultiModelProcessor::setActiveModel(std::int32_t index, std::int32_t fadeSamples) noexcept
{
    if (index == active)
        return;
    if (isValidSlot(active)) {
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
    const bool playing = isValidSlot(active) && loadedSlots[static_cast<std::size_t>(active)];
    const bool fading = isValidSlot(previous) && remaining > 0;
    if (!fading) {
        if (playing)
            models[static_cast<std::size_t>(active)]->processStereo(inputs, outputs, n);
        else
            passThrough(inputs, outputs, n);
        return;
    }
    // Only a block beyond the set-up maximum gets here with too little room.
    if (scratchLeft.size() < static_cast<std::size_t>(n)) {
        scratchLeft.resize(static_cast<std::size_t>(n));
        scratchRight.resize(static_cast<std::size_t>(n));
    }
    std::copy_n(inputs[0], n, scratchLeft.data());
    std::copy_n(inputs[1], n, scratchRight.data());
    float* const scratch[2] = {scratchLeft.data(), scratchRight.data()};
    models[static_cast<std::size_t>(previous)]->processStereo(scratch, scratch, n);
    if (playing)
        models[static_cast<std::size_t>(active)]->processStereo(inputs, outputs, n);
    else
        passThrough(inputs, outputs, n);
    crossfade(outputs, n);
}

// The new side's weight is 0 on the first sample after the switch and (L - 1) / L on the L-th.
void MultiModelProcessor::crossfade(float* const* outputs, int n) noexcept
{
    for (int i = 0; i < n && remaining > 0; ++i) {
        const std::int32_t count = remaining--;
        const float w = 1.0f - static_cast<float>(count) / static_cast<float>(fadeLength);
        outputs[0][i] = outputs[0][i] * w + scratchLeft[static_cast<std::size_t>(i)] * (1.0f - w);
        outputs[1][i] = outputs[1][i] * w + scratchRight[static_cast<std::size_t>(i)] * (1.0f - w);
        if (count == 1) {
            models[static_cast<std::size_t>(previous)]->setEnabled(false);
            previous = -1;
        }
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

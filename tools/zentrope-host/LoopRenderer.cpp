/*
 * Drives the audio unit's render block in pieces of at most blockLimit frames and interleaves its
 * output into the caller's buffer. Input reaches the unit only through pullInputBlock, which the
 * unit calls during a render and which takes frames from the LoopedInput. sampleTime counts frames
 * rendered since construction or warmUp; failed renders are counted and written as silence.
 */
#include "zentrope-host/LoopRenderer.h"

#include <algorithm>

namespace Zentrope {

using namespace AudioToolbox;

// The pull block captures this, so the renderer must stay where it is while the unit may call it.
LoopRenderer::LoopRenderer(AUAudioUnit& unit, LoopedInput& input, AUAudioFrameCount blockFrames)
    : renderedUnit(unit),
      looped(input),
      blockLimit(blockFrames),
      renderBlock(unit.renderBlock()),
      pullInputBlock([this](AudioUnitRenderActionFlags*, const AudioTimeStamp*, AUAudioFrameCount frameCount, std::int64_t,
                             AudioBufferList* inputData) noexcept { return pullInput(frameCount, *inputData); }),
      outputList(static_cast<std::uint32_t>(input.channelCount())),
      block(input.channelCount(), std::vector<float>(blockFrames)),
      pulledChannels(input.channelCount())
{
}

void LoopRenderer::warmUp(std::size_t frames)
{
    // Renders into a scratch buffer, then undoes its effects: the unit is reset, the loop
    // restarted, the sample time zeroed and the failure count cleared.
    std::vector<float> discarded(frames * block.size());
    render(discarded.data(), frames);
    renderedUnit.reset();
    looped.restart();
    sampleTime = 0;
    failedBlockCount.store(0, std::memory_order_relaxed);
}

void LoopRenderer::render(float* interleaved, std::size_t frames) noexcept
{
    const std::size_t channels = block.size();
    while (frames > 0) {
        // 600 frames with a limit of 256 render as 256, 256 and 88.
        const auto count = static_cast<AUAudioFrameCount>(std::min<std::size_t>(frames, blockLimit));
        AudioBufferList& outputData = *outputList.get();
        for (std::size_t channel = 0; channel < channels; ++channel) {
            // One channel per buffer, pointing at the renderer's own block for that channel, sized
            // in bytes.
            outputData.mBuffers[channel] = {1, count * static_cast<std::uint32_t>(sizeof(float)), block[channel].data()};
        }
        const AudioTimeStamp timestamp{sampleTime};
        AudioUnitRenderActionFlags flags = 0;
        const OSStatus status = renderBlock(&flags, &timestamp, count, 0, &outputData, nullptr, &pullInputBlock);
        for (std::size_t channel = 0; channel < channels; ++channel) {
            // The unit may point the buffer at its own memory.
            const auto* rendered = static_cast<const float*>(outputData.mBuffers[channel].mData);
            for (std::size_t frame = 0; frame < count; ++frame) {
                // A failed block writes zeros instead of whatever the buffers hold.
                interleaved[frame * channels + channel] = status == noErr ? rendered[frame] : 0.0f;
            }
        }
        if (status != noErr) {
            failedBlockCount.fetch_add(1, std::memory_order_relaxed);
        }
        sampleTime += count;
        interleaved += count * channels;
        frames -= count;
    }
}

OSStatus LoopRenderer::pullInput(AUAudioFrameCount frameCount, AudioBufferList& inputData) noexcept
{
    // Only channels both the unit asks for and the input has are filled, and frames are cut to the
    // smallest buffer, so nothing is written past any buffer.
    const std::size_t channels = std::min<std::size_t>(inputData.mNumberBuffers, pulledChannels.size());
    std::size_t frames = frameCount;
    for (std::size_t channel = 0; channel < channels; ++channel) {
        AudioBuffer& buffer = inputData.mBuffers[channel];
        frames = std::min<std::size_t>(frames, buffer.mDataByteSize / sizeof(float));
        pulledChannels[channel] = static_cast<float*>(buffer.mData);
    }
    looped.take({pulledChannels.data(), channels}, frames);
    for (std::size_t channel = 0; channel < channels; ++channel) {
        // The byte sizes are set to the frames actually given.
        inputData.mBuffers[channel].mDataByteSize = static_cast<std::uint32_t>(frames * sizeof(float));
    }
    return noErr;
}

} // namespace Zentrope

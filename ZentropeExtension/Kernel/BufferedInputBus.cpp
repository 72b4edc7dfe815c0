/*
 * Holds the bus and PCM buffer that host input is pulled into. The calls run in order: init for
 * each format, allocateRenderResources when rendering is set up, then prepareForPull before each
 * pull. Before a pull it rebuilds the host-writable list from the buffer's true layout, whatever
 * the previous pull left in it.
 */
#include "ZentropeExtension/Kernel/BufferedInputBus.h"

#include "AudioToolbox/OSStatusError.h"

#include <algorithm>

namespace Zentrope {

using namespace AudioToolbox;

void BufferedInputBus::init(std::shared_ptr<AVAudioFormat> format, std::string name)
{
    // Drops the old buffer and its lists, so no pointer into a buffer of an earlier format
    // remains.
    maxFrames = 0;
    pcmBuffer.reset();
    bufferList = nullptr;
    mutableBufferList = nullptr;
    bus = format ? AUAudioUnitBus::make(std::move(format)) : nullptr;
    if (bus) {
        bus->setName(std::move(name));
    }
}

void BufferedInputBus::allocateRenderResources(AUAudioFrameCount frames)
{
    maxFrames = frames;
    pcmBuffer = AVAudioPCMBuffer::make(bus ? bus->format() : nullptr, frames);
    // A bus without a format yields no buffer, and the allocation fails with this error.
    if (!pcmBuffer) {
        throw OSStatusError(kAudioUnitErr_FormatNotSupported);
    }
    bufferList = pcmBuffer->audioBufferList();
    mutableBufferList = pcmBuffer->mutableAudioBufferList();
}

void BufferedInputBus::prepareForPull(AUAudioFrameCount frameCount) noexcept
{
    // With maxFrames 512 and frameCount 1024: 512 × 4 = 2048 bytes per buffer, so a pull never
    // claims more than was allocated.
    const auto byteSize = static_cast<std::uint32_t>(std::min(maxFrames, frameCount) * sizeof(float));
    mutableBufferList->mNumberBuffers = bufferList->mNumberBuffers;
    for (std::uint32_t index = 0; index < bufferList->mNumberBuffers; ++index) {
        mutableBufferList->mBuffers[index].mNumberChannels = bufferList->mBuffers[index].mNumberChannels;
        // The previous pull may have replaced the data pointers, so each is reset to the buffer's
        // own memory.
        mutableBufferList->mBuffers[index].mData = bufferList->mBuffers[index].mData;
        mutableBufferList->mBuffers[index].mDataByteSize = byteSize;
    }
}

} // namespace Zentrope

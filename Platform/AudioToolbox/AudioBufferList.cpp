/*
 * Builds a zeroed list in raw bytes sized for its buffers.
 */
#include "AudioToolbox/AudioBufferList.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace AudioToolbox {

// A count of 0 still reserves one buffer, the one the struct declares.
AudioBufferListStorage::AudioBufferListStorage(std::uint32_t bufferCount)
    : bytes_(std::make_unique<std::byte[]>(offsetof(AudioBufferList, mBuffers)
                                           + sizeof(AudioBuffer) * std::max<std::size_t>(bufferCount, 1))),
      list_(new (bytes_.get()) AudioBufferList{})
{
    list_->mNumberBuffers = bufferCount;
}

} // namespace AudioToolbox

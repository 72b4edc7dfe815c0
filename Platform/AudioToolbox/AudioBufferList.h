#pragma once

#include <cstdint>
#include <memory>

namespace AudioToolbox {

// One buffer of audio: for the standard formats, one channel of 32-bit float samples.
struct AudioBuffer {
    std::uint32_t mNumberChannels;
    std::uint32_t mDataByteSize; // bytes of audio in mData
    void* mData;
};

// A count of buffers followed by that many buffers: a list of more than one buffer runs on past
// the end of the one declared here, into storage made for it (AudioBufferListStorage).
struct AudioBufferList {
    std::uint32_t mNumberBuffers;
    AudioBuffer mBuffers[1];
};

// Owns an AudioBufferList with room for a fixed number of buffers, all zero at first.
class AudioBufferListStorage {
public:
    explicit AudioBufferListStorage(std::uint32_t bufferCount);

    AudioBufferList* get() noexcept { return list_; }
    const AudioBufferList* get() const noexcept { return list_; }

private:
    std::unique_ptr<std::byte[]> bytes_;
    AudioBufferList* list_;
};

} // namespace AudioToolbox

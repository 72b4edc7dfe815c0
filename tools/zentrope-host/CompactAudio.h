#pragma once

#include "zentrope-host/AudioFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Zentrope {

// What a source that cannot be read again (a pipe) may hold, read whole into memory.
inline constexpr std::size_t compactAudioByteLimit = std::size_t{1} << 30; // 1 GiB

// Audio read once from a source and held in memory in the width of its samples in the file:
// 8, 16 or 24-bit integers as one, two or three bytes, anything else as 32-bit floats. Read
// from the start as often as asked, it gives back the samples it was given.
class CompactAudio : public AudioSource {
public:
    // Reads the source to its end. Throws HostError when it cannot, and, naming the source by
    // `name`, when it holds more than `byteLimit` bytes.
    CompactAudio(AudioSource& source, const std::string& name, std::size_t byteLimit = compactAudioByteLimit);

    std::size_t read(float* const* channelData, std::size_t frameLimit) override;
    void rewind() override { position = 0; }

    // The bytes its samples take.
    std::size_t bytesHeld() const noexcept { return samples.size(); }

private:
    struct Held {
        std::size_t sampleBytes;
        std::vector<std::uint8_t> samples; // interleaved, little-endian
    };
    static Held readWhole(AudioSource& source, const std::string& name, std::size_t byteLimit);
    CompactAudio(const AudioSource& source, Held held);

    std::size_t sampleBytes;
    std::vector<std::uint8_t> samples;
    std::size_t position = 0; // in frames
};

} // namespace Zentrope

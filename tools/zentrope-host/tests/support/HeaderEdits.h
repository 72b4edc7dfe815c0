#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace Zentrope {

// Sets the frame count in a FLAC file's stream information: its 36 bits before the checksum.
inline void setFlacFrameCount(const std::filesystem::path& path, std::uint64_t frames)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    char count[5];
    file.seekg(21);
    file.read(count, 5);
    count[0] = static_cast<char>((count[0] & 0xf0) | static_cast<int>(frames >> 32 & 0x0f));
    for (int index = 1; index < 5; ++index) {
        count[index] = static_cast<char>(frames >> (8 * (4 - index)) & 0xff);
    }
    file.seekp(21);
    file.write(count, 5);
}

// Sets the sample rate in a FLAC file's stream information: its first 20 bits after the block
// and frame sizes.
inline void setFlacSampleRate(const std::filesystem::path& path, std::uint32_t rate)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    char bytes[3];
    file.seekg(18);
    file.read(bytes, 3);
    bytes[0] = static_cast<char>(rate >> 12 & 0xff);
    bytes[1] = static_cast<char>(rate >> 4 & 0xff);
    bytes[2] = static_cast<char>((rate & 0x0f) << 4 | (bytes[2] & 0x0f));
    file.seekp(18);
    file.write(bytes, 3);
}

// Sets the size a WAV file's first chunk of this id states (little-endian, after its id).
inline void setWavChunkSize(const std::filesystem::path& path, std::string_view chunk, std::uint32_t size)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(file)), {});
    const char bytes[4] = {static_cast<char>(size & 0xff), static_cast<char>(size >> 8 & 0xff),
                           static_cast<char>(size >> 16 & 0xff), static_cast<char>(size >> 24 & 0xff)};
    file.seekp(static_cast<std::streamoff>(contents.find(chunk) + 4));
    file.write(bytes, 4);
}

// Overwrites bytes of a WAV or AIFF file at an offset into the body of its first chunk of this id.
inline void patchChunk(const std::filesystem::path& path, std::string_view chunk, std::size_t offset, std::string_view bytes)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(file)), {});
    file.seekp(static_cast<std::streamoff>(contents.find(chunk) + 8 + offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace Zentrope

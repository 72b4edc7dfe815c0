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

// Overwrites bytes of a WAV or AIFF file at an offset into the body of its first chunk of this id.
inline void patchChunk(const std::filesystem::path& path, std::string_view chunk, std::size_t offset, std::string_view bytes)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(file)), {});
    file.seekp(static_cast<std::streamoff>(contents.find(chunk) + 8 + offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace Zentrope

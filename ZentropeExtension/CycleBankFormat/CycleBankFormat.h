#pragma once

#include "ZentropeExtension/CycleBankFormat/LittleEndian.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Zentrope {

// The cycle-bank data file: little-endian, a 52-byte header, then three sections (frame table,
// note map, sample data) that the header finds by byte offset and that may lie in any order.
namespace CycleBankFormat {

inline constexpr std::array<std::uint8_t, 8> magic{'D', 'I', 'Z', 'O', 'V', '0', '0', '1'};
inline constexpr std::uint32_t version = 1;
inline constexpr std::uint32_t noteCount = 128;
inline constexpr std::uint8_t highestNote = 127;

inline constexpr std::size_t headerSize = 52;
inline constexpr std::size_t frameRecordSize = 16;
inline constexpr std::size_t noteRecordSize = 8;
inline constexpr std::size_t noteMapSize = noteCount * noteRecordSize;
inline constexpr std::size_t sampleSize = 4;

// Byte positions of the header's fields.
namespace HeaderField {
inline constexpr std::size_t magic = 0;
inline constexpr std::size_t version = 8;
inline constexpr std::size_t sampleRate = 12;
inline constexpr std::size_t frameCount = 16;
inline constexpr std::size_t noteCount = 20;
inline constexpr std::size_t sampleCount = 24;
inline constexpr std::size_t frameTableOffset = 28;
inline constexpr std::size_t noteMapOffset = 36;
inline constexpr std::size_t sampleDataOffset = 44;
} // namespace HeaderField

// Byte positions inside one frame record: start (u32), length (u32), note (u16), two unread
// bytes, weight (f32).
namespace FrameField {
inline constexpr std::size_t start = 0;
inline constexpr std::size_t length = 4;
inline constexpr std::size_t note = 8;
inline constexpr std::size_t weight = 12;
} // namespace FrameField

// Byte positions inside one note-map record: first frame index (u32), frame count (u32).
namespace NoteField {
inline constexpr std::size_t first = 0;
inline constexpr std::size_t count = 4;
} // namespace NoteField

} // namespace CycleBankFormat

// The file's header as values.
struct CycleBankHeader {
    std::array<std::uint8_t, 8> magic{};
    std::uint32_t version = 0;
    std::uint32_t sampleRate = 0;       // Hz of the recorded frames
    std::uint32_t frameCount = 0;       // records in the frame table
    std::uint32_t noteCount = 0;        // records in the note map
    std::uint32_t sampleCount = 0;      // floats in the sample data
    std::uint64_t frameTableOffset = 0; // bytes from the start of the file
    std::uint64_t noteMapOffset = 0;
    std::uint64_t sampleDataOffset = 0;

    // Decodes the header from the file's first 52 bytes.
    static CycleBankHeader read(const std::uint8_t* bytes) noexcept
    {
        using namespace CycleBankFormat;
        using LittleEndian::load;
        CycleBankHeader header;
        for (std::size_t i = 0; i < header.magic.size(); ++i)
            header.magic[i] = bytes[HeaderField::magic + i];
        header.version = load<std::uint32_t>(bytes + HeaderField::version);
        header.sampleRate = load<std::uint32_t>(bytes + HeaderField::sampleRate);
        header.frameCount = load<std::uint32_t>(bytes + HeaderField::frameCount);
        header.noteCount = load<std::uint32_t>(bytes + HeaderField::noteCount);
        header.sampleCount = load<std::uint32_t>(bytes + HeaderField::sampleCount);
        header.frameTableOffset = load<std::uint64_t>(bytes + HeaderField::frameTableOffset);
        header.noteMapOffset = load<std::uint64_t>(bytes + HeaderField::noteMapOffset);
        header.sampleDataOffset = load<std::uint64_t>(bytes + HeaderField::sampleDataOffset);
        return header;
    }

    // Encodes the header into 52 bytes.
    void write(std::uint8_t* bytes) const noexcept
    {
        using namespace CycleBankFormat;
        using LittleEndian::store;
        for (std::size_t i = 0; i < magic.size(); ++i)
            bytes[HeaderField::magic + i] = magic[i];
        store(bytes + HeaderField::version, version);
        store(bytes + HeaderField::sampleRate, sampleRate);
        store(bytes + HeaderField::frameCount, frameCount);
        store(bytes + HeaderField::noteCount, noteCount);
        store(bytes + HeaderField::sampleCount, sampleCount);
        store(bytes + HeaderField::frameTableOffset, frameTableOffset);
        store(bytes + HeaderField::noteMapOffset, noteMapOffset);
        store(bytes + HeaderField::sampleDataOffset, sampleDataOffset);
    }
};

} // namespace Zentrope

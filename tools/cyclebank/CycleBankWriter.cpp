/*
 * Collects frames and their samples as they are added, then lays them out as one cycle-bank file:
 * a header, then the frame table, note map and sample data in a chosen order. addFrame appends a
 * frame record whose start indexes a single shared sample vector. bytes() sorts a copy of the
 * records by note and works out each section's offset from the order. It then stores the header,
 * the records, each note's range of records and the samples, using the format's little-endian
 * store. write() saves bytes() in the standard order.
 */
#include "cyclebank/CycleBankWriter.h"

#include "ZentropeExtension/CycleBankFormat/CycleBankFormat.h"

#include <algorithm>
#include <fstream>

CycleBankWriter::CycleBankWriter(std::uint32_t sampleRate)
    : sampleRate(sampleRate)
{
}

void CycleBankWriter::addFrame(std::uint16_t note, std::span<const float> frameSamples, float weight)
{
    // start is the number of samples held before this frame's own are appended, so it indexes the
    // frame's first sample; after frames of 100 and 50 samples, the next frame starts at 150.
    frames.push_back({static_cast<std::uint32_t>(samples.size()), static_cast<std::uint32_t>(frameSamples.size()), note, weight});
    samples.insert(samples.end(), frameSamples.begin(), frameSamples.end());
}

std::vector<std::uint8_t> CycleBankWriter::bytes(std::array<Section, 3> order) const
{
    using namespace Zentrope::CycleBankFormat;
    using Zentrope::CycleBankHeader;
    using Zentrope::LittleEndian::store;

    // The table lists frames by note; samples stay where they were added, as starts point at them.
    std::vector<Frame> table = frames;
    // A stable sort keeps frames of one note in the order they were added, so a note's plain
    // frame, added first, stays first in its group.
    std::stable_sort(table.begin(), table.end(), [](const Frame& a, const Frame& b) { return a.note < b.note; });

    CycleBankHeader header;
    header.magic = magic;
    header.version = version;
    header.sampleRate = sampleRate;
    header.frameCount = static_cast<std::uint32_t>(table.size());
    header.noteCount = noteCount;
    header.sampleCount = static_cast<std::uint32_t>(samples.size());

    // Each section begins where the one before it in order ends; in standard order the frame table
    // starts at headerSize, the note map frameRecordSize times the frame count later.
    std::size_t offset = headerSize;
    for (const Section section : order) {
        switch (section) {
        case Section::frameTable:
            header.frameTableOffset = offset;
            offset += table.size() * frameRecordSize;
            break;
        case Section::noteMap:
            header.noteMapOffset = offset;
            offset += noteMapSize;
            break;
        case Section::sampleData:
            header.sampleDataOffset = offset;
            offset += samples.size() * sampleSize;
            break;
        }
    }

    // offset now equals the end of the last section, which is the whole file's size.
    std::vector<std::uint8_t> file(offset);
    header.write(file.data());

    for (std::size_t i = 0; i < table.size(); ++i) {
        std::uint8_t* record = file.data() + header.frameTableOffset + i * frameRecordSize;
        store(record + FrameField::start, table[i].start);
        store(record + FrameField::length, table[i].length);
        store(record + FrameField::note, table[i].note);
        store(record + FrameField::weight, table[i].weight);
    }

    for (std::uint32_t note = 0; note < noteCount; ++note) {
        // Because table is sorted by note, these two partition points bound the note's group; a
        // note with no frames gets count 0 and first at the place its group would take.
        const auto first = std::partition_point(table.begin(), table.end(), [&](const Frame& f) { return f.note < note; });
        const auto end = std::partition_point(first, table.end(), [&](const Frame& f) { return f.note <= note; });
        std::uint8_t* record = file.data() + header.noteMapOffset + note * noteRecordSize;
        store(record + NoteField::first, static_cast<std::uint32_t>(first - table.begin()));
        store(record + NoteField::count, static_cast<std::uint32_t>(end - first));
    }

    for (std::size_t i = 0; i < samples.size(); ++i)
        store(file.data() + header.sampleDataOffset + i * sampleSize, samples[i]);
    return file;
}

bool CycleBankWriter::write(const std::string& path) const
{
    // write always uses standardOrder; other orders come only through bytes().
    const std::vector<std::uint8_t> file = bytes();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    // good() after close is false if opening, writing or closing failed.
    return out.good();
}

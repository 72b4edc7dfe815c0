// Loading a cycle-bank data file into a CycleBankOscillator.
#include "ZentropeExtension/CycleBankFormat/CycleBankFormat.h"
#include "ZentropeExtension/Kernel/CycleBankOscillator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace Zentrope {

namespace {

// A frame shorter than this fails the whole load, so every loaded frame has at least four samples.
constexpr std::uint32_t minimumFrameLength = 4;
// Floor for a stored weight. NaN also becomes this value, so every loaded frame keeps a positive
// chance of being drawn.
constexpr float minimumWeight = 0.001f;

// Whether count bytes from offset lie inside a file of size bytes, without the sum overflowing.
bool liesInside(std::uint64_t offset, std::uint64_t count, std::uint64_t size) noexcept
{
    // Testing offset first keeps size - offset from wrapping. For example, with offset 10, count 5
    // and size 12, 10 <= 12 holds but 5 > 2, so the result is false without ever forming offset +
    // count.
    return offset <= size && count <= size - offset;
}

// The whole file, or nothing when it is not a readable regular file.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path)
{
    std::error_code error;
    // The error_code overloads report a missing path, a directory or a filesystem failure through
    // nullopt instead of throwing.
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file.good())
        return std::nullopt;
    // The buffer is sized from file_size beforehand. If the read comes up short, gcount differs
    // from size and the whole file is refused.
    std::vector<std::uint8_t> bytes(size);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (static_cast<std::uint64_t>(file.gcount()) != size)
        return std::nullopt;
    return bytes;
}

} // namespace

void CycleBankOscillator::clearBank() noexcept
{
    bankSamples.clear();
    bankFrames.clear();
    // Every note gets the range {0, 0}, so an empty bank's notes all read as having no frames.
    bankNoteMap.fill({});
    noteLengthSpans.fill({});
}

void CycleBankOscillator::measureNoteLengthSpans() noexcept
{
    // A note with count 0 keeps the span +inf..-inf. chooseFrame gives such a note an infinite
    // least distance without reading its span.
    for (std::size_t n = 0; n < noteCount; ++n) {
        const NoteFrameRange range = bankNoteMap[n];
        LogLengthSpan span{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
        // Widening first to size_t keeps first + count from wrapping in 32 bits. readBank already
        // checked the range against frameCount.
        for (std::size_t frame = range.first; frame < std::size_t{range.first} + range.count; ++frame) {
            span.shortest = std::min(span.shortest, bankFrames[frame].logLength);
            span.longest = std::max(span.longest, bankFrames[frame].logLength);
        }
        noteLengthSpans[n] = span;
    }
}

bool CycleBankOscillator::loadFile(const std::optional<std::string>& path)
{
    // Cleared before the path check, so an absent path or an unreadable file also leaves the bank
    // empty.
    clearBank();
    if (!path)
        return false;
    const auto bytes = readWholeFile(*path);
    return bytes && load(*bytes);
}

bool CycleBankOscillator::load(std::span<const std::uint8_t> bytes)
{
    clearBank();
    if (readBank(bytes))
        return true;
    // Cleared again because readBank may have filled frames, note ranges or samples before the
    // check that failed.
    clearBank();
    return false;
}

bool CycleBankOscillator::readBank(std::span<const std::uint8_t> bytes)
{
    using namespace CycleBankFormat;
    using LittleEndian::load;

    const std::uint64_t size = bytes.size();
    if (size < headerSize)
        return false;
    const CycleBankHeader header = CycleBankHeader::read(bytes.data());
    // The note count must equal noteCount, so the note map fills bankNoteMap exactly.
    if (header.magic != magic || header.version != version || header.sampleRate == 0 || header.noteCount != noteCount)
        return false;

    const std::uint64_t frameCount = header.frameCount;
    const std::uint64_t sampleCount = header.sampleCount;
    // Each of the three tables is checked to lie inside the bytes before anything is read from it.
    if (!liesInside(header.frameTableOffset, frameCount * frameRecordSize, size)
        || !liesInside(header.noteMapOffset, noteMapSize, size)
        || !liesInside(header.sampleDataOffset, sampleCount * sampleSize, size))
        return false;

    bankFrames.reserve(frameCount);
    for (std::uint64_t i = 0; i < frameCount; ++i) {
        const std::uint8_t* record = bytes.data() + header.frameTableOffset + i * frameRecordSize;
        const auto start = load<std::uint32_t>(record + FrameField::start);
        const auto length = load<std::uint32_t>(record + FrameField::length);
        const auto note = load<std::uint16_t>(record + FrameField::note);
        const auto stored = load<float>(record + FrameField::weight);
        // Both NaN and weights below the floor become 0.001. For example, a stored -3 gives 0.001,
        // while 2.5 stays 2.5.
        const float weight = std::isnan(stored) ? minimumWeight : std::max(stored, minimumWeight);
        // An infinite weight would make every later choice meaningless.
        if (length < minimumFrameLength || note > highestNote || start >= sampleCount || length > sampleCount - start
            || std::isinf(weight))
            return false;
        // The note fits uint8_t because it was checked against highestNote. logLength is taken
        // once here for chooseFrame.
        bankFrames.push_back({start, length, static_cast<std::uint8_t>(note), weight, std::log(static_cast<float>(length))});
    }

    for (std::size_t n = 0; n < noteCount; ++n) {
        const std::uint8_t* record = bytes.data() + header.noteMapOffset + n * noteRecordSize;
        const auto first = load<std::uint32_t>(record + NoteField::first);
        const auto count = load<std::uint32_t>(record + NoteField::count);
        // first may equal frameCount only with count 0. Written this way, the test cannot
        // overflow.
        if (first > frameCount || count > frameCount - first)
            return false;
        bankNoteMap[n] = {first, count};
    }

    // A sample that is not finite would stay in everything downstream of the oscillator.
    bankSamples.resize(sampleCount);
    for (std::uint64_t i = 0; i < sampleCount; ++i) {
        const float sample = load<float>(bytes.data() + header.sampleDataOffset + i * sampleSize);
        if (!std::isfinite(sample))
            return false;
        bankSamples[i] = sample;
    }

    // The spans are measured only after every frame and note range has passed, so their indices
    // are all valid.
    measureNoteLengthSpans();
    bankFileRate = header.sampleRate;
    // Resets both frame indices to the bank's size, so the next render chooses afresh from the new
    // frames.
    restart();
    // A file with zero frames or zero samples passes every check above, but hasBank reports false
    // and load then clears it.
    return hasBank();
}

} // namespace Zentrope

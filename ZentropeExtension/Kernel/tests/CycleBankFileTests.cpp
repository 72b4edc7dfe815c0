/*
 * Tests CycleBankOscillator::loadFile on files that CycleBankWriter produces, some of them then
 * altered byte by byte at offsets taken from the format's field constants. A fixture gives each
 * test its own temporary folder. A file that is accepted must leave a bank that passes
 * expectConsistent. Each rejection test first loads a good file, so a refused file must also clear
 * what the bank held before, which expectEmpty checks.
 */
#include "CycleBankTestBanks.h"

#include "ZentropeExtension/CycleBankFormat/CycleBankFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

using namespace Zentrope;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Section = CycleBankWriter::Section;
namespace Format = CycleBankFormat;

// These counts match smallBank: five frames whose lengths 4 + 6 + 4 + 5 + 4 add up to 23 samples.
constexpr std::uint32_t frameCount = 5;
constexpr std::uint32_t sampleCount = 23;

// Five frames added out of note order: the writer groups them as notes 0, 60, 60, 62, 127.
CycleBankWriter smallBank()
{
    // The writer's sample rate of 22,050 is what fileRate must report after loading.
    CycleBankWriter writer(22050);
    writer.addFrame(60, std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}, 1.0f);
    writer.addFrame(62, std::vector<float>{1, 2, 3, 4, 5, 6}, 2.5f);
    writer.addFrame(0, std::vector<float>{-1, -2, -3, -4}, 0.0f);
    writer.addFrame(60, std::vector<float>{7, 8, 9, 10, 11}, 0.5f);
    writer.addFrame(127, std::vector<float>{-0.5f, 0.5f, -0.25f, 0.25f}, -1.0f);
    return writer;
}

// These store little-endian values at a byte offset into the vector; the caller must keep the
// offset plus the value's size inside it.
void putU16(Bytes& bytes, std::uint64_t at, std::uint16_t value) { LittleEndian::store(bytes.data() + at, value); }
void putU32(Bytes& bytes, std::uint64_t at, std::uint32_t value) { LittleEndian::store(bytes.data() + at, value); }
void putU64(Bytes& bytes, std::uint64_t at, std::uint64_t value) { LittleEndian::store(bytes.data() + at, value); }
void putF32(Bytes& bytes, std::uint64_t at, float value) { LittleEndian::store(bytes.data() + at, value); }

// Offsets are read from the bytes' own header each time, so they follow whatever section order the
// file was written in.
CycleBankHeader headerOf(const Bytes& bytes) { return CycleBankHeader::read(bytes.data()); }
// Frame i's record sits at frameTableOffset + i × frameRecordSize; noteRecord and sampleAt work
// the same way for their sections.
std::uint64_t frameRecord(const Bytes& bytes, std::uint64_t i) { return headerOf(bytes).frameTableOffset + i * Format::frameRecordSize; }
std::uint64_t noteRecord(const Bytes& bytes, std::uint64_t n) { return headerOf(bytes).noteMapOffset + n * Format::noteRecordSize; }
std::uint64_t sampleAt(const Bytes& bytes, std::uint64_t i) { return headerOf(bytes).sampleDataOffset + i * Format::sampleSize; }

// An empty bank has no frames and no samples, a range of {0, 0} for every note, and hasBank false.
void expectEmpty(const CycleBankOscillator& bank)
{
    EXPECT_TRUE(bank.frames().empty());
    EXPECT_TRUE(bank.samples().empty());
    EXPECT_TRUE(std::all_of(bank.noteMap().begin(), bank.noteMap().end(), [](NoteFrameRange r) { return r.first == 0 && r.count == 0; }));
    EXPECT_FALSE(bank.hasBank());
}

// What a successful load must leave, whatever the file held.
void expectConsistent(const CycleBankOscillator& bank)
{
    const auto& frames = bank.frames();
    const auto& samples = bank.samples();
    // These ASSERTs end only this helper, not the calling test.
    ASSERT_FALSE(frames.empty());
    ASSERT_FALSE(samples.empty());
    EXPECT_GT(bank.fileRate(), 0.0);
    for (const CycleFrame& frame : frames) {
        EXPECT_GE(frame.length, 4u);
        EXPECT_LE(std::uint64_t{frame.start} + frame.length, samples.size());
        EXPECT_LE(frame.note, 127);
        // Loading stores weights of at least 0.001, so no weight can be zero, negative or
        // infinite.
        EXPECT_TRUE(std::isfinite(frame.weight) && frame.weight >= 0.001f);
    }
    for (const NoteFrameRange range : bank.noteMap())
        EXPECT_LE(std::uint64_t{range.first} + range.count, frames.size());
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
    // After a load, the current and next frame positions both start at the frame count, one past
    // the last frame, and the phase starts at zero.
    EXPECT_EQ(bank.currentFrame(), frames.size());
    EXPECT_EQ(bank.nextFrame(), frames.size());
    EXPECT_EQ(bank.phase(), 0.0);
}

// A scratch folder for the files these tests write, removed afterwards.
class CycleBankFile : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the test so that tests never share files.
        folder = std::filesystem::path(testing::TempDir()) / (std::string("CycleBankFile-") + test->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string write(const Bytes& bytes, const std::string& name = "bank.bin") const
    {
        const std::string path = (folder / name).string();
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::filesystem::path folder;
};

TEST_F(CycleBankFile, loadsItsSectionsInAnyOrder)
{
    // All six orderings of the three sections in the file.
    const std::vector<std::array<Section, 3>> orders{
        {Section::frameTable, Section::noteMap, Section::sampleData},
        {Section::frameTable, Section::sampleData, Section::noteMap},
        {Section::noteMap, Section::frameTable, Section::sampleData},
        {Section::noteMap, Section::sampleData, Section::frameTable},
        {Section::sampleData, Section::frameTable, Section::noteMap},
        {Section::sampleData, Section::noteMap, Section::frameTable},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::Message() << "order " << int(order[0]) << int(order[1]) << int(order[2]));
        CycleBankOscillator bank;
        ASSERT_TRUE(bank.loadFile(write(smallBank().bytes(order))));

        EXPECT_EQ(bank.fileRate(), 22050.0);
        // Sample data keeps the order in which frames were added, not note order; for example,
        // note 0's frame starts at 10, after the 4 + 6 samples of the frames added before it.
        const std::vector<float> samples{0.1f, 0.2f, 0.3f, 0.4f, 1, 2, 3, 4, 5, 6, -1, -2, -3, -4, 7, 8, 9, 10, 11, -0.5f, 0.5f, -0.25f, 0.25f};
        EXPECT_EQ(bank.samples(), samples);

        // start, length, note, weight (0 and -1 are stored as 0.001), grouped by note.
        const std::vector<std::tuple<std::uint32_t, std::uint32_t, int, float>> frames{
            {10, 4, 0, 0.001f}, {0, 4, 60, 1.0f}, {14, 5, 60, 0.5f}, {4, 6, 62, 2.5f}, {19, 4, 127, 0.001f}};
        ASSERT_EQ(bank.frames().size(), frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const CycleFrame& frame = bank.frames()[i];
            EXPECT_EQ(std::tuple(frame.start, frame.length, int(frame.note), frame.weight), frames[i]) << "frame " << i;
            EXPECT_FLOAT_EQ(frame.logLength, std::log(static_cast<float>(frame.length)));
        }

        // An empty note's range starts where the next frames begin: note 1 at 1, note 61 at 3,
        // note 126 at 4.
        const auto range = [&](int note) { return std::pair(bank.noteMap()[note].first, bank.noteMap()[note].count); };
        EXPECT_EQ(range(0), std::pair(0u, 1u));
        EXPECT_EQ(range(1), std::pair(1u, 0u));
        EXPECT_EQ(range(60), std::pair(1u, 2u));
        EXPECT_EQ(range(61), std::pair(3u, 0u));
        EXPECT_EQ(range(62), std::pair(3u, 1u));
        EXPECT_EQ(range(126), std::pair(4u, 0u));
        EXPECT_EQ(range(127), std::pair(4u, 1u));
        expectConsistent(bank);
    }
}

TEST_F(CycleBankFile, acceptsAnEmptyNoteRangeAtTheEndOfTheFrames)
{
    Bytes bytes = smallBank().bytes();
    // A range that starts exactly at the frame count with a count of 0 ends at the frame count,
    // which is allowed.
    putU32(bytes, noteRecord(bytes, 127) + Format::NoteField::first, frameCount);
    putU32(bytes, noteRecord(bytes, 127) + Format::NoteField::count, 0);
    CycleBankOscillator bank;
    ASSERT_TRUE(bank.loadFile(write(bytes)));
    EXPECT_EQ(bank.noteMap()[127].first, frameCount);
    EXPECT_EQ(bank.noteMap()[127].count, 0u);
}

TEST_F(CycleBankFile, storesAWeightThatIsNotANumberOrMinusInfinityAsTheSmallest)
{
    // NaN and minus infinity are stored as the smallest weight, whereas plus infinity is rejected
    // in the list below.
    for (const float weight : {std::nanf(""), -INFINITY}) {
        SCOPED_TRACE(weight);
        Bytes bytes = smallBank().bytes();
        putF32(bytes, frameRecord(bytes, 2) + Format::FrameField::weight, weight);
        CycleBankOscillator bank;
        ASSERT_TRUE(bank.loadFile(write(bytes)));
        EXPECT_EQ(bank.frames()[2].weight, 0.001f);
        expectConsistent(bank);
    }
}

// One way to make a file invalid: a label for the trace and a change applied to valid bytes.
struct Reject {
    const char* what;
    std::function<void(Bytes&)> spoil;
};

TEST_F(CycleBankFile, refusesEveryFaultAndLeavesTheBankEmpty)
{
    using namespace Format;
    // Offsets near this value make offset + section size wrap around in 64 bits.
    constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    // Each entry spoils one thing in an otherwise valid smallBank file; for example, frame 4
    // starts at 19 with length 4 and ends at 23, the sample count, so length 5 ends one sample
    // past the data, and note 62's range made to start at 3 with count 3 ends at 6, beyond the 5
    // frames.
    const std::vector<Reject> rejects{
        {"a 51-byte file", [](Bytes& b) { b.resize(51); }},
        {"a magic differing in its last character", [](Bytes& b) { b[7] = '2'; }},
        {"version 2", [](Bytes& b) { putU32(b, HeaderField::version, 2); }},
        {"a sample rate of 0", [](Bytes& b) { putU32(b, HeaderField::sampleRate, 0); }},
        {"127 notes", [](Bytes& b) { putU32(b, HeaderField::noteCount, 127); }},
        {"no frames, all else valid",
         [](Bytes& b) {
             // Zero frames is refused even when every note range is set to the consistent {0, 0}.
             putU32(b, HeaderField::frameCount, 0);
             for (std::uint64_t n = 0; n < noteCount; ++n) {
                 putU32(b, noteRecord(b, n) + NoteField::first, 0);
                 putU32(b, noteRecord(b, n) + NoteField::count, 0);
             }
         }},
        {"a frame of length 3", [](Bytes& b) { putU32(b, frameRecord(b, 1) + FrameField::length, 3); }},
        {"a frame of note 128", [](Bytes& b) { putU16(b, frameRecord(b, 1) + FrameField::note, 128); }},
        {"a frame starting at the sample count", [](Bytes& b) { putU32(b, frameRecord(b, 0) + FrameField::start, sampleCount); }},
        {"a frame ending one sample past the samples", [](Bytes& b) { putU32(b, frameRecord(b, 4) + FrameField::length, 5); }},
        {"a frame whose end overflows 32 bits",
         [](Bytes& b) {
             // 19 + 0xFFFFFFF5 = 2³² + 8, which wraps to 8 in 32-bit arithmetic and would then
             // look like it lies inside the 23 samples.
             putU32(b, frameRecord(b, 4) + FrameField::length, 0xFFFFFFFFu - 10);
         }},
        {"an infinite weight", [](Bytes& b) { putF32(b, frameRecord(b, 2) + FrameField::weight, INFINITY); }},
        {"a sample that is not a number", [](Bytes& b) { putF32(b, sampleAt(b, 22), std::nanf("")); }},
        {"an infinite sample", [](Bytes& b) { putF32(b, sampleAt(b, 0), -INFINITY); }},
        {"a frame table one byte past the file",
         [](Bytes& b) { putU64(b, HeaderField::frameTableOffset, b.size() - frameCount * frameRecordSize + 1); }},
        {"a frame table whose end overflows", [](Bytes& b) { putU64(b, HeaderField::frameTableOffset, top - 7); }},
        {"a frame count whose table outgrows 32 bits", [](Bytes& b) { putU32(b, HeaderField::frameCount, 0xFFFFFFFFu); }},
        {"a note map one byte past the file", [](Bytes& b) { putU64(b, HeaderField::noteMapOffset, b.size() - noteMapSize + 1); }},
        {"a note map whose end overflows", [](Bytes& b) { putU64(b, HeaderField::noteMapOffset, top - 511); }},
        {"a note range starting past the frames", [](Bytes& b) { putU32(b, noteRecord(b, 1) + NoteField::first, frameCount + 1); }},
        {"a note range running past the frames", [](Bytes& b) { putU32(b, noteRecord(b, 62) + NoteField::count, 3); }},
        {"a note range whose end overflows",
         [](Bytes& b) {
             // 1 + 0xFFFFFFFF wraps to 0 in 32 bits, which would pass as an end within the five
             // frames.
             putU32(b, noteRecord(b, 5) + NoteField::first, 1);
             putU32(b, noteRecord(b, 5) + NoteField::count, 0xFFFFFFFFu);
         }},
        {"sample data whose end overflows", [](Bytes& b) { putU64(b, HeaderField::sampleDataOffset, top - 3); }},
        {"a sample count whose data outgrows 32 bits", [](Bytes& b) { putU32(b, HeaderField::sampleCount, 0xFFFFFFFFu); }},
        {"a truncated sample block", [](Bytes& b) { b.resize(b.size() - 1); }},
    };

    // A valid file is written once and loaded before each bad one, so every failure has to clear a
    // full bank.
    const std::string good = write(smallBank().bytes(), "good.bin");
    for (const Reject& reject : rejects) {
        SCOPED_TRACE(reject.what);
        Bytes bytes = smallBank().bytes();
        reject.spoil(bytes);
        CycleBankOscillator bank;
        ASSERT_TRUE(bank.loadFile(good));
        // The bank is expected to fail the load and be left empty, not to keep the contents of the
        // good file.
        EXPECT_FALSE(bank.loadFile(write(bytes)));
        expectEmpty(bank);
    }
}

TEST_F(CycleBankFile, refusesNoPathAMissingFileAndAFolder)
{
    const std::string good = write(smallBank().bytes());
    // loadFile takes an optional path, so having no path is a case of its own rather than an empty
    // string.
    const std::vector<std::pair<const char*, std::optional<std::string>>> paths{
        {"no path", std::nullopt},
        {"a missing file", (folder / "missing.bin").string()},
        {"a folder", folder.string()},
    };
    for (const auto& [what, path] : paths) {
        SCOPED_TRACE(what);
        CycleBankOscillator bank;
        ASSERT_TRUE(bank.loadFile(good));
        EXPECT_FALSE(bank.loadFile(path));
        expectEmpty(bank);
    }
}

} // namespace

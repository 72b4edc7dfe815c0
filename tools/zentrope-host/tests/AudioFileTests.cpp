#include "zentrope-host/AudioFile.h"
#include "zentrope-host/HostError.h"
#include "zentrope-host/tests/support/HeaderEdits.h"
#include "testing/PollUntil.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <thread>

using namespace Zentrope;
using Testing::TemporaryFolder;

namespace {

AudioFile tone(int format, double sampleRate, std::size_t channels, std::size_t frames, float level = 0.5f)
{
    AudioFile audio{format, sampleRate, {}};
    for (std::size_t channel = 0; channel < channels; ++channel) {
        std::vector<float> samples(frames);
        for (std::size_t index = 0; index < frames; ++index) {
            samples[index] = level * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * (channel + 1)
                                                                 * static_cast<double>(index) / sampleRate));
        }
        audio.channels.push_back(std::move(samples));
    }
    return audio;
}

// The message of the HostError the call throws; empty when it throws none.
template <class Call>
std::string errorFrom(Call call)
{
    try {
        call();
    } catch (const HostError& error) {
        return error.what();
    }
    return {};
}

struct RoundTrip {
    const char* name;
    int format;
    double sampleRate;
    std::size_t channels;
    float tolerance; // the encoding's step
};

class AudioFileRoundTrip : public testing::TestWithParam<RoundTrip> {};

} // namespace

TEST_P(AudioFileRoundTrip, givesBackTheSamplesRateChannelsAndFormat)
{
    const RoundTrip& row = GetParam();
    const TemporaryFolder folder;
    const AudioFile written = tone(row.format, row.sampleRate, row.channels, 3001);

    writeAudioFile(folder / "sound", written);
    const AudioFile read = readAudioFile(folder / "sound");

    EXPECT_EQ(read.format, row.format);
    EXPECT_EQ(read.sampleRate, row.sampleRate);
    ASSERT_EQ(read.channels.size(), row.channels);
    ASSERT_EQ(read.frameCount(), written.frameCount());
    for (std::size_t channel = 0; channel < row.channels; ++channel) {
        for (std::size_t index = 0; index < read.frameCount(); ++index) {
            ASSERT_NEAR(read.channels[channel][index], written.channels[channel][index], row.tolerance)
                << "channel " << channel << ", frame " << index;
        }
    }
    EXPECT_EQ(folder.listing(), "sound") << "no temporary file is left beside it";
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioFileRoundTrip,
                         testing::Values(RoundTrip{"wav16Mono44k", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 1.0f / 32768},
                                         RoundTrip{"wavFloatStereo48k", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 0},
                                         RoundTrip{"aiff24Stereo96k", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 96000, 2, 1.0f / 8388608},
                                         RoundTrip{"aiffC16Stereo44k", SF_FORMAT_AIFF | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG, 44100, 2, 1.0f / 32768},
                                         RoundTrip{"flac16Mono22k", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 1, 1.0f / 32768},
                                         RoundTrip{"wav16MonoAtTheLowestRate", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1000, 1, 1.0f / 32768},
                                         RoundTrip{"wavFloatStereoAtTheHighestRate", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 768000, 2, 0}),
                         [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(AudioFile, clipsWhatAnIntegerFormatCannotHoldRatherThanWrappingIt)
{
    const TemporaryFolder folder;
    writeAudioFile(folder / "loud.wav", tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 400, 2.0f));

    const AudioFile read = readAudioFile(folder / "loud.wav");
    float peak = 0;
    float lowest = 0;
    for (const float sample : read.channels[0]) {
        peak = std::max(peak, sample);
        lowest = std::min(lowest, sample);
    }
    EXPECT_GT(peak, 0.99f);
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(read.channels[0][5], 0.0f) << "the first rising samples stay positive";
}

TEST(AudioFile, refusesWhatItCannotRenderWithALineSayingWhy)
{
    const TemporaryFolder folder;
    folder.write("notes.txt", "a text file that is not audio at all, long enough to be looked at");
    writeAudioFile(folder / "surround.wav", tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 3, 100));
    writeAudioFile(folder / "voice.ogg", tone(SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1, 4410));
    std::filesystem::create_directory(folder / "folder.wav");
    writeAudioFile(folder / "empty.wav", tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 0));
    writeAudioFile(folder / "cut.wav", tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 22050));
    std::filesystem::resize_file(folder / "cut.wav", std::filesystem::file_size(folder / "empty.wav"));
    // A stream of unknown length that ends with its metadata: each block a last-flag, a type and a
    // 24-bit length.
    writeAudioFile(folder / "empty.flac", tone(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, 4410));
    setFlacFrameCount(folder / "empty.flac", 0);
    {
        std::ifstream flac(folder / "empty.flac", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(flac)), {});
        std::size_t end = 4;
        for (bool last = false; !last; end += 4 + (static_cast<std::size_t>(static_cast<unsigned char>(bytes[end + 1])) << 16
                                              | static_cast<unsigned char>(bytes[end + 2]) << 8
                                              | static_cast<unsigned char>(bytes[end + 3]))) {
            last = (bytes[end] & 0x80) != 0;
        }
        std::filesystem::resize_file(folder / "empty.flac", end);
    }
    // One absurd field each in a WAV's format chunk (rate at 4, channels at 2, bits at 14) or an
    // AIFF's COMM chunk (rate, an extended float, at 8).
    const struct {
        const char* file;
        const char* chunk;
        std::size_t offset;
        std::string_view bytes;
    } patches[] = {{"0Hz.wav", "fmt ", 4, std::string_view("\0\0\0\0", 4)},
                   {"1Hz.wav", "fmt ", 4, std::string_view("\1\0\0\0", 4)},
                   {"999Hz.wav", "fmt ", 4, std::string_view("\xe7\x03\0\0", 4)},
                   {"2^31Hz.wav", "fmt ", 4, std::string_view("\0\0\0\x80", 4)},
                   {"no-channels.wav", "fmt ", 2, std::string_view("\0\0", 2)},
                   {"no-bits.wav", "fmt ", 14, std::string_view("\0\0", 2)},
                   {"1Hz.aiff", "COMM", 8, std::string_view("\x3f\xff\x80\0\0\0\0\0\0\0", 10)}};
    for (const auto& patch : patches) {
        const bool aiff = std::string_view(patch.file).ends_with(".aiff");
        writeAudioFile(folder / patch.file,
                       tone((aiff ? SF_FORMAT_AIFF : SF_FORMAT_WAV) | SF_FORMAT_PCM_16, 44100, 1, 4410));
        patchChunk(folder / patch.file, patch.chunk, patch.offset, patch.bytes);
    }
    // A FLAC's stream information states its rate in 20 bits: from 1 Hz to 1,048,575 Hz.
    for (const auto& [file, rate] : {std::pair{"1Hz.flac", 1u}, std::pair{"1048575Hz.flac", 1048575u}}) {
        writeAudioFile(folder / file, tone(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1, 4410));
        setFlacSampleRate(folder / file, rate);
    }

    const struct {
        const char* file;
        const char* message;
    } rows[] = {
        {"missing.wav", "missing.wav: No such file or directory"},
        {"folder.wav", "folder.wav: is a folder, not an audio file"},
        {"notes.txt", "notes.txt: not a WAV, AIFF or FLAC file"},
        {"voice.ogg", "voice.ogg: not a WAV, AIFF or FLAC file"},
        {"surround.wav", "surround.wav: has 3 channels; the plug-in takes mono or stereo"},
        {"empty.wav", "empty.wav: holds no audio"},
        {"cut.wav", "cut.wav: holds no audio; it ends before any of the 0.50 s its header promises"},
        {"empty.flac", "empty.flac: holds no audio"},
        {"0Hz.wav", "0Hz.wav: its header says 0 Hz; audio files run at 1 kHz to 768 kHz"},
        {"1Hz.wav", "1Hz.wav: its header says 1 Hz; audio files run at 1 kHz to 768 kHz"},
        {"999Hz.wav", "999Hz.wav: its header says 999 Hz; audio files run at 1 kHz to 768 kHz"},
        {"2^31Hz.wav", "2^31Hz.wav: its header says 2147483648 Hz; audio files run at 1 kHz to 768 kHz"},
        {"no-channels.wav", "no-channels.wav: its header says 0 channels, which no audio file has"},
        {"no-bits.wav", "no-bits.wav: its header says 0 bits a sample, which no audio file has"},
        {"1Hz.aiff", "1Hz.aiff: its header says 1 Hz; audio files run at 1 kHz to 768 kHz"},
        {"1Hz.flac", "1Hz.flac: its header says 1 Hz; audio files run at 1 kHz to 768 kHz"},
        {"1048575Hz.flac", "1048575Hz.flac: its header says 1048575 Hz; audio files run at 1 kHz to 768 kHz"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        EXPECT_EQ(errorFrom([&] { readAudioFile(folder / row.file); }), (folder / row.message).string());
    }
}

TEST(AudioFile, failedWriteLeavesTheDestinationAsItWasAndNoTemporaryFile)
{
    const TemporaryFolder folder;
    folder.write("take.wav", "the previous take");
    AudioFile unwritable = tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 100);
    unwritable.format = SF_FORMAT_FLAC | SF_FORMAT_FLOAT; // no such encoding

    EXPECT_NE(errorFrom([&] { writeAudioFile(folder / "take.wav", unwritable); }), "");
    EXPECT_EQ(folder.listing(), "take.wav");
    std::ifstream file(folder / "take.wav");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "the previous take");

    EXPECT_EQ(errorFrom([&] { writeAudioFile(folder / "no-such-folder" / "take.wav", tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 10)); }),
              (folder / "no-such-folder" / "take.wav").string() + ": cannot write: No such file or directory");
}

// A file cut short, as a failed copy or download leaves it, reads as far as it goes and says how
// much its header promised: a WAV or AIFF header states the length of its audio, a FLAC header
// the frames of its stream.
TEST(AudioFile, readsAFileCutShortAsFarAsItGoesAndKnowsWhatItsHeaderPromised)
{
    const struct {
        const char* file;
        int format;
    } rows[] = {{"cut.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                {"cut.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16},
                {"cut.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const TemporaryFolder folder;
        const std::size_t promised = 72 * 4410; // 7.2 s
        const AudioFile whole = tone(row.format, 44100, 2, promised);
        writeAudioFile(folder / row.file, whole);
        const bool compressed = (row.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC;
        // Past the header, 1,000 bytes of audio (250 frames of 16-bit stereo), or a quarter of
        // the compressed stream.
        const std::uintmax_t size = std::filesystem::file_size(folder / row.file);
        std::filesystem::resize_file(folder / row.file, compressed ? size / 4 : size - 4 * promised + 1000);

        const AudioFile read = readAudioFile(folder / row.file);

        if (!compressed) {
            EXPECT_EQ(read.frameCount(), 250u);
        }
        EXPECT_GT(read.frameCount(), 0u);
        EXPECT_LT(read.frameCount(), promised / 2);
        EXPECT_EQ(read.frameCount() + read.framesMissing, promised);
        for (std::size_t index = 0; index < read.frameCount(); ++index) {
            ASSERT_NEAR(read.channels[1][index], whole.channels[1][index], 1.0f / 32768) << "frame " << index;
        }
    }
}

// A header's frame count is taken as a promise, never as the memory to set aside: a FLAC stream
// that claims the most frames its header can state, 2^36 - 1, costs what it holds.
TEST(AudioFile, aHeaderPromisingFarMoreThanTheFileHoldsCostsOnlyWhatItHolds)
{
    const TemporaryFolder folder;
    const AudioFile whole = tone(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, 300);
    writeAudioFile(folder / "boast.flac", whole);
    setFlacFrameCount(folder / "boast.flac", (std::uint64_t{1} << 36) - 1);

    const AudioFile read = readAudioFile(folder / "boast.flac");
    EXPECT_EQ(read.frameCount(), 300u);
    EXPECT_EQ(read.framesMissing, (std::size_t{1} << 36) - 1 - 300);
    EXPECT_LT(read.channels[0].capacity(), 8192u);
}

// A stream written to a pipe cannot go back to write its length: a FLAC header's count is then 0,
// a WAV header's sizes 0xFFFFFFFF; unknown, not a promise.
TEST(AudioFile, readsAStreamOfUnknownLengthToItsEndWithNothingMissing)
{
    const struct {
        const char* file;
        int format;
        void (*leaveLengthUnstated)(const std::filesystem::path&);
    } rows[] = {
        {"streamed.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, [](const std::filesystem::path& file) { setFlacFrameCount(file, 0); }},
        {"streamed.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
         [](const std::filesystem::path& file) {
             setWavChunkSize(file, "RIFF", 0xffffffff);
             setWavChunkSize(file, "data", 0xffffffff);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const TemporaryFolder folder;
        const AudioFile whole = tone(row.format, 44100, 2, 20000);
        writeAudioFile(folder / row.file, whole);
        row.leaveLengthUnstated(folder / row.file);

        const AudioFile read = readAudioFile(folder / row.file);
        EXPECT_EQ(read.frameCount(), 20000u);
        EXPECT_EQ(read.framesMissing, 0u);
        EXPECT_NEAR(read.channels[1][19999], whole.channels[1][19999], 1.0f / 32768);
    }
}

// The frames a file holds are known when it is opened; a file that then loses some (changed
// meanwhile, or on a failing disk) is reported in words of the host's own, not taken as ending
// early, and not with the sound library's "No Error.". Read from its start again, it ends where
// it was cut.
TEST(AudioFile, aFileThatLosesFramesWhileItIsReadIsReportedThenEndsWhereItWasCut)
{
    const TemporaryFolder folder;
    const AudioFile whole = tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 44100);
    writeAudioFile(folder / "shrinking.wav", whole);
    AudioFileReader reader(folder / "shrinking.wav");
    std::vector<float> samples(44100);
    float* channel[] = {samples.data()};
    ASSERT_EQ(reader.read(channel, 22050), 22050u);
    // 24100 frames are left.
    std::filesystem::resize_file(folder / "shrinking.wav", std::filesystem::file_size(folder / "shrinking.wav") - 40000);

    EXPECT_EQ(reader.read(channel, 22050), 2050u) << "what is left comes first";
    EXPECT_NEAR(samples[2049], whole.channels[0][24099], 1.0f / 32768);
    std::string error;
    try {
        reader.read(channel, 22050);
    } catch (const AudioSourceCutShort& cut) {
        error = cut.what();
    }
    EXPECT_EQ(error, (folder / "shrinking.wav").string() + " ended at 0.55 s: it changed after it was opened");

    reader.rewind();
    EXPECT_EQ(reader.frameCount(), 24100u);
    EXPECT_EQ(reader.read(channel, 44100), 24100u);
    EXPECT_EQ(reader.read(channel, 44100), 0u);
}

TEST(AudioFile, readsAWholeFileWithNothingMissing)
{
    const TemporaryFolder folder;
    writeAudioFile(folder / "whole.aiff", tone(SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 48000, 1, 4801));
    const AudioFile read = readAudioFile(folder / "whole.aiff");
    EXPECT_EQ(read.frameCount(), 4801u);
    EXPECT_EQ(read.framesMissing, 0u);
}

// The writer opens its file when it is made, so that a destination it cannot write is known
// before the audio is made; until it finishes, the destination is as it was.
TEST(AudioFile, writerOpensItsFileWhenMadeAndTouchesTheDestinationOnlyWhenItFinishes)
{
    const TemporaryFolder folder;
    const std::filesystem::path nowhere = folder / "no-such-folder" / "take.wav";
    EXPECT_EQ(errorFrom([&] { AudioFileWriter(nowhere, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2); }),
              nowhere.string() + ": cannot write: No such file or directory");
    EXPECT_EQ(errorFrom([&] { AudioFileWriter(folder / "take.flac", SF_FORMAT_FLAC | SF_FORMAT_FLOAT, 44100, 2); }),
              (folder / "take.flac").string() + ": cannot write: Format not recognised.")
        << "libsndfile refuses the encoding when the file is opened";
    EXPECT_EQ(folder.listing(), "");

    folder.write("take.wav", "the previous take");
    const AudioFile audio = tone(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, 100);
    {
        AudioFileWriter abandoned(folder / "take.wav", audio.format, audio.sampleRate, 2);
    }
    EXPECT_EQ(folder.listing(), "take.wav");
    AudioFileWriter writer(folder / "take.wav", audio.format, audio.sampleRate, 2);
    EXPECT_NE(folder.listing(), "take.wav") << "the file is open beside its destination";
    std::ifstream previous(folder / "take.wav");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(previous), {}), "the previous take");

    const float* channels[] = {audio.channels[0].data(), audio.channels[1].data()};
    writer.write(channels, 60);
    writer.write(channels, 0);
    channels[0] += 60;
    channels[1] += 60;
    writer.write(channels, 40);
    EXPECT_NE(folder.listing(), "take.wav");
    writer.finish();
    EXPECT_EQ(folder.listing(), "take.wav");
    EXPECT_EQ(readAudioFile(folder / "take.wav").channels, audio.channels) << "written in pieces, whole";
}

// The kind an AIFF file's header names: "AIFF" or "AIFC".
std::string aiffKind(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string form(12, '\0');
    file.read(form.data(), 12);
    return form.substr(8);
}

// An AIFF-C file of integer samples uncompressed ("NONE", as many programs write it), which
// libsndfile reads as plain AIFF, reads by its header, whatever its name, as the format that
// writes AIFF-C again; plain AIFF stays plain.
TEST(AudioFile, anAiffCFileReadsAsTheFormatThatWritesAiffCAgain)
{
    const TemporaryFolder folder;
    for (const int encoding : {SF_FORMAT_PCM_16, SF_FORMAT_PCM_24, SF_FORMAT_PCM_32}) {
        SCOPED_TRACE(encoding);
        writeAudioFile(folder / "in.aif", tone(SF_FORMAT_AIFF | encoding | SF_ENDIAN_BIG, 44100, 2, 100));
        ASSERT_EQ(aiffKind(folder / "in.aif"), "AIFC");
        patchChunk(folder / "in.aif", "COMM", 18, "NONE");
        const AudioFile read = readAudioFile(folder / "in.aif");
        EXPECT_EQ(read.format, SF_FORMAT_AIFF | encoding | SF_ENDIAN_BIG);
        writeAudioFile(folder / "out.aifc", read);
        EXPECT_EQ(aiffKind(folder / "out.aifc"), "AIFC");
    }
    writeAudioFile(folder / "plain.aiff", tone(SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 44100, 2, 100));
    EXPECT_EQ(aiffKind(folder / "plain.aiff"), "AIFF");
    EXPECT_EQ(readAudioFile(folder / "plain.aiff").format, SF_FORMAT_AIFF | SF_FORMAT_PCM_16);
    EXPECT_EQ(asAiffC(SF_FORMAT_WAV | SF_FORMAT_PCM_16), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

// Samples that are not numbers, or infinite, read as silence, and the reader counts them.
TEST(AudioFile, samplesNotFiniteReadAsSilenceAndAreCounted)
{
    const TemporaryFolder folder;
    AudioFile audio = tone(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, 20000);
    constexpr float infinity = std::numeric_limits<float>::infinity();
    audio.channels[0][3] = std::numeric_limits<float>::quiet_NaN();
    audio.channels[1][3] = infinity;
    audio.channels[0][19999] = -infinity;
    writeAudioFile(folder / "broken.wav", audio);

    AudioFileReader reader(folder / "broken.wav");
    std::vector<std::vector<float>> channels(2, std::vector<float>(20000));
    ASSERT_EQ(reader.read(channelPointers(channels).data(), 20000), 20000u);
    EXPECT_EQ(reader.samplesNotFinite(), 3u);
    EXPECT_EQ(channels[0][3], 0.0f);
    EXPECT_EQ(channels[1][3], 0.0f);
    EXPECT_EQ(channels[0][19999], 0.0f);
    EXPECT_EQ(channels[0][4], audio.channels[0][4]);
}

// Every sample beyond what an integer encoding holds is clipped and counted: at 8 bits everything
// above 127/128, at 16 above 32767/32768, and below -1 at any width. Float keeps them all.
TEST(AudioFile, writerCountsEverySampleItClips)
{
    const std::vector<float> samples{0.5f, 127.0f / 128, 0.995f, 0.99999f, 1.0f, 1.5f, -1.0f, -1.0001f, -2.0f};
    const struct {
        const char* name;
        int format;
        std::size_t clipped;
    } rows[] = {
        {"8-bit WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 6},    {"8-bit AIFF", SF_FORMAT_AIFF | SF_FORMAT_PCM_S8, 6},
        {"16-bit WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 5},  {"24-bit FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 4},
        {"float WAV", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0},
    };
    const TemporaryFolder folder;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AudioFileWriter writer(folder / "clipped", row.format, 44100, 1);
        const float* channel[] = {samples.data()};
        writer.write(channel, samples.size());
        writer.finish();
        EXPECT_EQ(writer.samplesClipped(), row.clipped);
    }
}

// The mode of a file: its permission bits.
mode_t permissionsOf(const std::filesystem::path& path)
{
    struct stat status{};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// A file replaced keeps its permission bits, and its group where the user may give it that group;
// a new one has the user's default.
TEST(AudioFile, aReplacedFileKeepsItsPermissionsAndItsGroup)
{
    const TemporaryFolder folder;
    const AudioFile audio = tone(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, 100);
    writeAudioFile(folder / "new.wav", audio);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(permissionsOf(folder / "new.wav"), 0666 & ~mask);

    for (const mode_t mode : {0600, 0640, 0444}) {
        SCOPED_TRACE(mode);
        folder.write("take.wav", "the previous take");
        std::filesystem::permissions(folder / "take.wav", static_cast<std::filesystem::perms>(mode));
        writeAudioFile(folder / "take.wav", audio);
        EXPECT_EQ(permissionsOf(folder / "take.wav"), mode);
        EXPECT_EQ(readAudioFile(folder / "take.wav").channels, audio.channels);
    }

    // Another group the user may give files: any, for the superuser; else one the user is in.
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    groups.resize(static_cast<std::size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    if (geteuid() == 0)
        groups.push_back(getegid() + 1);
    const auto other = std::find_if(groups.begin(), groups.end(), [](gid_t group) { return group != getegid(); });
    if (other == groups.end())
        GTEST_SKIP() << "the user may give files no group but their own";
    folder.write("shared.wav", "the previous take");
    ASSERT_EQ(chown((folder / "shared.wav").c_str(), static_cast<uid_t>(-1), *other), 0);
    writeAudioFile(folder / "shared.wav", audio);
    struct stat status{};
    stat((folder / "shared.wav").c_str(), &status);
    EXPECT_EQ(status.st_gid, *other);
}

// A destination that is a symbolic link has the file it points to written, wherever that is, and
// stays a link; one that points nowhere yet has its file made.
TEST(AudioFile, aLinkedDestinationHasItsTargetWrittenAndStaysALink)
{
    const TemporaryFolder folder;
    const AudioFile audio = tone(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, 100);
    folder.write("takes/take.wav", "the previous take");
    std::filesystem::create_directory(folder / "links");
    std::filesystem::create_symlink("../takes/take.wav", folder / "links/take.wav");
    std::filesystem::create_symlink(folder / "links/take.wav", folder / "latest.wav");
    std::filesystem::create_symlink("takes/next.wav", folder / "next.wav");

    writeAudioFile(folder / "latest.wav", audio);
    writeAudioFile(folder / "next.wav", audio);

    EXPECT_TRUE(std::filesystem::is_symlink(folder / "latest.wav"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "links/take.wav"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "next.wav"));
    EXPECT_EQ(readAudioFile(folder / "takes/take.wav").channels, audio.channels);
    EXPECT_EQ(readAudioFile(folder / "takes/next.wav").channels, audio.channels);
    EXPECT_EQ(folder.listing(), "latest.wav links next.wav takes") << "nothing left beside the links";
}

// A destination that is a device is written in place and stays the device (renaming over it would
// put a plain file where /dev/null was); a pipe nobody reads is refused at once, and stays a pipe.
TEST(AudioFile, aDeviceOrPipeDestinationIsWrittenInPlaceNeverReplaced)
{
    const TemporaryFolder folder;
    const AudioFile audio = tone(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, 100);
    ASSERT_EQ(mkfifo((folder / "pipe.wav").c_str(), 0600), 0);
    std::filesystem::create_symlink("pipe.wav", folder / "linked-pipe.wav");
    for (const char* name : {"pipe.wav", "linked-pipe.wav"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(writeAudioFile(folder / name, audio), HostError);
        EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe.wav"));
    }

    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser may make a device node like /dev/null";
    struct stat null{};
    ASSERT_EQ(stat("/dev/null", &null), 0);
    ASSERT_EQ(mknod((folder / "null").c_str(), S_IFCHR | 0666, null.st_rdev), 0);
    std::filesystem::create_symlink("null", folder / "discarded.wav");
    writeAudioFile(folder / "discarded.wav", audio);
    EXPECT_TRUE(std::filesystem::is_character_file(folder / "null"));
    EXPECT_EQ(folder.listing(), "discarded.wav linked-pipe.wav null pipe.wav") << "nothing left beside them";
}

// libsndfile goes back to complete a WAV header, which a pipe cannot: what a reader of the pipe
// gets is the whole file, its header completed, as a file destination gets it.
TEST(AudioFile, aWavWrittenToAPipeThatIsReadArrivesWhole)
{
    const TemporaryFolder folder;
    const AudioFile audio = tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 30000);
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::thread reader([&] {
        std::ifstream pipe(folder / "pipe", std::ios::binary);
        std::ofstream(folder / "received.wav", std::ios::binary) << pipe.rdbuf();
    });
    // The writer refuses a pipe nobody has opened yet; the reader opens it as it starts, and
    // stops at the end of the first attempt that opened the pipe, whatever it came to.
    const bool written = Testing::pollUntil(
        [&] {
            try {
                writeAudioFile(folder / "pipe", audio);
                return true;
            } catch (const HostError&) {
                return false;
            }
        },
        30);
    reader.join();
    ASSERT_TRUE(written);
    writeAudioFile(folder / "file.wav", audio);
    const AudioFile received = readAudioFile(folder / "received.wav");
    EXPECT_EQ(received.format, audio.format);
    EXPECT_EQ(received.channels, readAudioFile(folder / "file.wav").channels);
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe"));
}

#include "zentrope-host/CompactAudio.h"
#include "zentrope-host/HostError.h"
#include "zentrope-host/tests/support/HeaderEdits.h"
#include "zentrope-host/tests/support/TestSignals.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace Zentrope;

namespace {

namespace fs = std::filesystem;
using Testing::TemporaryFolder;

// The file's bytes put into a pipe, whose reading end stays open while it lives: its name in
// /proc reads as the pipe. The file fits in the pipe's buffer (64 KiB).
class FileThroughPipe {
public:
    explicit FileThroughPipe(const fs::path& file)
    {
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        if (pipe(ends) != 0 || write(ends[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            throw std::runtime_error("cannot fill a pipe with " + file.string());
        }
        close(ends[1]);
    }
    ~FileThroughPipe() { close(ends[0]); }
    FileThroughPipe(const FileThroughPipe&) = delete;
    FileThroughPipe& operator=(const FileThroughPipe&) = delete;

    fs::path path() const { return "/proc/self/fd/" + std::to_string(ends[0]); }

private:
    int ends[2] = {-1, -1};
};

// Every frame of the source from its start, per channel.
std::vector<std::vector<float>> readAll(AudioSource& source)
{
    std::vector<std::vector<float>> channels(source.channelCount(), std::vector<float>(source.frameCount()));
    std::vector<float*> pointers = channelPointers(channels);
    std::size_t done = 0;
    for (std::size_t frames; (frames = source.read(pointers.data(), 1000)) > 0; done += frames) {
        for (float*& pointer : pointers) {
            pointer += frames;
        }
    }
    EXPECT_EQ(done, source.frameCount());
    return channels;
}

} // namespace

// The fault of an input from a pipe: it could not be read from its start again, and the loop was
// refused. Read once from the pipe, it is held in the width of the file's samples (a stream of
// unknown length to its end), and gives back each sample as the file holds it, pass after pass.
TEST(CompactAudio, holdsAPipesAudioInTheWidthOfItsSamplesAndGivesItBackEachPass)
{
    const struct {
        const char* file;
        int format;
        std::size_t sampleBytes;
    } rows[] = {
        {"eight.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1},
        {"eight.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_S8, 1},
        {"sixteen.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2},
        {"twenty-four.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 3},
        {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 4},
        {"streamed.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const TemporaryFolder folder;
        writeAudioFile(folder / row.file, sineTone(440, 0.99f, 0.1, 44100, 2, row.format));
        if (std::string_view(row.file) == "streamed.wav") {
            setWavChunkSize(folder / row.file, "RIFF", 0xffffffff);
            setWavChunkSize(folder / row.file, "data", 0xffffffff);
        }
        const AudioFile fromFile = readAudioFile(folder / row.file);
        const FileThroughPipe pipe(folder / row.file);
        AudioFileReader reader(pipe.path());
        ASSERT_FALSE(reader.canRewind());

        CompactAudio held(reader, row.file);
        EXPECT_EQ(held.frameCount(), 4410u);
        EXPECT_EQ(held.bytesHeld(), 4410u * 2 * row.sampleBytes);
        EXPECT_EQ(held.format(), fromFile.format);
        EXPECT_EQ(readAll(held), fromFile.channels);
        held.rewind();
        EXPECT_EQ(readAll(held), fromFile.channels) << "the second pass";
    }
}

// Past its limit, an input from a pipe is refused in one line that names the limit.
TEST(CompactAudio, refusesAnInputLongerThanItsLimitSayingWhy)
{
    AudioInMemory source({SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, {std::vector<float>(40000)}});
    EXPECT_EQ(CompactAudio(source, "take.wav", 80000).frameCount(), 40000u);
    source.rewind();
    try {
        CompactAudio(source, "take.wav", 64 * 1024);
        ADD_FAILURE() << "taken";
    } catch (const HostError& error) {
        EXPECT_STREQ(error.what(), "take.wav: an input that cannot be read again is held in memory, up to 64 KiB, and this one "
                                   "is longer; save it to a file and play that");
    }
}

#pragma once

#include "zentrope-host/HostError.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace Zentrope {

// Audio in memory, one vector of 32-bit float samples per channel, with the file format it came
// from or goes to.
struct AudioFile {
    int format = 0; // the file's major format and sample encoding, as libsndfile codes them
    double sampleRate = 44100;
    std::vector<std::vector<float>> channels;
    // Frames the file's header promised beyond those it held: a file cut short.
    std::size_t framesMissing = 0;

    std::size_t frameCount() const noexcept { return channels.empty() ? 0 : channels.front().size(); }
};

// A pointer to the start of each channel, as sources and sinks take them.
template <class Channels>
auto channelPointers(Channels& channels)
{
    std::vector<decltype(channels.front().data())> pointers;
    for (auto& channel : channels) {
        pointers.push_back(channel.data());
    }
    return pointers;
}

// What a source throws when it ends before the frames it counted when it was opened (a file
// changed meanwhile, or a failing disk): from then on it ends where it was cut, so that read from
// the start again it gives what is left.
class AudioSourceCutShort : public HostError {
public:
    using HostError::HostError;
};

// Audio taken a chunk at a time, so that its length costs no memory: a file being read, or audio
// in memory.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    int format() const noexcept { return sourceFormat; }
    double sampleRate() const noexcept { return rate; }
    std::size_t channelCount() const noexcept { return channels; }
    std::size_t frameCount() const noexcept { return frames; }
    // Frames the file's header promised beyond those it holds: a file cut short.
    std::size_t framesMissing() const noexcept { return missing; }
    // Samples read so far that were not numbers or were infinite, which read as silence.
    std::size_t samplesNotFinite() const noexcept { return notFinite; }

    // Fills each of the channels with the next frames, up to `frameLimit`; returns how many, fewer
    // only at the end. Throws HostError when it cannot, AudioSourceCutShort when it ends early.
    virtual std::size_t read(float* const* channelData, std::size_t frameLimit) = 0;

    // Whether it can be read from the start again: not so a pipe.
    virtual bool canRewind() const noexcept { return true; }
    // Reads from the start again. Throws HostError when it cannot.
    virtual void rewind() = 0;

protected:
    AudioSource(int format, double sampleRate, std::size_t channelCount, std::size_t frameCount, std::size_t framesMissing)
        : sourceFormat(format), rate(sampleRate), channels(channelCount), frames(frameCount), missing(framesMissing)
    {
    }

    // Silences the samples that are not finite, and counts them.
    void silenceNotFinite(float* samples, std::size_t count) noexcept;
    // It now holds only so many frames.
    void cutShortAt(std::size_t frameCount) noexcept { frames = frameCount; }

private:
    int sourceFormat;
    double rate;
    std::size_t channels;
    std::size_t frames;
    std::size_t missing;
    std::size_t notFinite = 0;
};

// Audio in memory, taken from the start.
class AudioInMemory : public AudioSource {
public:
    explicit AudioInMemory(AudioFile audio);
    std::size_t read(float* const* channelData, std::size_t frameLimit) override;
    void rewind() override { position = 0; }

private:
    AudioFile audio;
    std::size_t position = 0;
};

// A WAV, AIFF or FLAC file of one or two channels, read from the start; as much of it as there is
// when it ends before its header says (see framesMissing). Everything that can be wrong with the
// file, bar a failing disk, is found when it is opened. Samples that are not finite read as
// silence (see samplesNotFinite). An AIFF-C file's format is that which writes AIFF-C again.
class AudioFileReader : public AudioSource {
public:
    // Throws HostError, saying which, when the file is missing or unreadable, of another format,
    // has a header field no audio file has, has more than two channels or holds no audio.
    explicit AudioFileReader(const std::filesystem::path& path);
    ~AudioFileReader() override;
    AudioFileReader(const AudioFileReader&) = delete;
    AudioFileReader& operator=(const AudioFileReader&) = delete;

    std::size_t read(float* const* channelData, std::size_t frameLimit) override;
    bool canRewind() const noexcept override;
    void rewind() override;

private:
    struct Open;
    static std::unique_ptr<Open> openForReading(const std::filesystem::path& path);
    explicit AudioFileReader(std::unique_ptr<Open> open);
    // Notes where it ended early, and says so.
    AudioSourceCutShort cutShort();
    std::unique_ptr<Open> openFile;
};

// Where audio goes a chunk at a time: a file being written, say.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Appends the frames of each channel. Throws HostError when it cannot.
    virtual void write(const float* const* channelData, std::size_t frameCount) = 0;
};

// libsndfile reads an AIFF-C file of integer samples stored uncompressed as "NONE" (as many
// programs write it) as plain AIFF, and writes plain AIFF for that format; told the samples' byte
// order (big-endian, as in AIFF) it writes AIFF-C. The AIFF format as AIFF-C where libsndfile
// writes it so; any other unchanged.
int asAiffC(int format);

// Reads a whole file into memory, as an AudioFileReader reads it.
AudioFile readAudioFile(const std::filesystem::path& path);

// Whether a destination is written in place rather than replaced: a device or a pipe (/dev/null,
// a FIFO), or a file the program was handed open, named through /dev (/dev/stdout, /dev/fd/3),
// which a replacement would leave behind while the one handed over stays empty.
bool isWrittenInPlace(const std::filesystem::path& destination);

// A file being written. It is opened when the writer is made, as a temporary file beside the
// destination, so that a destination that cannot be written is known before any audio is made;
// it grows as audio is written, and finish() puts it on disk and in place. Until then, and after
// any failure, the destination is as it was and the temporary file is removed, by a signal that
// ends the program too. A destination that is a symbolic link has the file it points to written
// (a loop of links is refused); a file replaced keeps its permissions, and its owner and group
// where the user may give them (see Foundation::FileReplacement).
class AudioFileWriter : public AudioSink {
public:
    // Opens a temporary file beside the destination for audio of this format, rate and channel
    // count; a destination written in place is opened itself, and one that cannot go back to
    // complete a header (a pipe, a terminal) gets the whole file when it is finished. Throws HostError
    // ("<path>: cannot write: ...") when it cannot.
    AudioFileWriter(const std::filesystem::path& destination, int format, double sampleRate, std::size_t channels);
    ~AudioFileWriter() override;
    AudioFileWriter(const AudioFileWriter&) = delete;
    AudioFileWriter& operator=(const AudioFileWriter&) = delete;

    // Appends the frames of each channel (as many channels as the writer was opened for),
    // clipping what the format cannot hold. Throws HostError.
    void write(const float* const* channelData, std::size_t frameCount) override;

    // Samples written so far that lay beyond what the format holds and were clipped: for an
    // integer encoding, above its largest value (127/128 at 8 bits) or below -1.
    std::size_t samplesClipped() const noexcept { return clipped; }

    // Completes the file and replaces the destination with it (a device or pipe was written in
    // place). Throws HostError. Once only.
    void finish();

private:
    struct Open;
    std::filesystem::path destinationPath;
    std::unique_ptr<Open> openFile;
    std::size_t clipped = 0;
};

// Writes the audio to the path in its own format, as an AudioFileWriter does.
void writeAudioFile(const std::filesystem::path& path, const AudioFile& audio);

} // namespace Zentrope

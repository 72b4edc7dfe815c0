#pragma once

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

// Reads a WAV, AIFF or FLAC file of one or two channels, as much of it as there is when it ends
// before its header says (see framesMissing). Throws HostError, saying which, when the file is
// missing or unreadable, of another format, has more than two channels or holds no audio.
AudioFile readAudioFile(const std::filesystem::path& path);

// A file being written. It is opened when the writer is made, as a temporary file beside the
// destination, so that a destination that cannot be written is known before any audio is made;
// finish() fills it and puts it in place. Until then, and after any failure, the destination is
// as it was and the temporary file is removed.
class AudioFileWriter {
public:
    // Opens the temporary file for audio of this format, rate and channel count. Throws
    // HostError ("<path>: cannot write: ...") when it cannot.
    AudioFileWriter(const std::filesystem::path& destination, int format, double sampleRate, std::size_t channels);
    ~AudioFileWriter();
    AudioFileWriter(const AudioFileWriter&) = delete;
    AudioFileWriter& operator=(const AudioFileWriter&) = delete;

    // Writes the audio's samples (as many channels as the writer was opened for), clipping what
    // the format cannot hold, and replaces the destination with the complete file. Throws
    // HostError. Once only.
    void finish(const AudioFile& audio);

private:
    struct Open;
    std::filesystem::path destinationPath;
    std::unique_ptr<Open> openFile;
};

// Writes the audio to the path in its own format, as an AudioFileWriter does.
void writeAudioFile(const std::filesystem::path& path, const AudioFile& audio);

} // namespace Zentrope

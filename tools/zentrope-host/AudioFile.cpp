#include "zentrope-host/AudioFile.h"

#include "zentrope-host/HostError.h"

#include <sndfile.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr sf_count_t chunkFrames = 8192;

struct SoundFileCloser {
    void operator()(SNDFILE* file) const noexcept { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

HostError errorAbout(const fs::path& path, const std::string& problem)
{
    return HostError(path.string() + ": " + problem);
}

bool isReadableFormat(int format)
{
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_AIFF:
    case SF_FORMAT_FLAC:
        return true;
    default:
        return false;
    }
}

// Closes the descriptor when it goes out of scope (libsndfile is told to leave it open).
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor()
    {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const noexcept { return descriptor_; }

private:
    int descriptor_;
};

// Removes the file when it goes out of scope, unless it was kept.
class TemporaryFile {
public:
    explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
    ~TemporaryFile()
    {
        if (!kept_) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& path() const noexcept { return path_; }
    void keep() noexcept { kept_ = true; }

private:
    fs::path path_;
    bool kept_ = false;
};

// Opens a new file beside the destination, named so that no other writer picks it.
int createTemporaryBeside(const fs::path& destination, fs::path& temporary)
{
    std::string stem(".");
    stem.append(destination.filename().string()).append(".").append(std::to_string(getpid()));
    for (int attempt = 0;; ++attempt) {
        temporary = destination.parent_path() / (stem + "." + std::to_string(attempt) + ".part");
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
}

} // namespace

AudioFile readAudioFile(const fs::path& path)
{
    std::error_code error;
    if (fs::is_directory(path, error)) {
        throw errorAbout(path, "is a folder, not an audio file");
    }
    const FileDescriptor descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (descriptor.get() < 0) {
        throw errorAbout(path, std::strerror(errno));
    }
    SF_INFO info{};
    const SoundFile file(sf_open_fd(descriptor.get(), SFM_READ, &info, SF_FALSE));
    if (!file || !isReadableFormat(info.format)) {
        throw errorAbout(path, "not a WAV, AIFF or FLAC file");
    }
    if (info.channels > 2) {
        throw errorAbout(path, "has " + std::to_string(info.channels) + " channels; the plug-in takes mono or stereo");
    }

    AudioFile audio;
    audio.format = info.format;
    audio.sampleRate = info.samplerate;
    const auto channelCount = static_cast<std::size_t>(info.channels);
    audio.channels.assign(channelCount, std::vector<float>(static_cast<std::size_t>(info.frames)));
    std::vector<float> interleaved(static_cast<std::size_t>(chunkFrames) * channelCount);
    std::size_t position = 0;
    while (position < audio.frameCount()) {
        const sf_count_t wanted = std::min<sf_count_t>(chunkFrames, static_cast<sf_count_t>(audio.frameCount() - position));
        const sf_count_t frames = sf_readf_float(file.get(), interleaved.data(), wanted);
        if (frames <= 0) {
            throw errorAbout(path, "ends before its header says it does");
        }
        for (std::size_t frame = 0; frame < static_cast<std::size_t>(frames); ++frame) {
            for (std::size_t channel = 0; channel < channelCount; ++channel) {
                audio.channels[channel][position + frame] = interleaved[frame * channelCount + channel];
            }
        }
        position += static_cast<std::size_t>(frames);
    }
    return audio;
}

void writeAudioFile(const fs::path& path, const AudioFile& audio)
{
    fs::path temporaryPath;
    const FileDescriptor descriptor(createTemporaryBeside(path, temporaryPath));
    if (descriptor.get() < 0) {
        throw errorAbout(path, std::string("cannot write: ") + std::strerror(errno));
    }
    TemporaryFile temporary(temporaryPath);

    SF_INFO info{};
    info.format = audio.format;
    info.samplerate = static_cast<int>(audio.sampleRate);
    info.channels = static_cast<int>(audio.channels.size());
    SoundFile file(sf_open_fd(descriptor.get(), SFM_WRITE, &info, SF_FALSE));
    if (!file) {
        throw errorAbout(path, std::string("cannot write: ") + sf_strerror(nullptr));
    }
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    const std::size_t channelCount = audio.channels.size();
    std::vector<float> interleaved(static_cast<std::size_t>(chunkFrames) * channelCount);
    for (std::size_t position = 0; position < audio.frameCount(); position += static_cast<std::size_t>(chunkFrames)) {
        const std::size_t frames = std::min(static_cast<std::size_t>(chunkFrames), audio.frameCount() - position);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            for (std::size_t channel = 0; channel < channelCount; ++channel) {
                interleaved[frame * channelCount + channel] = audio.channels[channel][position + frame];
            }
        }
        if (sf_writef_float(file.get(), interleaved.data(), static_cast<sf_count_t>(frames))
            != static_cast<sf_count_t>(frames)) {
            throw errorAbout(path, std::string("cannot write: ") + sf_strerror(file.get()));
        }
    }
    if (sf_close(file.release()) != 0) {
        throw errorAbout(path, "cannot write: the file could not be completed");
    }
    std::error_code error;
    fs::rename(temporary.path(), path, error);
    if (error) {
        throw errorAbout(path, "cannot write: " + error.message());
    }
    temporary.keep();
}

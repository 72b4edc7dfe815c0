#include "zentrope-host/AudioFile.h"

#include "zentrope-host/HostError.h"
#include "zentrope-host/RemovedOnSignal.h"

#include "Foundation/FileReplacement.h"

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Zentrope {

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
    explicit FileDescriptor(int descriptor) : fileDescriptor(descriptor) {}
    ~FileDescriptor()
    {
        if (fileDescriptor >= 0) {
            close(fileDescriptor);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const noexcept { return fileDescriptor; }

private:
    int fileDescriptor;
};

// While it lives, a signal that ends the program removes the temporary file being written.
struct RemovalOnSignal {
    RemovalOnSignal() = default;
    ~RemovalOnSignal() { stopRemovingOnSignal(); }
    RemovalOnSignal(const RemovalOnSignal&) = delete;
    RemovalOnSignal& operator=(const RemovalOnSignal&) = delete;
};

std::uint16_t littleEndian16(const unsigned char* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint16_t bigEndian16(const unsigned char* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

std::uint32_t littleEndian32(const unsigned char* bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint32_t bigEndian32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

// An AIFF rate: an 80-bit extended float, sign and exponent then a 64-bit mantissa.
double extendedFloat(const unsigned char* bytes)
{
    const int exponent = (bytes[0] & 0x7f) << 8 | bytes[1];
    const std::uint64_t mantissa = static_cast<std::uint64_t>(bigEndian32(bytes + 2)) << 32 | bigEndian32(bytes + 6);
    const double magnitude = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
    return (bytes[0] & 0x80) != 0 ? -magnitude : magnitude;
}

// What a WAV or AIFF header says of its audio, read from the file itself: libsndfile refuses
// some absurd fields without naming them, takes others, and counts frames by the file's size.
struct HeaderFields {
    std::optional<double> sampleRate;
    std::optional<unsigned> channels;
    std::optional<unsigned> bitsPerSample;
    // A WAV's data size over its frame size, an AIFF's COMM frame count; none when the header
    // states no length (a writer that streams leaves it so).
    std::optional<std::uint64_t> frames;
    bool aiffC = false;
};

// Walks the chunks up to the audio. Nothing for another format or a header that cannot be read.
HeaderFields readHeaderFields(int descriptor)
{
    HeaderFields fields;
    unsigned char form[12];
    if (pread(descriptor, form, sizeof form, 0) != sizeof form) {
        return fields;
    }
    const std::string_view container(reinterpret_cast<const char*>(form), 4);
    const std::string_view kind(reinterpret_cast<const char*>(form + 8), 4);
    const bool wav = (container == "RIFF" || container == "RF64") && kind == "WAVE";
    if (!wav && !(container == "FORM" && (kind == "AIFF" || kind == "AIFC"))) {
        return fields;
    }
    fields.aiffC = !wav && kind == "AIFC";
    const auto read16 = wav ? littleEndian16 : bigEndian16;
    const auto read32 = wav ? littleEndian32 : bigEndian32;
    std::uint64_t frameSize = 0;
    for (off_t offset = 12;;) {
        unsigned char chunk[8 + 18];
        if (pread(descriptor, chunk, sizeof chunk, offset) < 8) {
            return fields;
        }
        const std::uint32_t size = read32(chunk + 4);
        const std::string_view id(reinterpret_cast<const char*>(chunk), 4);
        const unsigned char* body = chunk + 8;
        if (wav && id == "fmt " && size >= 16) {
            const std::uint16_t encoding = read16(body);
            fields.channels = read16(body + 2);
            fields.sampleRate = read32(body + 4);
            frameSize = read16(body + 12);
            // Compressed encodings may leave the sample size unstated.
            if (encoding == 1 || encoding == 3 || encoding == 0xfffe) {
                fields.bitsPerSample = read16(body + 14);
            }
        } else if (wav && id == "data") {
            if (frameSize != 0 && size != 0 && size != 0xffffffff) {
                fields.frames = size / frameSize;
            }
            return fields;
        } else if (!wav && id == "COMM" && size >= 18) {
            fields.channels = read16(body);
            fields.frames = read32(body + 2);
            if (kind == "AIFF") {
                fields.bitsPerSample = read16(body + 6);
            }
            fields.sampleRate = extendedFloat(body + 8);
            return fields;
        }
        offset += 8 + static_cast<off_t>(size) + (size & 1);
    }
}

// Rates outside these no audio file uses; a header that names one is broken.
constexpr double lowestRate = 1000;
constexpr double highestRate = 768000;

std::string rateText(double rate)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.10g Hz", rate);
    return text;
}

// Throws HostError naming the first absurd field of the header.
void refuseAbsurdFields(const fs::path& path, const HeaderFields& fields)
{
    const auto absurd = [&](const std::string& field) {
        return errorAbout(path, "its header says " + field + ", which no audio file has");
    };
    if (fields.sampleRate && !(*fields.sampleRate >= lowestRate && *fields.sampleRate <= highestRate)) {
        throw errorAbout(path, "its header says " + rateText(*fields.sampleRate) + "; audio files run at 1 kHz to 768 kHz");
    }
    if (fields.channels == 0u) {
        throw absurd("0 channels");
    }
    if (fields.bitsPerSample == 0u) {
        throw absurd("0 bits a sample");
    }
}

// What an encoding holds, as floating-point samples: what lies beyond is clipped when written.
struct SampleRange {
    float lowest;
    float highest;
};

SampleRange sampleRangeOf(int format)
{
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
    case SF_FORMAT_VORBIS:
    case SF_FORMAT_OPUS:
    case SF_FORMAT_MPEG_LAYER_I:
    case SF_FORMAT_MPEG_LAYER_II:
    case SF_FORMAT_MPEG_LAYER_III:
        return {-unlimited, unlimited};
    // Two's complement integers reach one step less above zero than below.
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
        return {-1.0f, 127.0f / 128.0f};
    case SF_FORMAT_PCM_16:
        return {-1.0f, 32767.0f / 32768.0f};
    case SF_FORMAT_PCM_24:
        return {-1.0f, 8388607.0f / 8388608.0f};
    default:
        return {-1.0f, 1.0f};
    }
}

} // namespace

// The file open for reading: its descriptor (libsndfile is told to leave it open), libsndfile's
// handle, what was found when it was opened, and room for one chunk of interleaved samples.
struct AudioFileReader::Open {
    Open(fs::path filePath, int fileDescriptor) : path(std::move(filePath)), descriptor(fileDescriptor) {}

    fs::path path;
    FileDescriptor descriptor;
    SoundFile file;
    SF_INFO info{};
    std::size_t frames = 0;
    std::size_t missing = 0;
    std::size_t position = 0; // frames read so far
    bool seekable = true;
    bool changed = false; // found to have lost frames since it was opened
    std::vector<float> interleaved;
};

std::unique_ptr<AudioFileReader::Open> AudioFileReader::openForReading(const fs::path& path)
{
    std::error_code error;
    if (fs::is_directory(path, error)) {
        throw errorAbout(path, "is a folder, not an audio file");
    }
    auto open = std::make_unique<AudioFileReader::Open>(path, ::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (open->descriptor.get() < 0) {
        throw errorAbout(path, std::strerror(errno));
    }
    open->seekable = lseek(open->descriptor.get(), 0, SEEK_CUR) >= 0;
    const HeaderFields header = readHeaderFields(open->descriptor.get());
    refuseAbsurdFields(path, header);
    SF_INFO& info = open->info;
    open->file.reset(sf_open_fd(open->descriptor.get(), SFM_READ, &info, SF_FALSE));
    if (!open->file || !isReadableFormat(info.format)) {
        throw errorAbout(path, "not a WAV, AIFF or FLAC file");
    }
    if (header.aiffC) {
        info.format = asAiffC(info.format);
    }
    refuseAbsurdFields(path, {static_cast<double>(info.samplerate), {}, {}, {}});
    if (info.channels > 2) {
        throw errorAbout(path, "has " + std::to_string(info.channels) + " channels; the plug-in takes mono or stereo");
    }
    open->interleaved.resize(static_cast<std::size_t>(chunkFrames) * static_cast<std::size_t>(info.channels));

    // libsndfile counts the frames a WAV or AIFF file holds. For a FLAC file it gives the header's
    // total, or the largest count there is when the header leaves it unknown (a stream written to a
    // pipe), so the frames it holds are counted by decoding them once.
    const bool flac = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC;
    const bool lengthKnown = info.frames != SF_COUNT_MAX;
    const auto stated = static_cast<std::uint64_t>(std::max<sf_count_t>(info.frames, 0));
    std::uint64_t held = stated;
    if (flac) {
        held = 0;
        for (sf_count_t frames; (frames = sf_readf_float(open->file.get(), open->interleaved.data(), chunkFrames)) > 0;) {
            held += static_cast<std::uint64_t>(frames);
        }
    }
    open->frames = static_cast<std::size_t>(held);
    const std::uint64_t promised = lengthKnown ? std::max(header.frames.value_or(0), stated) : held;
    open->missing = static_cast<std::size_t>(promised - std::min(promised, held));
    if (held == 0) {
        char promise[96] = "";
        if (open->missing > 0) {
            std::snprintf(promise, sizeof promise, "; it ends before any of the %.2f s its header promises",
                          static_cast<double>(open->missing) / info.samplerate);
        }
        throw errorAbout(path, std::string("holds no audio") + promise);
    }
    if (flac && sf_seek(open->file.get(), 0, SEEK_SET) != 0) {
        throw errorAbout(path, std::string("cannot read: ") + sf_strerror(open->file.get()));
    }
    return open;
}

AudioFileReader::AudioFileReader(const fs::path& path) : AudioFileReader(openForReading(path)) {}

AudioFileReader::AudioFileReader(std::unique_ptr<Open> open)
    : AudioSource(open->info.format, open->info.samplerate, static_cast<std::size_t>(open->info.channels), open->frames,
                  open->missing),
      openFile(std::move(open))
{
}

AudioFileReader::~AudioFileReader() = default;

std::size_t AudioFileReader::read(float* const* channelData, std::size_t frameLimit)
{
    const std::size_t channels = channelCount();
    std::size_t done = 0;
    while (done < frameLimit) {
        const auto wanted = static_cast<sf_count_t>(std::min<std::size_t>(static_cast<std::size_t>(chunkFrames), frameLimit - done));
        const sf_count_t frames = sf_readf_float(openFile->file.get(), openFile->interleaved.data(), wanted);
        if (frames <= 0) {
            // The frames a file holds were counted when it was opened: ending before them is a
            // failing disk or a file changed meanwhile, not the end. The frames read so far are
            // given first, and the next read says so, once. A pipe ends where it ends, whatever
            // its header promised (a stream's header may state no length), and so does a file
            // once it has changed.
            if (openFile->position < frameCount()) {
                if (!openFile->seekable || openFile->changed) {
                    cutShortAt(openFile->position);
                } else if (done == 0) {
                    throw cutShort();
                }
            }
            break;
        }
        for (std::size_t channel = 0; channel < channels; ++channel) {
            float* const samples = channelData[channel] + done;
            for (std::size_t frame = 0; frame < static_cast<std::size_t>(frames); ++frame) {
                samples[frame] = openFile->interleaved[frame * channels + channel];
            }
            silenceNotFinite(samples, static_cast<std::size_t>(frames));
        }
        done += static_cast<std::size_t>(frames);
        openFile->position += static_cast<std::size_t>(frames);
    }
    return done;
}

AudioSourceCutShort AudioFileReader::cutShort()
{
    const std::string path = openFile->path.string();
    const double seconds = static_cast<double>(openFile->position) / sampleRate();
    char where[64];
    const int error = sf_error(openFile->file.get());
    cutShortAt(openFile->position);
    openFile->changed = true;
    if (error == SF_ERR_NO_ERROR) {
        std::snprintf(where, sizeof where, " ended at %.2f s: ", seconds);
        return AudioSourceCutShort(path + where + "it changed after it was opened");
    }
    std::snprintf(where, sizeof where, ": cannot read past %.2f s: ", seconds);
    return AudioSourceCutShort(path + where + sf_error_number(error));
}

bool AudioFileReader::canRewind() const noexcept
{
    return openFile->seekable;
}

void AudioFileReader::rewind()
{
    if (sf_seek(openFile->file.get(), 0, SEEK_SET) != 0) {
        throw errorAbout(openFile->path, std::string("cannot read from the start again: ") + sf_strerror(openFile->file.get()));
    }
    openFile->position = 0;
}

void AudioSource::silenceNotFinite(float* samples, std::size_t count) noexcept
{
    for (std::size_t index = 0; index < count; ++index) {
        if (!std::isfinite(samples[index])) {
            samples[index] = 0.0f;
            ++notFinite;
        }
    }
}

int asAiffC(int format)
{
    if ((format & SF_FORMAT_TYPEMASK) != SF_FORMAT_AIFF || (format & SF_FORMAT_ENDMASK) != SF_ENDIAN_FILE) {
        return format;
    }
    SF_INFO info{};
    info.format = format | SF_ENDIAN_BIG;
    info.samplerate = 44100;
    info.channels = 1;
    return sf_format_check(&info) != 0 ? info.format : format;
}

AudioInMemory::AudioInMemory(AudioFile audioFile)
    : AudioSource(audioFile.format, audioFile.sampleRate, audioFile.channels.size(), audioFile.frameCount(),
                  audioFile.framesMissing),
      audio(std::move(audioFile))
{
}

std::size_t AudioInMemory::read(float* const* channelData, std::size_t frameLimit)
{
    const std::size_t frames = std::min(frameLimit, frameCount() - position);
    for (std::size_t channel = 0; channel < channelCount(); ++channel) {
        std::copy_n(audio.channels[channel].data() + position, frames, channelData[channel]);
    }
    position += frames;
    return frames;
}

AudioFile readAudioFile(const fs::path& path)
{
    AudioFileReader reader(path);
    AudioFile audio{reader.format(), reader.sampleRate(),
                    std::vector<std::vector<float>>(reader.channelCount(), std::vector<float>(reader.frameCount())),
                    reader.framesMissing()};
    const std::size_t frames = reader.read(channelPointers(audio.channels).data(), reader.frameCount());
    for (std::vector<float>& channel : audio.channels) {
        channel.resize(frames);
    }
    return audio;
}

bool isWrittenInPlace(const fs::path& destination)
{
    struct stat existing{};
    if (stat(destination.c_str(), &existing) != 0) {
        return false;
    }
    const fs::path named = fs::absolute(destination).lexically_normal();
    return !S_ISREG(existing.st_mode) || (std::distance(named.begin(), named.end()) > 2 && *std::next(named.begin()) == "dev");
}

namespace {

// Copies the whole of one file into a descriptor that cannot seek, from its start.
void copyWhole(int from, int to)
{
    if (lseek(from, 0, SEEK_SET) != 0) {
        throw std::system_error(errno, std::generic_category());
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(from, buffer, sizeof buffer);
        if (count == 0) {
            return;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category());
        }
        for (ssize_t done = 0; done < count;) {
            const ssize_t written = write(to, buffer + done, static_cast<std::size_t>(count - done));
            if (written < 0 && errno != EINTR) {
                throw std::system_error(errno, std::generic_category());
            }
            done += std::max<ssize_t>(written, 0);
        }
    }
}

} // namespace

// The file written: a destination written in place (a device, a pipe, a file handed over open),
// or the replacement of the destination; libsndfile's handle and room for one chunk of
// interleaved samples. A destination in place that cannot seek has the file made in its stead,
// nameless in the temporary folder, and copied to it whole when complete: libsndfile goes back to
// complete a WAV or AIFF header.
struct AudioFileWriter::Open {
    std::optional<FileDescriptor> written; // in place: the destination, or the file in its stead
    std::optional<FileDescriptor> unseekable; // the destination, when a file stands in for it
    RemovalOnSignal removal; // ends once the replacement's temporary file is gone or in place
    std::optional<Foundation::FileReplacement> replacement;
    SoundFile file;
    int channels = 0;
    SampleRange held{};
    std::vector<float> interleaved; // one chunk

    int descriptor() const { return written ? written->get() : replacement->descriptor(); }
};

AudioFileWriter::AudioFileWriter(const fs::path& destination, int format, double sampleRate, std::size_t channels)
    : destinationPath(Foundation::followingLinks(destination)), openFile(std::make_unique<Open>())
{
    if (isWrittenInPlace(destination)) {
        // Opened, and named, as given: /dev/stdout leads to a link ("pipe:[…]") that names no file.
        destinationPath = destination;
        // A pipe that nobody reads is refused, not waited on. A regular file handed over open is
        // truncated, since it will hold this audio alone.
        struct stat existing{};
        const bool regular = stat(destination.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
        const int descriptor = open(destination.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | (regular ? O_TRUNC : 0));
        const bool seekable = descriptor >= 0 && lseek(descriptor, 0, SEEK_CUR) >= 0;
        (seekable ? openFile->written : openFile->unseekable).emplace(descriptor);
        if (descriptor < 0 || fcntl(descriptor, F_SETFL, 0) != 0) {
            throw errorAbout(destination, std::string("cannot write: ") + std::strerror(errno));
        }
        if (!seekable) {
            const int whole = open(fs::temp_directory_path().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
            openFile->written.emplace(whole);
            if (whole < 0) {
                throw errorAbout(destination, std::string("cannot write: no temporary file for it: ") + std::strerror(errno));
            }
        }
    } else {
        try {
            openFile->replacement.emplace(destination, createFileRemovedOnSignal);
        } catch (const std::system_error& error) {
            throw errorAbout(destination, "cannot write: " + error.code().message());
        }
    }
    SF_INFO info{};
    info.format = format;
    info.samplerate = static_cast<int>(sampleRate);
    info.channels = static_cast<int>(channels);
    openFile->file.reset(sf_open_fd(openFile->descriptor(), SFM_WRITE, &info, SF_FALSE));
    if (!openFile->file) {
        throw errorAbout(destination, std::string("cannot write: ") + sf_strerror(nullptr));
    }
    sf_command(openFile->file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    openFile->channels = info.channels;
    openFile->held = sampleRangeOf(format);
    openFile->interleaved.resize(static_cast<std::size_t>(chunkFrames) * channels);
}

AudioFileWriter::~AudioFileWriter() = default;

void AudioFileWriter::write(const float* const* channelData, std::size_t frameCount)
{
    Open& open = *openFile;
    const auto channels = static_cast<std::size_t>(open.channels);
    for (std::size_t position = 0; position < frameCount; position += static_cast<std::size_t>(chunkFrames)) {
        const std::size_t frames = std::min(static_cast<std::size_t>(chunkFrames), frameCount - position);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            for (std::size_t channel = 0; channel < channels; ++channel) {
                const float sample = channelData[channel][position + frame];
                clipped += sample < open.held.lowest || sample > open.held.highest ? 1 : 0;
                open.interleaved[frame * channels + channel] = sample;
            }
        }
        if (sf_writef_float(open.file.get(), open.interleaved.data(), static_cast<sf_count_t>(frames))
            != static_cast<sf_count_t>(frames)) {
            throw errorAbout(destinationPath, std::string("cannot write: ") + sf_strerror(open.file.get()));
        }
    }
}

void AudioFileWriter::finish()
{
    const std::unique_ptr<Open> open = std::move(openFile);
    if (sf_close(open->file.release()) != 0) {
        throw errorAbout(destinationPath, "cannot write: the file could not be completed");
    }
    if (open->unseekable) {
        try {
            copyWhole(open->written->get(), open->unseekable->get());
        } catch (const std::system_error& error) {
            throw errorAbout(destinationPath, "cannot write: " + error.code().message());
        }
        return;
    }
    if (!open->replacement) {
        return;
    }
    try {
        open->replacement->commit();
    } catch (const std::system_error& error) {
        throw errorAbout(destinationPath, "cannot write: " + error.code().message());
    }
}

void writeAudioFile(const fs::path& path, const AudioFile& audio)
{
    AudioFileWriter writer(path, audio.format, audio.sampleRate, audio.channels.size());
    writer.write(channelPointers(audio.channels).data(), audio.frameCount());
    writer.finish();
}

} // namespace Zentrope

// Audio files that the host is asked to render (WAV, AIFF, FLAC through libsndfile), with hostile
// headers among them: the host either reads audio it can render or refuses the file with one line
// saying why.
#include "zentrope-host/AudioFile.h"
#include "zentrope-host/HostError.h"

#include "fuzz/FuzzTarget.h"

#include <cmath>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using Zentrope::AudioFile;
using Zentrope::HostError;

// A file in memory that the reader opens by path, as it opens any file.
class MemoryFile {
public:
    MemoryFile() : descriptor(memfd_create("audio-file-fuzz", MFD_CLOEXEC)), path("/proc/self/fd/" + std::to_string(descriptor))
    {
        Fuzz::require(descriptor >= 0, "a memory file can be made");
    }

    void hold(Fuzz::Input input)
    {
        Fuzz::require(ftruncate(descriptor, 0) == 0 &&
                          pwrite(descriptor, input.data(), input.size(), 0) == static_cast<ssize_t>(input.size()),
                      "the input can be written to the memory file");
    }

    const int descriptor;
    const std::string path;
};

Fuzz::Outcome readAudio(Fuzz::Input input)
{
    static MemoryFile file;
    file.hold(input);
    AudioFile audio;
    try {
        audio = Zentrope::readAudioFile(file.path);
    } catch (const HostError& error) {
        const std::string message = error.what();
        Fuzz::require(message.starts_with(file.path + ": ") && message.find('\n') == std::string::npos,
                      "a refused file gets one line that names it");
        return Fuzz::Outcome::refused;
    }
    Fuzz::require(audio.channels.size() == 1 || audio.channels.size() == 2, "audio read has one or two channels");
    Fuzz::require(std::isfinite(audio.sampleRate) && audio.sampleRate >= 1.0, "audio read has a rate it can be rendered at");
    Fuzz::require(audio.frameCount() > 0, "audio read holds frames");
    for (const auto& channel : audio.channels)
        Fuzz::require(channel.size() == audio.frameCount(), "every channel holds every frame");
    return Fuzz::Outcome::accepted;
}

} // namespace

const Fuzz::Target Fuzz::target{
    .name = "audio-file",
    .run = readAudio,
    .tokens = {"RIFF", "RIFX", "RF64", "WAVE", "fmt ", "data", "fact", "PEAK", "LIST", "INFO", "cue ", "smpl", "FORM",
               "AIFF", "AIFC", "COMM", "SSND", "MARK", "INST", "NONE", "sowt", "fl32", "fLaC",
               std::string_view("\x00\x00\x00\x22", 4), std::string_view("\xff\xf8", 2), std::string_view("\x84\x00\x00\x00", 4),
               std::string_view("\0\0\0\0", 4), std::string_view("\xff\xff\xff\xff", 4), std::string_view("\x00\x00\x00\x80", 4),
               std::string_view("\x40\x1e\xff\xff\xff\xff\xff\xff\xff\xff", 10), std::string_view("\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 10),
               std::string_view("\xfe\xff", 2)},
    .maximumInputSize = 16 * 1024,
    .minimumAcceptedShare = 0.02,
};

#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

// Audio in memory, one vector of 32-bit float samples per channel, with the file format it came
// from or goes to.
struct AudioFile {
    int format = 0; // the file's major format and sample encoding, as libsndfile codes them
    double sampleRate = 44100;
    std::vector<std::vector<float>> channels;

    std::size_t frameCount() const noexcept { return channels.empty() ? 0 : channels.front().size(); }
};

// Reads a WAV, AIFF or FLAC file of one or two channels. Throws HostError, saying which, when the
// file is missing or unreadable, of another format, or has more than two channels.
AudioFile readAudioFile(const std::filesystem::path& path);

// Writes the audio in its format, clipping what the format cannot hold. The samples go to a
// temporary file beside the destination that replaces it only once complete, so a failure
// (HostError) leaves no partial file and whatever was at the destination untouched.
void writeAudioFile(const std::filesystem::path& path, const AudioFile& audio);

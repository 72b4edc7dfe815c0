#pragma once

#include <cstddef>
#include <filesystem>

namespace Zentrope {

// The format an output file named by the user is written in: the major format its extension
// names, in any case, among those libsndfile writes ("wav", "aiff" or "aif", "aifc" for AIFF-C,
// "flac", "caf", "ogg"...), with the sample encoding of `inputFormat` where that format takes it
// at this rate and channel count, else the first it takes of 24-bit, 16-bit, float, Vorbis and
// MPEG layer III, else the first it takes at all. An output written in place (see
// isWrittenInPlace) named without an extension, /dev/null or /dev/stdout, takes `inputFormat` as it is. Throws HostError for any other name
// without an extension, or for one whose extension names no format or no encoding for this audio.
int outputFormatFor(const std::filesystem::path& output, int inputFormat, double sampleRate, std::size_t channels);

} // namespace Zentrope

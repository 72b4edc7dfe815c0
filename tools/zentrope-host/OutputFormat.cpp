/*
 * Chooses the libsndfile format code for an output file from its extension. The extension gives
 * the major format, through a few aliases and then libsndfile's table of major formats. The
 * encoding is the first that sf_format_check accepts at the audio's rate and channel count: the
 * input's own first, then a fixed order of common ones, then every subtype libsndfile lists.
 */
#include "zentrope-host/OutputFormat.h"

#include "zentrope-host/AudioFile.h"
#include "zentrope-host/CommandLine.h"
#include "zentrope-host/HostError.h"

#include <sndfile.h>

#include <optional>
#include <string>
#include <string_view>

namespace Zentrope {

namespace fs = std::filesystem;

namespace {

// Names that libsndfile's own table does not give but that its formats commonly go by.
struct ExtensionAlias {
    std::string_view extension;
    int majorFormat;
};
constexpr ExtensionAlias extensionAliases[] = {
    {"aif", SF_FORMAT_AIFF}, {"aifc", SF_FORMAT_AIFF}, {"ogg", SF_FORMAT_OGG}, {"mp3", SF_FORMAT_MPEG}};

// The first of libsndfile's major formats whose extension this is.
std::optional<int> majorFormatFor(std::string_view extension)
{
    // Aliases are checked before the table, so they take precedence over any entry the table gives
    // the same extension.
    for (const ExtensionAlias& alias : extensionAliases) {
        if (sameIgnoringCase(alias.extension, extension)) {
            return alias.majorFormat;
        }
    }
    int count = 0;
    // A null file asks the library itself; a failed query leaves count 0, and no format is then
    // found.
    sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof count);
    for (int index = 0; index < count; ++index) {
        SF_FORMAT_INFO info{};
        // The field holds the index going in and the format code coming back.
        info.format = index;
        if (sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &info, sizeof info) == 0 && info.extension != nullptr
            && sameIgnoringCase(info.extension, extension)) {
            return info.format;
        }
    }
    return std::nullopt;
}

bool takes(int format, double sampleRate, std::size_t channels)
{
    SF_INFO info{};
    info.format = format;
    // The rate is truncated to whole hertz for the check, which tests format, rate and channel
    // count together without opening anything.
    info.samplerate = static_cast<int>(sampleRate);
    info.channels = static_cast<int>(channels);
    return sf_format_check(&info) != 0;
}

} // namespace

int outputFormatFor(const fs::path& output, int inputFormat, double sampleRate, std::size_t channels)
{
    const std::string extension = output.extension().string();
    // An extension here is the dot and at least one character; a bare name or a trailing dot falls
    // to this branch.
    if (extension.size() < 2) {
        // A device or a pipe goes by no extension (/dev/null, /dev/stdout): it takes the input's.
        if (isWrittenInPlace(output)) {
            return inputFormat;
        }
        throw HostError(output.string() + ": no extension to choose the audio format by; name the output .wav, .aiff or .flac");
    }
    // substr(1) drops the dot, so ".WAV" is looked up as "WAV", ignoring case.
    const std::optional<int> major = majorFormatFor(std::string_view(extension).substr(1));
    if (!major) {
        throw HostError(output.string() + ": no audio format goes by \"" + extension
                        + "\"; name the output .wav, .aiff or .flac");
    }
    // A name in .aifc asks for AIFF-C.
    const auto named = [&](int format) { return sameIgnoringCase(extension, ".aifc") ? asAiffC(format) : format; };
    // The input's encoding bits are masked out and joined to the output's major format, so a
    // 24-bit WAV written as FLAC tries FLAC with 24-bit PCM first.
    for (const int encoding : {inputFormat & SF_FORMAT_SUBMASK, int{SF_FORMAT_PCM_24}, int{SF_FORMAT_PCM_16},
                               int{SF_FORMAT_FLOAT}, int{SF_FORMAT_VORBIS}, int{SF_FORMAT_MPEG_LAYER_III}}) {
        if (takes(*major | encoding, sampleRate, channels)) {
            return named(*major | encoding);
        }
    }
    int count = 0;
    // Every subtype, in libsndfile's own order, as a last resort.
    sf_command(nullptr, SFC_GET_FORMAT_SUBTYPE_COUNT, &count, sizeof count);
    for (int index = 0; index < count; ++index) {
        SF_FORMAT_INFO info{};
        info.format = index;
        if (sf_command(nullptr, SFC_GET_FORMAT_SUBTYPE, &info, sizeof info) == 0
            && takes(*major | info.format, sampleRate, channels)) {
            return named(*major | info.format);
        }
    }
    throw HostError(output.string() + ": its format, by \"" + extension + "\", cannot hold "
                    + std::to_string(static_cast<long>(sampleRate)) + " Hz " + (channels == 1 ? "mono" : "stereo")
                    + " audio");
}

} // namespace Zentrope

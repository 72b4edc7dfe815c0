/*
 * Checks outputFormatFor, which picks the sound file format for an output path from its extension
 * in any case and keeps the input's sample encoding where that container can hold it. A name it
 * cannot place throws a HostError whose message names the path and the extensions it takes; a
 * device or a pipe with no extension gets the input's own format.
 */
#include "zentrope-host/HostError.h"
#include "zentrope-host/OutputFormat.h"

#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sndfile.h>

#include <string>
#include <variant>

using namespace Zentrope;

namespace {

using FormatOrError = std::variant<int, std::string>;

// The format, or the message of the HostError.
FormatOrError formatOrError(const char* output, int inputFormat, double sampleRate = 44100)
{
    // Every case asks for 2 channels; only the path, the input format and the rate vary.
    try {
        return outputFormatFor(output, inputFormat, sampleRate, 2);
    } catch (const HostError& error) {
        return std::string(error.what());
    }
}

} // namespace

// Float into FLAC becomes 24-bit, since FLAC takes no float; .aifc adds the big-endian flag to
// 16-bit but not to float; .ogg is always Vorbis.
TEST(OutputFormat, isTheOneTheExtensionNamesKeepingTheInputsEncodingWhereItCan)
{
    constexpr int wav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    constexpr int wavFloat = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    const struct {
        const char* output;
        int inputFormat;
        std::variant<int, std::string> expected;
    } rows[] = {
        {"out.flac", wav16, SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {"out.flac", wavFloat, SF_FORMAT_FLAC | SF_FORMAT_PCM_24},
        {"OUT.FLAC", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, SF_FORMAT_FLAC | SF_FORMAT_PCM_24},
        {"out.wav", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, wav16},
        {"out.wav", wavFloat, wavFloat},
        {"out.aiff", wavFloat, SF_FORMAT_AIFF | SF_FORMAT_FLOAT},
        {"out.aif", wav16, SF_FORMAT_AIFF | SF_FORMAT_PCM_16},
        {"out.aifc", wav16, SF_FORMAT_AIFF | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG}, // AIFF-C
        {"out.AIFC", wavFloat, SF_FORMAT_AIFF | SF_FORMAT_FLOAT}, // float is AIFF-C anyway
        {"out.caf", wav16, SF_FORMAT_CAF | SF_FORMAT_PCM_16},
        {"out.ogg", wav16, SF_FORMAT_OGG | SF_FORMAT_VORBIS},
        {"folder.d/out", wav16,
         std::string("folder.d/out: no extension to choose the audio format by; name the output .wav, .aiff or .flac")},
        {"out.", wav16, std::string("out.: no extension to choose the audio format by; name the output .wav, .aiff or .flac")},
        {"out.wavv", wav16, std::string("out.wavv: no audio format goes by \".wavv\"; name the output .wav, .aiff or .flac")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.output);
        EXPECT_EQ(formatOrError(row.output, row.inputFormat), row.expected);
    }
}

// The fault of a device named as the output: "-o /dev/null" was refused for want of an extension.
TEST(OutputFormat, ofADeviceOrAPipeWithoutAnExtensionIsTheInputs)
{
    const Testing::TemporaryFolder folder;
    // A named pipe, so the path exists but is no regular file.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    folder.write("plain", "a file of no extension");
    constexpr int aiff24 = SF_FORMAT_AIFF | SF_FORMAT_PCM_24;
    EXPECT_EQ(formatOrError("/dev/null", aiff24), FormatOrError(aiff24));
    EXPECT_EQ(formatOrError((folder / "pipe").c_str(), aiff24), FormatOrError(aiff24));
    const std::string plain = (folder / "plain").string();
    // A regular file without an extension is still refused; only the device and the pipe take the
    // input's format.
    EXPECT_EQ(formatOrError(plain.c_str(), aiff24),
              FormatOrError(plain + ": no extension to choose the audio format by; name the output .wav, .aiff or .flac"));
}

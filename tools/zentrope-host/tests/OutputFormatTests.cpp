#include "zentrope-host/HostError.h"
#include "zentrope-host/OutputFormat.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <string>
#include <variant>

using namespace Zentrope;

namespace {

// The format, or the message of the HostError.
std::variant<int, std::string> formatOrError(const char* output, int inputFormat, double sampleRate = 44100)
{
    try {
        return outputFormatFor(output, inputFormat, sampleRate, 2);
    } catch (const HostError& error) {
        return std::string(error.what());
    }
}

} // namespace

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

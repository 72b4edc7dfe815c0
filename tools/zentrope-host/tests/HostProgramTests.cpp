// The built host program, run from the build tree as a user runs it, with the plug-in loaded
// from the built application bundle.
#include "zentrope-host/AudioFile.h"
#include "zentrope-host/SignalLevels.h"
#include "zentrope-host/tests/support/HeaderEdits.h"
#include "zentrope-host/tests/support/HostProgram.h"
#include "zentrope-host/tests/support/TestSignals.h"
#include "testing/PollUntil.h"
#include "testing/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cxxabi.h>
#include <elf.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

using namespace Zentrope;

namespace fs = std::filesystem;
using Testing::TemporaryFolder;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr double rate = 44100;
// Settings that leave the input as it is: no distortion, the oscillators all but silent, the dry
// signal at full level.
const std::vector<std::string> clean = {"--set", "distortion=Off", "--set", "Osc 1 Level=-60",
                                        "--set", "Osc 2 Level=-60", "--set", "Dry=0"};

std::vector<std::string> joined(std::vector<std::string> arguments, const std::vector<std::string>& more)
{
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

bool allFinite(const AudioFile& audio)
{
    for (const auto& channel : audio.channels) {
        for (const float sample : channel) {
            if (!std::isfinite(sample)) {
                return false;
            }
        }
    }
    return true;
}

// The names of the symbols that the shared library defines for others to use: its dynamic
// symbol table's defined global and weak entries.
std::vector<std::string> exportedSymbols(const fs::path& library)
{
    std::ifstream stream(library, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const auto at = [&](std::size_t offset) { return bytes.data() + offset; };
    Elf64_Ehdr header;
    std::memcpy(&header, at(0), sizeof header);
    std::vector<std::string> names;
    for (std::size_t index = 0; index < header.e_shnum; ++index) {
        Elf64_Shdr section;
        std::memcpy(&section, at(header.e_shoff + index * header.e_shentsize), sizeof section);
        if (section.sh_type != SHT_DYNSYM) {
            continue;
        }
        Elf64_Shdr strings;
        std::memcpy(&strings, at(header.e_shoff + section.sh_link * header.e_shentsize), sizeof strings);
        for (std::size_t offset = 0; offset < section.sh_size; offset += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, at(section.sh_offset + offset), sizeof symbol);
            const int binding = ELF64_ST_BIND(symbol.st_info);
            if (symbol.st_shndx != SHN_UNDEF && (binding == STB_GLOBAL || binding == STB_WEAK)) {
                names.emplace_back(at(strings.sh_offset + symbol.st_name));
            }
        }
    }
    return names;
}

// Whether the symbol belongs to the standard library's templates, which keep their visibility
// wherever they are instantiated.
bool isStandardLibrarys(const std::string& symbol)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status);
    const std::string name = status == 0 ? demangled : symbol;
    std::free(demangled);
    for (const char* prefix : {"", "typeinfo for ", "typeinfo name for ", "vtable for ", "guard variable for "}) {
        if (name.starts_with(std::string(prefix) + "std::")) {
            return true;
        }
    }
    return false;
}

// Whether a render's output, which grows beside its destination while the render runs, holds a
// megabyte yet.
bool renderUnderWay(const fs::path& folder)
{
    for (const auto& item : fs::directory_iterator(folder)) {
        if (item.path().extension() == ".part" && item.file_size() > 1000000) {
            return true;
        }
    }
    return false;
}

struct FileCase {
    const char* name;
    const char* file;
    int format;
    double sampleRate;
    std::size_t channels;
};

class RenderedFile : public testing::TestWithParam<FileCase> {};

} // namespace

TEST(HostProgram, rendersTheDemoPhraseAndSaysWhereItWent)
{
    const TemporaryFolder folder;
    const HostRun run = runHost({"render"}, folder.path());

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, StartsWith("Wrote " + (folder / "zentrope-demo.wav").string() + ": 5.75 s, 44100 Hz, stereo"));
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << "a one-line summary";
    const AudioFile demo = readAudioFile(folder / "zentrope-demo.wav");
    EXPECT_EQ(demo.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(demo.channels.size(), 2u);
    EXPECT_EQ(demo.frameCount(), static_cast<std::size_t>(5.75 * rate));
    const SignalLevels levels = measureLevels(demo);
    EXPECT_GT(levels.rmsDecibels, -40.0);
    EXPECT_LE(levels.peakDecibels, 0.0);
}

TEST_P(RenderedFile, hasTheInputsFormatLengthRateAndChannelsWithFiniteSamplesAtASaneLevel)
{
    const FileCase& row = GetParam();
    const TemporaryFolder folder;
    const AudioFile input = sineTone(110, 0.5f, 0.6, row.sampleRate, row.channels, row.format);
    writeAudioFile(folder / row.file, input);

    const HostRun run = runHost({"render", row.file, "--preset", "Double Glide"}, folder.path());

    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path outputName = fs::path(row.file).stem().string() + "-zentrope" + fs::path(row.file).extension().string();
    const AudioFile output = readAudioFile(folder / outputName);
    EXPECT_EQ(output.format, row.format);
    EXPECT_EQ(output.sampleRate, row.sampleRate);
    EXPECT_EQ(output.channels.size(), row.channels);
    EXPECT_EQ(output.frameCount(), input.frameCount());
    EXPECT_TRUE(allFinite(output));
    const SignalLevels levels = measureLevels(output);
    EXPECT_GT(levels.rmsDecibels, -30.0);
    EXPECT_LT(levels.peakDecibels, 6.0);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RenderedFile,
    testing::Values(FileCase{"stereoWav44k", "bass.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2},
                    FileCase{"monoFloatWav48k", "bass.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1},
                    FileCase{"stereoAiff96k", "bass.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 96000, 2},
                    FileCase{"monoFlac22k", "bass.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 1}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(HostProgram, distortALotAddsHarmonicsWhereCleanSettingsGiveTheInputBack)
{
    const TemporaryFolder folder;
    const AudioFile input = sineTone(110, 0.25f, 0.9, rate, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    writeAudioFile(folder / "tone.wav", input);

    ASSERT_EQ(runHost({"render", "tone.wav", "-o", "distorted.wav", "--preset", "Distort A Lot"}, folder.path()).exitCode, 0);
    ASSERT_EQ(runHost(joined({"render", "tone.wav", "-o", "clean.wav"}, clean), folder.path()).exitCode, 0);

    const AudioFile distorted = readAudioFile(folder / "distorted.wav");
    const AudioFile cleanOutput = readAudioFile(folder / "clean.wav");
    const std::size_t steady = static_cast<std::size_t>(0.4 * rate);
    const std::size_t count = 16384;
    for (std::size_t channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE("channel " + std::to_string(channel));
        const double inputRatio = harmonicRatio(input.channels[channel], steady, count, 110, rate);
        const double distortedRatio = harmonicRatio(distorted.channels[channel], steady, count, 110, rate);
        EXPECT_GT(distortedRatio, 0.01);
        EXPECT_GT(distortedRatio, 1000 * inputRatio);
        EXPECT_LE(largestDifference(cleanOutput.channels[channel], input.channels[channel], 0, input.frameCount()), 0.003f);
    }
}

TEST(HostProgram, aTimedChangeSwitchesTheDistortionHalfWayThrough)
{
    const TemporaryFolder folder;
    const AudioFile input = sineTone(110, 0.25f, 1.0, rate, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    writeAudioFile(folder / "tone.wav", input);

    const HostRun run = runHost(joined({"render", "tone.wav", "-o", "switched.wav"}, joined(clean, {"--set", "distortion=B@0.5"})),
                                folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const AudioFile output = readAudioFile(folder / "switched.wav");
    const std::size_t half = static_cast<std::size_t>(0.5 * rate);
    for (std::size_t channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE("channel " + std::to_string(channel));
        const auto& in = input.channels[channel];
        const auto& out = output.channels[channel];
        EXPECT_LE(largestDifference(out, in, 0, half), 0.003f) << "the first half is clean";
        EXPECT_GT(largestDifference(out, in, half + 4096, half - 4096), 0.05f) << "the second half is distorted";
        std::size_t firstChange = 0;
        while (firstChange < out.size() && std::fabs(out[firstChange] - in[firstChange]) <= 0.003f) {
            ++firstChange;
        }
        EXPECT_GE(firstChange, half);
        EXPECT_LT(firstChange, half + 2048) << "the crossfade starts at the change";
    }
}

// The plug-in's own levels (oscillators at -5 dB under a dry signal at 0 dB) take a loud input
// beyond full scale. A float file keeps every sample; an integer one clips, and the summary says
// how often, what the peak was and what to lower.
TEST(HostProgram, anIntegerOutputSaysHowManySamplesItClippedWhereAFloatOneKeepsThem)
{
    const TemporaryFolder folder;
    writeAudioFile(folder / "loud16.wav", sineTone(110, 0.9f, 0.5, rate, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    writeAudioFile(folder / "loudFloat.wav", sineTone(110, 0.9f, 0.5, rate, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT));

    const HostRun integer = runHost({"render", "loud16.wav", "-o", "out16.wav"}, folder.path());
    const HostRun floating = runHost({"render", "loudFloat.wav", "-o", "outFloat.wav"}, folder.path());

    ASSERT_EQ(integer.exitCode, 0) << integer.err;
    ASSERT_EQ(floating.exitCode, 0) << floating.err;
    EXPECT_THAT(integer.out, HasSubstr("; output peak +"));
    EXPECT_THAT(integer.out, HasSubstr(" samples clipped at full scale: lower Dry or the oscillator levels\n"));
    const std::size_t clipped = std::stoul(integer.out.substr(integer.out.rfind("; ") + 2));
    std::size_t atFullScale = 0;
    for (const auto& channel : readAudioFile(folder / "out16.wav").channels) {
        atFullScale += static_cast<std::size_t>(
            std::count_if(channel.begin(), channel.end(), [](float sample) { return std::fabs(sample) >= 32767.0f / 32768; }));
    }
    EXPECT_GT(clipped, 0u);
    EXPECT_LE(clipped, atFullScale) << "every clipped sample sits at full scale";

    EXPECT_THAT(floating.out, HasSubstr("; output peak +"));
    EXPECT_THAT(floating.out, testing::Not(HasSubstr("clipped")));
    const std::vector<float> floatLeft = readAudioFile(folder / "outFloat.wav").channels[0];
    EXPECT_TRUE(std::any_of(floatLeft.begin(), floatLeft.end(), [](float sample) { return std::fabs(sample) > 1.0f; }));
}

TEST(HostProgram, theOutputsExtensionChoosesItsFormat)
{
    const TemporaryFolder folder;
    const AudioFile input = sineTone(110, 0.25f, 0.3, rate, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    writeAudioFile(folder / "in.wav", input);

    const HostRun run = runHost(joined({"render", "in.wav", "-o", "out.flac"}, clean), folder.path());

    ASSERT_EQ(run.exitCode, 0) << run.err;
    const AudioFile output = readAudioFile(folder / "out.flac");
    EXPECT_EQ(output.format, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    EXPECT_EQ(output.frameCount(), input.frameCount());
    EXPECT_LE(largestDifference(output.channels[0], input.channels[0], 0, input.frameCount()), 0.003f);
}

// A file handed over open (standard output, redirected to a file) is written in place in the
// input's format, and the summary stays out of the audio.
TEST(HostProgram, anOutputHandedOverOpenTakesTheAudioAndTheSummaryGoesToStandardError)
{
    const TemporaryFolder folder;
    const AudioFile input = sineTone(110, 0.25f, 0.3, rate, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    writeAudioFile(folder / "in.wav", input);

    const HostRun run = runHost(joined({"render", "in.wav", "-o", "/dev/stdout"}, clean), folder.path());

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("Wrote /dev/stdout: 0.30 s, 44100 Hz, stereo, rendered at "));
    std::ofstream(folder / "captured.wav", std::ios::binary) << run.out;
    const AudioFile output = readAudioFile(folder / "captured.wav");
    EXPECT_EQ(output.format, input.format);
    EXPECT_EQ(output.frameCount(), input.frameCount());
    EXPECT_LE(largestDifference(output.channels[0], input.channels[0], 0, input.frameCount()), 0.003f);
}

// A file cut short (its header promises 7.2 s, and 1,000 bytes follow it) renders as far as it
// goes, and the summary says how far that was.
TEST(HostProgram, anInputCutShortRendersWhatItHoldsAndTheSummarySaysHowMuchWasPromised)
{
    const TemporaryFolder folder;
    writeAudioFile(folder / "cut.wav", sineTone(110, 0.25f, 7.2, rate, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    const std::uintmax_t header = fs::file_size(folder / "cut.wav") - 4 * static_cast<std::uintmax_t>(7.2 * rate);
    fs::resize_file(folder / "cut.wav", header + 1000);

    const HostRun run = runHost({"render", "cut.wav"}, folder.path());

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr(": 0.01 s, 44100 Hz, stereo, rendered at "));
    EXPECT_THAT(run.out, HasSubstr("; the input file ends at 0.01 s of the 7.20 s its header promises; input peak "));
    EXPECT_EQ(readAudioFile(folder / "cut-zentrope.wav").frameCount(), 250u);
}

// A FLAC or WAV stream written to a pipe states no length; it renders whole, with no word of
// truncation.
TEST(HostProgram, aStreamOfUnknownLengthRendersWhole)
{
    for (const auto* extension : {"flac", "wav"}) {
        SCOPED_TRACE(extension);
        const TemporaryFolder folder;
        const std::string input = std::string("streamed.") + extension;
        const bool flac = std::string_view(extension) == "flac";
        writeAudioFile(folder / input, sineTone(110, 0.25f, 6.03, rate, 2, (flac ? SF_FORMAT_FLAC : SF_FORMAT_WAV) | SF_FORMAT_PCM_16));
        if (flac) {
            setFlacFrameCount(folder / input, 0); // unknown
        } else {
            setWavChunkSize(folder / input, "RIFF", 0xffffffff);
            setWavChunkSize(folder / input, "data", 0xffffffff);
        }

        const HostRun run = runHost({"render", input}, folder.path());

        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.out, HasSubstr(": 6.03 s, 44100 Hz, stereo, rendered at "));
        EXPECT_THAT(run.out, testing::Not(HasSubstr("header")));
        EXPECT_EQ(readAudioFile(folder / (std::string("streamed-zentrope.") + extension)).frameCount(), static_cast<std::size_t>(6.03 * rate));
    }
}

// A render ended by any signal that ends a program leaves nothing behind: its hidden,
// half-written output is removed, and the program ends as the signal ends a program (with no
// core file left, where the signal would leave one).
TEST(HostProgram, aRenderEndedBySignalLeavesNothingBehind)
{
    const TemporaryFolder folder;
    // Long enough, and distorted, to be rendering still when the signal comes.
    writeSineFile(folder / "long.wav", 110, 0.25f, 300, 48000, 2);
    rlimit coreFiles{};
    getrlimit(RLIMIT_CORE, &coreFiles);
    const rlimit noCoreFiles{0, coreFiles.rlim_max};
    setrlimit(RLIMIT_CORE, &noCoreFiles);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ,
                             SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR}) {
        SCOPED_TRACE(strsignal(signal));
        HostProcess host({"render", "long.wav", "--preset", "Distort A Lot"}, folder.path());
        ASSERT_TRUE(Testing::pollUntil([&] { return renderUnderWay(folder.path()); }, 60));
        kill(host.processID(), signal);
        const std::optional<HostRun> run = host.waitFor(60);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->endingSignal, signal) << "the parent sees the program killed by the signal, exit status " << run->exitCode;
        EXPECT_EQ(folder.listing(), "long.wav");
    }
    setrlimit(RLIMIT_CORE, &coreFiles);
}

// A render started ignoring SIGHUP, as nohup starts it, outlives the hang-up that comes when its
// terminal closes, and puts its output in place.
TEST(HostProgram, aRenderStartedWithNohupOutlivesItsTerminal)
{
    const TemporaryFolder folder;
    writeSineFile(folder / "long.wav", 110, 0.25f, 60, 48000, 2);
    HostProcess host(joined({"render", "long.wav"}, clean), folder.path(), {}, {SIGHUP});
    ASSERT_TRUE(Testing::pollUntil([&] { return renderUnderWay(folder.path()); }, 60));
    kill(host.processID(), SIGHUP);
    const std::optional<HostRun> run = host.waitFor(600);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->exitCode, 0) << run->err << "ended by signal " << run->endingSignal;
    EXPECT_EQ(folder.listing(), "long-zentrope.wav long.wav");
}

// An output that replaces a file keeps what that file had: its permissions (a private take stays
// private), and, named through a symbolic link, the link, with the file it points to written.
TEST(HostProgram, anOutputKeepsThePermissionsAndTheLinkOfWhatItReplaces)
{
    const TemporaryFolder folder;
    writeAudioFile(folder / "in.wav", sineTone(110, 0.25f, 0.3, rate, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    folder.write("takes/take.wav", "the previous take");
    fs::permissions(folder / "takes/take.wav", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("takes/take.wav", folder / "latest.wav");

    const HostRun run = runHost(joined({"render", "in.wav", "-o", "latest.wav"}, clean), folder.path());

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder / "latest.wav"));
    EXPECT_EQ(fs::status(folder / "takes/take.wav").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readAudioFile(folder / "takes/take.wav").frameCount(), static_cast<std::size_t>(0.3 * rate));
    EXPECT_EQ(folder.listing(), "in.wav latest.wav takes");
}

// A 16-bit AIFF-C input comes back as AIFF-C beside it, by its header whatever its name, and
// uncompressed as "NONE" (as many programs write it, and as libsndfile reads plain AIFF) as well
// as "twos"; an output named .aifc is AIFF-C.
TEST(HostProgram, anAiffCInputComesBackAsAiffC)
{
    const TemporaryFolder folder;
    for (const char* input : {"in.aifc", "in.aif"}) {
        writeAudioFile(folder / input, sineTone(110, 0.25f, 0.3, rate, 2, SF_FORMAT_AIFF | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG));
    }
    patchChunk(folder / "in.aif", "COMM", 18, "NONE");
    writeAudioFile(folder / "in.wav", sineTone(110, 0.25f, 0.3, rate, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16));

    for (const auto& arguments : {std::vector<std::string>{"render", "in.aifc"}, std::vector<std::string>{"render", "in.aif"},
                                  std::vector<std::string>{"render", "in.wav", "-o", "named.aifc"}}) {
        const HostRun run = runHost(joined(arguments, clean), folder.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    for (const char* output : {"in-zentrope.aifc", "in-zentrope.aif", "named.aifc"}) {
        SCOPED_TRACE(output);
        std::ifstream file(folder / output, std::ios::binary);
        std::string form(12, '\0');
        file.read(form.data(), 12);
        EXPECT_EQ(form.substr(8), "AIFC");
        EXPECT_EQ(readAudioFile(folder / output).format, SF_FORMAT_AIFF | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG);
    }
}

// Input samples that are not numbers or infinite are rendered as silence, and the summary says
// how many there were; the levels it gives are those of the rest.
TEST(HostProgram, inputSamplesNotFiniteRenderAsSilenceAndTheSummaryCountsThem)
{
    const TemporaryFolder folder;
    AudioFile input = sineTone(110, 0.25f, 0.3, rate, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    input.channels[0][1000] = std::numeric_limits<float>::quiet_NaN();
    input.channels[1][2000] = std::numeric_limits<float>::infinity();
    input.channels[0][3000] = -std::numeric_limits<float>::infinity();
    writeAudioFile(folder / "in.wav", input);

    const HostRun run = runHost({"render", "in.wav", "--set", "Per Channel Pitch=off"}, folder.path());

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("; 3 input samples were not numbers or infinite (NaN, Inf) and were rendered as "
                                   "silence; input peak -12.0 dBFS"));
    EXPECT_THAT(run.out, testing::Not(HasSubstr("inf dBFS")));
    EXPECT_TRUE(allFinite(readAudioFile(folder / "in-zentrope.wav")));
}

TEST(HostProgram, loadsAnExtensionThatExportsOnlyItsEntryPoint)
{
    const fs::path executable = builtApplicationBundle() / "Contents/PlugIns/ZentropeExtension.appex/Contents/MacOS/ZentropeExtension";
    const std::vector<std::string> symbols = exportedSymbols(executable);

    EXPECT_EQ(std::count(symbols.begin(), symbols.end(), "AUExtensionMakePrincipal"), 1);
    std::vector<std::string> others;
    std::copy_if(symbols.begin(), symbols.end(), std::back_inserter(others), [](const std::string& symbol) {
        return symbol != "AUExtensionMakePrincipal" && !isStandardLibrarys(symbol);
    });
    EXPECT_THAT(others, testing::IsEmpty());
}

TEST(HostProgram, listsTheComponentTheParametersAndThePresets)
{
    const TemporaryFolder folder;

    const HostRun list = runHost({"list"}, folder.path());
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_THAT(list.out, StartsWith("aufx zntp Vnhl  Varnholt: Zentrope"));
    EXPECT_THAT(list.out, HasSubstr("Zentrope.app/Contents/PlugIns/ZentropeExtension.appex"));

    const HostRun params = runHost({"params"}, folder.path());
    EXPECT_EQ(params.exitCode, 0) << params.err;
    EXPECT_EQ(std::count(params.out.begin(), params.out.end(), '\n'), 17) << params.out;
    EXPECT_THAT(params.out, HasSubstr("oscillatorOneWaveform  Waveform1          indexed    0 to 2         Sawtooth  "
                                      "Sawtooth, Square, Triangle\n"));
    EXPECT_THAT(params.out, HasSubstr("dryLevel               Dry                dB         -60 to 0       0"));
    EXPECT_THAT(params.out, HasSubstr("triggerSensitivity     Sense                         0.01 to 0.2    0.015"));
    EXPECT_THAT(params.out, HasSubstr("15       pitchEnvelopeAttack    Decay              ms         0 to 200       0"));

    const HostRun presets = runHost({"presets"}, folder.path());
    EXPECT_EQ(presets.exitCode, 0) << presets.err;
    EXPECT_EQ(presets.out, "Up and Down\nSqaure Up and Up\nDouble Glide\nSick Hoover\nLaser Fire\nDistort A Bit\n"
                           "Distort A Lot\n");
}

// Making a unit starts the plug-in's update check on a thread of its own, and "params" quits right
// after: the exit must not tear down what the check is using (it did, now and then: the TLS
// library's exit handler freed its locks under the check's first load).
TEST(HostProgram, quitsCleanlyWhileTheUpdateCheckIsUnderWay)
{
    const TemporaryFolder folder;
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const HostRun params = runHost({"params"}, folder.path());
        EXPECT_EQ(params.exitCode, 0) << params.err;
        EXPECT_EQ(params.err, "");
    }
}

TEST(HostProgram, badInputGetsOneLineAndANonZeroExitAndLosesNothing)
{
    const TemporaryFolder folder;
    writeAudioFile(folder / "in.wav", sineTone(110, 0.25f, 0.5, rate, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    writeAudioFile(folder / "surround.wav", sineTone(110, 0.25f, 0.1, rate, 3, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    folder.write("notes.wav", "words, not audio: long enough for a format reader to look at them");
    folder.write("previous.wav", "an earlier render");
    writeAudioFile(folder / "locked.wav", sineTone(110, 0.25f, 0.1, rate, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    chmod((folder / "locked.wav").c_str(), 0);
    writeAudioFile(folder / "empty.wav", sineTone(110, 0.25f, 0, rate, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    fs::create_symlink("loop.wav", folder / "loop.wav");
    const std::string before = folder.listing();

    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } rows[] = {
        {{"render", "missing.wav"}, "missing.wav: No such file or directory"},
        {{"render", "notes.wav"}, "notes.wav: not a WAV, AIFF or FLAC file"},
        {{"render", "surround.wav"}, "surround.wav: has 3 channels; the plug-in takes mono or stereo"},
        {{"render", "in.wav", "-o", "previous.wav", "--set", "wobble=1"},
         "no parameter \"wobble\"; \"zentrope-host params\" lists them"},
        {{"render", "in.wav", "-o", "previous.wav", "--preset", "Distort Everything"},
         "no preset \"Distort Everything\"; \"zentrope-host presets\" lists them"},
        {{"render", "in.wav", "-o", "previous.wav", "--set", "distortion=C"},
         "distortion has no value \"C\"; it takes Off, A, B or a number from 0 to 2"},
        {{"render", "in.wav", "-o", "previous.wav", "--set", "Dry=6"}, "6 is outside dryLevel's range, from -60 to 0"},
        {{"render", "in.wav", "-o", "previous.wav", "--set", "distortion=B@0.75"},
         "--set distortion=B@0.75: 0.75 s is past the input's end, at 0.5 s"},
        {{"render", "in.wav", "-o", "previous.wav", "--set", "distortion=B@0.5"},
         "--set distortion=B@0.5: 0.5 s is the input's end; its last frame is at 0.49998 s"},
        // Beyond any sample time there is, not wrapped round to one before the start.
        {{"render", "in.wav", "-o", "previous.wav", "--set", "distortion=B@1e300"},
         "--set distortion=B@1e300: 1e+300 s is past the input's end, at 0.5 s"},
        {{"render", "in.wav", "-o", "./in.wav"}, "./in.wav: the output would replace the input; name another with -o"},
        {{"render", "empty.wav"}, "empty.wav: holds no audio"},
        {{"render", "in.wav", "--set", "Octave1=0.5"}, "0.5 falls between oscillatorOneOctave's steps of 1, from -3 to 3"},
        {{"render", "in.wav", "-o", "out.mp4a"}, "out.mp4a: no audio format goes by \".mp4a\"; name the output .wav, .aiff or .flac"},
        // The output is opened before the plug-in is loaded, let alone rendered through.
        {{"render", "in.wav", "-o", "no-such-folder/out.wav", "--preset", "Distort Everything"},
         "no-such-folder/out.wav: cannot write: No such file or directory"},
        // A link that leads round to itself is left a link, not replaced by a file.
        {{"render", "in.wav", "-o", "loop.wav"}, "loop.wav: cannot write: Too many levels of symbolic links"},
        // A bad value is one line; the usage follows only what the program does not know.
        {{"render", "in.wav", "--block", "0"}, "--block takes a frame count from 1 to 16384, not \"0\""},
        {{"render", "in.wav", "--set", "Dry=-10@-1"}, "--set Dry=-10@-1: the time after @ must be seconds from the start, 0 or more"},
        {{"render", "in.wav", "--set", "Dry=-10@nan"}, "--set Dry=-10@nan: the time after @ must be seconds from the start, 0 or more"},
        {{"render", "in.wav", "--set", "Dry"}, "--set takes NAME=VALUE[@SECONDS], not \"Dry\""},
        {{"edit", "in.wav", "--preset"}, "--preset needs a value"},
        {{"list", "extra"}, "list takes no arguments"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        const HostRun run = runHost(row.arguments, folder.path());
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.err, "zentrope-host: " + row.message + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(folder.listing(), before);
    }
    std::ifstream previous(folder / "previous.wav");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(previous), {}), "an earlier render");
    EXPECT_TRUE(fs::is_symlink(folder / "loop.wav"));

    if (geteuid() != 0) { // permissions do not hold back the superuser
        const HostRun run = runHost({"render", "locked.wav"}, folder.path());
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.err, "zentrope-host: locked.wav: Permission denied\n");
        EXPECT_EQ(folder.listing(), before);

        fs::create_directory(folder / "read-only");
        chmod((folder / "read-only").c_str(), 0555);
        const HostRun unwritable = runHost({"render", "in.wav", "-o", "read-only/out.wav"}, folder.path());
        EXPECT_EQ(unwritable.err, "zentrope-host: read-only/out.wav: cannot write: Permission denied\n");
        EXPECT_TRUE(fs::is_empty(folder / "read-only"));
    }
}

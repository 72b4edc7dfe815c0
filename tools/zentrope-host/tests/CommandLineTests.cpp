/*
 * Tests parseCommandLine, which turns the arguments into a Command whose kind selects list,
 * params, presets, help or render. For render it fills RenderOptions with input, output, preset,
 * block size and timed parameter settings. Refused arguments surface as UsageError messages
 * checked word for word, and parseNumber is checked to accept only a whole finite number.
 */
#include "zentrope-host/CommandLine.h"
#include "zentrope-host/UsageError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zentrope;

namespace {

// Takes the arguments by value, so a braced list of literals can be passed straight in.
Command parse(std::vector<std::string_view> arguments)
{
    return parseCommandLine(arguments);
}

// Catching UsageError also catches UnknownArgumentError; accepted arguments return "(taken)",
// which matches no expected message, so such a row fails visibly.
std::string usageErrorFrom(std::vector<std::string_view> arguments)
{
    try {
        parse(arguments);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "(taken)";
}

} // namespace

TEST(CommandLine, takesARenderWithEveryOptionInBothSpellings)
{
    const Command command = parse({"render", "bass.wav", "-o", "out.wav", "--preset=Distort A Lot", "--set",
                                   "Osc 1 Level=-20", "--set=distortion=B@0.5", "--block", "64"});

    ASSERT_EQ(command.kind, CommandKind::render);
    const RenderOptions& options = command.render;
    EXPECT_EQ(options.input, std::filesystem::path("bass.wav"));
    EXPECT_EQ(options.output, std::filesystem::path("out.wav"));
    EXPECT_EQ(options.preset, "Distort A Lot");
    EXPECT_EQ(options.blockFrames, 64u);
    ASSERT_EQ(options.settings.size(), 2u);
    EXPECT_EQ(options.settings[0].parameter, "Osc 1 Level");
    EXPECT_EQ(options.settings[0].value, "-20");
    EXPECT_EQ(options.settings[0].seconds, std::nullopt);
    EXPECT_EQ(options.settings[1].parameter, "distortion");
    EXPECT_EQ(options.settings[1].value, "B");
    EXPECT_EQ(options.settings[1].seconds, 0.5);
}

TEST(CommandLine, renderWithoutArgumentsIsTheDemoInBlocksOf512)
{
    // With no input or output both stay empty, and the block size falls back to 512 frames.
    const Command command = parse({"render"});
    EXPECT_EQ(command.kind, CommandKind::render);
    EXPECT_FALSE(command.render.input);
    EXPECT_FALSE(command.render.output);
    EXPECT_EQ(command.render.blockFrames, 512u);
}

TEST(CommandLine, takesTheListingCommandsAndHelp)
{
    EXPECT_EQ(parse({"list"}).kind, CommandKind::list);
    EXPECT_EQ(parse({"params"}).kind, CommandKind::params);
    EXPECT_EQ(parse({"presets"}).kind, CommandKind::presets);
    // Asked for anywhere, help is what the arguments get: nothing is rendered into "--help".
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--help"}, {"help"}, {"-h"}, {"render", "in.wav", "--help"}, {"render", "-o", "--help"},
          {"edit", "-h"}, {"play", "--help"}}) {
        // Help wins even after "-o", where it would otherwise be the value, and after "play",
        // which alone is refused as unknown.
        EXPECT_EQ(parse(arguments).kind, CommandKind::help);
    }
}

TEST(CommandLine, refusesWhatItCannotTakeSayingWhat)
{
    const struct {
        std::vector<std::string_view> arguments;
        const char* message;
    } rows[] = {
        {{}, "say what to do"},
        {{"play"}, "no command \"play\""},
        {{"list", "extra"}, "list takes no arguments"},
        {{"render", "a.wav", "b.wav"}, "render takes one input file, not also \"b.wav\""},
        {{"render", "--gain", "3"}, "render has no option --gain"},
        {{"render", "-o"}, "-o needs a value"},
        {{"render", "--set", "distortion"}, "--set takes NAME=VALUE[@SECONDS], not \"distortion\""},
        {{"render", "--set", "=B"}, "--set takes NAME=VALUE[@SECONDS], not \"=B\""},
        {{"render", "--set", "distortion="}, "--set distortion=: no value"},
        {{"render", "--set", "distortion=B@soon"},
         "--set distortion=B@soon: the time after @ must be seconds from the start, 0 or more"},
        {{"render", "--set", "distortion=B@-1"},
         "--set distortion=B@-1: the time after @ must be seconds from the start, 0 or more"},
        {{"render", "--block", "0"}, "--block takes a frame count from 1 to 16384, not \"0\""},
        {{"render", "--block", "100.5"}, "--block takes a frame count from 1 to 16384, not \"100.5\""},
        {{"render", "--block", "16385"}, "--block takes a frame count from 1 to 16384, not \"16385\""},
    };
    // Each message names the offending word; numbers are checked for range (block 1 to 16384,
    // whole only) and sign (seconds 0 or more).
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        EXPECT_EQ(usageErrorFrom(row.arguments), row.message);
    }
}

TEST(CommandLine, readsNumbersOnlyWhenWrittenInFull)
{
    // Signs and exponents are taken; a trailing unit, empty text, inf and nan are not.
    EXPECT_EQ(parseNumber("-20"), -20.0);
    EXPECT_EQ(parseNumber("+3"), 3.0);
    EXPECT_EQ(parseNumber("1e-2"), 0.01);
    EXPECT_EQ(parseNumber("0.5s"), std::nullopt);
    EXPECT_EQ(parseNumber(""), std::nullopt);
    EXPECT_EQ(parseNumber("B"), std::nullopt);
    EXPECT_EQ(parseNumber("inf"), std::nullopt);
    EXPECT_EQ(parseNumber("nan"), std::nullopt);
}

/*
 * Turns the words after the program name into a Command. parseCommandLine picks the command by its
 * first word and hands the rest to the render or edit parser. Those parsers walk the rest with an
 * ArgumentReader, which hands out each option's value. parseSetting, parseBlockFrames and
 * parseNumber check each value as it is read. A bad word stops the parse with an
 * UnknownArgumentError when an option or command is unknown, and with a UsageError otherwise.
 */
#include "zentrope-host/CommandLine.h"

#include "zentrope-host/UsageError.h"
#include "usage/ProgramUsage.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Zentrope {

namespace {

// Splits at the first '=' and the last '@', so a value may hold '=' or '@' itself. "gain=0.5@2"
// gives name "gain", value "0.5" and 2 seconds; "a=b@c@1" gives value "b@c" at 1 second.
ParameterSetting parseSetting(std::string_view text)
{
    const std::size_t equals = text.find('=');
    const std::size_t at = text.rfind('@');
    // The name is cut before the checks below; with no '=' it is the whole text, but the throw
    // that follows means it is never used.
    ParameterSetting setting{std::string(text), std::string(text.substr(0, equals)), {}, std::nullopt};
    // Refuses a missing '=', an empty name ("=1") and an '@' before the '=' ("a@1=2").
    if (equals == std::string_view::npos || equals == 0 || (at != std::string_view::npos && at < equals)) {
        throw UsageError("--set takes NAME=VALUE[@SECONDS], not \"" + setting.text + "\"");
    }
    const std::size_t valueEnd = at == std::string_view::npos ? text.size() : at;
    setting.value = std::string(text.substr(equals + 1, valueEnd - equals - 1));
    if (setting.value.empty()) {
        throw UsageError("--set " + setting.text + ": no value");
    }
    if (at != std::string_view::npos) {
        const std::optional<double> seconds = parseNumber(text.substr(at + 1));
        if (!seconds || *seconds < 0) {
            throw UsageError("--set " + setting.text + ": the time after @ must be seconds from the start, 0 or more");
        }
        setting.seconds = seconds;
    }
    return setting;
}

// The count must be a whole number from 1 to maximumBlockFrames. Because it goes through
// parseNumber, "512.0" and "5.12e2" are taken as 512, while "512.5" and "0" are refused.
std::uint32_t parseBlockFrames(std::string_view text)
{
    const std::optional<double> frames = parseNumber(text);
    if (!frames || *frames < 1 || *frames > maximumBlockFrames || std::floor(*frames) != *frames) {
        throw UsageError("--block takes a frame count from 1 to " + std::to_string(maximumBlockFrames) + ", not \""
                         + std::string(text) + "\"");
    }
    return static_cast<std::uint32_t>(*frames);
}

// Walks the arguments after the command word, taking "--name value" and "--name=value" alike.
class ArgumentReader {
public:
    explicit ArgumentReader(std::span<const std::string_view> arguments) : remainingArguments(arguments) {}

    bool atEnd() const noexcept { return index >= remainingArguments.size(); }
    std::string_view next() { return remainingArguments[index++]; }

    // The next argument, and the value attached to it as in "--name=value".
    std::pair<std::string_view, std::optional<std::string_view>> nextWithAttached()
    {
        std::string_view argument = next();
        // Only long options are split, and only at their first '=': "--set=a=b" gives "--set" with
        // "a=b". A short option such as "-o=x" stays whole and is refused as unknown.
        if (argument.starts_with("--") && argument.find('=') != std::string_view::npos) {
            return {argument.substr(0, argument.find('=')), argument.substr(argument.find('=') + 1)};
        }
        return {argument, std::nullopt};
    }

    // The value of the option just read: the part after "=", or the next argument.
    std::string_view valueOf(std::string_view option, std::optional<std::string_view> attached)
    {
        if (attached) {
            return *attached;
        }
        if (atEnd()) {
            throw UsageError(std::string(option) + " needs a value");
        }
        return next();
    }

private:
    std::span<const std::string_view> remainingArguments;
    std::size_t index = 0;
};

// A later -o, --preset or --block replaces an earlier one. Every --set is kept, in the order
// given.
RenderOptions parseRenderOptions(std::span<const std::string_view> arguments)
{
    RenderOptions options;
    ArgumentReader reader(arguments);
    while (!reader.atEnd()) {
        const auto [argument, attached] = reader.nextWithAttached();
        if (argument == "-o" || argument == "--output") {
            options.output = std::filesystem::path(reader.valueOf(argument, attached));
        } else if (argument == "--preset") {
            options.preset = std::string(reader.valueOf(argument, attached));
        } else if (argument == "--set") {
            options.settings.push_back(parseSetting(reader.valueOf(argument, attached)));
        } else if (argument == "--block") {
            options.blockFrames = parseBlockFrames(reader.valueOf(argument, attached));
        } else if (argument.starts_with("-") && argument != "-") {
            throw UnknownArgumentError("render has no option " + std::string(argument));
        } else if (options.input) {
            throw UsageError("render takes one input file, not also \"" + std::string(argument) + "\"");
        } else {
            options.input = std::filesystem::path(argument);
        }
    }
    return options;
}

EditOptions parseEditOptions(std::span<const std::string_view> arguments)
{
    EditOptions options;
    ArgumentReader reader(arguments);
    while (!reader.atEnd()) {
        const auto [argument, attached] = reader.nextWithAttached();
        if (argument == "--preset") {
            options.preset = std::string(reader.valueOf(argument, attached));
        } else if (argument.starts_with("-") && argument != "-") {
            throw UnknownArgumentError("edit has no option " + std::string(argument));
        } else if (options.input) {
            throw UsageError("edit takes one input file, not also \"" + std::string(argument) + "\"");
        } else {
            options.input = std::filesystem::path(argument);
        }
    }
    return options;
}

} // namespace

// std::from_chars takes no leading '+', so one is dropped first; "+" alone and "++1" are still
// refused.
std::optional<double> parseNumber(std::string_view text)
{
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Whatever from_chars leaves unread makes the number fail, as in "1x" or " 1". Its "inf" and
    // "nan" are refused as not finite, and a number out of a double's range fails by its error
    // code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

// The four-iterator std::equal is false when the lengths differ, so a prefix never matches. Each
// byte is compared through std::tolower.
bool sameIgnoringCase(std::string_view typed, std::string_view known)
{
    return std::equal(typed.begin(), typed.end(), known.begin(), known.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

Command parseCommandLine(std::span<const std::string_view> arguments)
{
    if (arguments.empty()) {
        throw UnknownArgumentError("say what to do");
    }
    const std::string_view word = arguments.front();
    const auto rest = arguments.subspan(1);
    // Help is checked before the rest is parsed, so it comes ahead of any error that the other
    // arguments would raise.
    if (word == "help" || asksForUsage(arguments)) {
        return {CommandKind::help, {}, {}};
    }
    if (word == "render") {
        return {CommandKind::render, parseRenderOptions(rest), {}};
    }
    if (word == "edit") {
        return {CommandKind::edit, {}, parseEditOptions(rest)};
    }
    // help stands for a word that names no command here; no word can reach it as help, since
    // "help" returned above.
    const CommandKind kind = word == "list"     ? CommandKind::list
                             : word == "params"  ? CommandKind::params
                             : word == "presets" ? CommandKind::presets
                                                 : CommandKind::help;
    if (kind == CommandKind::help) {
        throw UnknownArgumentError("no command \"" + std::string(word) + "\"");
    }
    // list, params and presets take nothing after the command word.
    if (!rest.empty()) {
        throw UsageError(std::string(word) + " takes no arguments");
    }
    return {kind, {}, {}};
}

std::string_view usageText() noexcept
{
    // The literal has static storage, so the string_view returned stays valid for the whole
    // program.
    return "usage: zentrope-host render [INPUT] [-o OUTPUT] [--preset NAME] [--set NAME=VALUE[@SECONDS]]... "
           "[--block FRAMES]\n"
           "       zentrope-host edit [INPUT] [--preset NAME]\n"
           "       zentrope-host list | params | presets\n"
           "\n"
           "  render   renders a WAV, AIFF or FLAC file (mono or stereo) through the plug-in into OUTPUT,\n"
           "           in the format its extension names (default: INPUT's name with \"-zentrope\" added, in\n"
           "           the input's format); without INPUT, renders a demo phrase with the preset \"Up and\n"
           "           Down\" into zentrope-demo.wav in the current folder\n"
           "  --set    NAME is a parameter's identifier or name, VALUE a number or one of its value\n"
           "           strings; @SECONDS makes the change a render event at the input's frame nearest\n"
           "           that time, before the input's end\n"
           "  --block  frames per render call (default 512)\n"
           "  edit     shows the plug-in's editor in a window while the plug-in plays INPUT (default: the\n"
           "           demo phrase with \"Up and Down\") over and over on the audio output; every edit is\n"
           "           heard. Needs a display: without one, run it under xvfb-run\n"
           "  list     the audio unit components found in the application bundle\n"
           "  params   the plug-in's parameters\n"
           "  presets  the plug-in's factory presets\n";
}

} // namespace Zentrope

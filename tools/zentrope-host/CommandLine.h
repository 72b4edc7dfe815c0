#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrope {

// One --set: a parameter (identifier or name) and a value (number or value string), applied
// before rendering or, with a time, as a render event at that time.
struct ParameterSetting {
    std::string text; // as given, for messages
    std::string parameter;
    std::string value;
    std::optional<double> seconds;
};

struct RenderOptions {
    std::optional<std::filesystem::path> input; // none: the demo phrase
    std::optional<std::filesystem::path> output;
    std::optional<std::string> preset;
    std::vector<ParameterSetting> settings; // in the order given
    std::uint32_t blockFrames = 512;
};

// What the editor window plays, over and over.
struct EditOptions {
    std::optional<std::filesystem::path> input; // none: the demo phrase
    std::optional<std::string> preset;
};

enum class CommandKind { help, render, edit, list, params, presets };

struct Command {
    CommandKind kind = CommandKind::help;
    RenderOptions render;
    EditOptions edit;
};

inline constexpr std::uint32_t maximumBlockFrames = 16384;

// What to run; throws UsageError for arguments it cannot take, UnknownArgumentError for an option
// or a command it does not know.
Command parseCommandLine(std::span<const std::string_view> arguments);

// The program's usage, several lines.
std::string_view usageText() noexcept;

// A number written in full ("-20", "0.5", "1e-2"); nothing for anything else.
std::optional<double> parseNumber(std::string_view text);

// Whether a name as typed is a known one, in any case ("dry" and "Dry").
bool sameIgnoringCase(std::string_view typed, std::string_view known);

} // namespace Zentrope

#include "AppKit/detail/DesktopRegistration.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace AppKit::detail {

namespace fs = std::filesystem;

namespace {

// A value of the "string" type: backslashes, newlines and the like escaped.
std::string escapedValue(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// One argument of an Exec line: quoted when it holds a character the line reserves, with the
// quoted characters escaped; "%" doubled so that no field code is read into it.
std::string execArgument(std::string_view argument)
{
    bool needsQuotes = argument.empty();
    std::string quoted;
    for (const char c : argument) {
        if (std::string_view(" \t\n\"'\\><~|&;$*?#()`").find(c) != std::string_view::npos)
            needsQuotes = true;
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c == '%' ? std::string("%%") : std::string(1, c);
    }
    return needsQuotes ? "\"" + quoted + "\"" : quoted;
}

fs::path baseFolder(const char* variable, const char* fallbackBelowHome)
{
    if (const char* value = std::getenv(variable); value && *value == '/')
        return value;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/") / fallbackBelowHome;
}

// Writes beside the file, then renames over it: readers see the old or the new text, whole. A
// file that is a link is written where the link points, so the link stays.
std::optional<std::string> replaceFile(const fs::path& path, const std::string& text)
{
    std::error_code error;
    const fs::path file = fs::is_symlink(path, error) ? fs::weakly_canonical(path, error) : path;
    fs::create_directories(file.parent_path(), error);
    if (error)
        return "cannot make " + file.parent_path().string() + ": " + error.message();
    const fs::path temporary = file.string() + "." + std::to_string(getpid()) + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            fs::remove(temporary, error);
            return "cannot write " + temporary.string();
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        fs::remove(temporary, error);
        return "cannot replace " + file.string() + ": " + error.message();
    }
    return std::nullopt;
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string desktopEntryText(const DesktopEntry& entry)
{
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.5\n";
    text += "Name=" + escapedValue(entry.name) + "\n";
    text += "Exec=" + escapedValue(execArgument(entry.executable.string())) + " %u\n";
    if (entry.icon)
        text += "Icon=" + escapedValue(entry.icon->string()) + "\n";
    text += "Terminal=false\nCategories=AudioVideo;Audio;\nMimeType=";
    for (const std::string& scheme : entry.schemes)
        text += "x-scheme-handler/" + scheme + ";";
    return text + "\n";
}

std::string withDefaultApplication(std::string_view mimeappsList, const std::vector<std::string>& mimeTypes,
                                   std::string_view desktopFile)
{
    std::vector<std::string> lines;
    std::istringstream input{std::string(mimeappsList)};
    for (std::string line; std::getline(input, line);)
        lines.push_back(line);

    const auto isGroupHeader = [](const std::string& line) { return !line.empty() && line.front() == '['; };
    const auto keyOf = [](const std::string& line) {
        const auto equals = line.find('=');
        std::string key = line.substr(0, equals);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
            key.pop_back();
        return equals == std::string::npos ? std::string() : key;
    };

    std::vector<std::string> added;
    for (const std::string& type : mimeTypes)
        added.push_back(type + "=" + std::string(desktopFile));

    std::vector<std::string> output;
    bool inDefaults = false;
    bool sawDefaults = false;
    for (const std::string& line : lines) {
        if (isGroupHeader(line)) {
            inDefaults = line == "[Default Applications]";
            output.push_back(line);
            if (inDefaults && !sawDefaults) {
                sawDefaults = true;
                output.insert(output.end(), added.begin(), added.end());
            }
            continue;
        }
        // The types' earlier defaults give way to the new ones.
        const std::string key = keyOf(line);
        if (inDefaults && std::find(mimeTypes.begin(), mimeTypes.end(), key) != mimeTypes.end())
            continue;
        output.push_back(line);
    }
    if (!sawDefaults) {
        if (!output.empty() && !output.back().empty())
            output.push_back("");
        output.push_back("[Default Applications]");
        output.insert(output.end(), added.begin(), added.end());
    }
    std::string text;
    for (const std::string& line : output)
        text += line + "\n";
    return text;
}

std::optional<std::string> registerWithDesktop(const DesktopEntry& entry)
{
    const std::string desktopFile = entry.identifier + ".desktop";
    if (auto failure = replaceFile(baseFolder("XDG_DATA_HOME", ".local/share") / "applications" / desktopFile,
                                   desktopEntryText(entry)))
        return failure;
    std::vector<std::string> mimeTypes;
    for (const std::string& scheme : entry.schemes)
        mimeTypes.push_back("x-scheme-handler/" + scheme);
    const fs::path mimeapps = baseFolder("XDG_CONFIG_HOME", ".config") / "mimeapps.list";
    return replaceFile(mimeapps, withDefaultApplication(readFile(mimeapps), mimeTypes, desktopFile));
}

} // namespace AppKit::detail

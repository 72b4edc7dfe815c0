#include "AppKit/detail/DesktopRegistration.h"

#include "Foundation/FileReplacement.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <system_error>

#include <fcntl.h>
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

// What the file holds: "" when there is none, nothing when it cannot be read.
std::optional<std::string> readFile(const fs::path& file)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    std::string text;
    char buffer[4096];
    ssize_t received = 0;
    while ((received = read(descriptor, buffer, sizeof(buffer))) != 0) {
        if (received < 0 && errno == EINTR)
            continue;
        if (received < 0)
            break;
        text.append(buffer, std::size_t(received));
    }
    const int failure = errno;
    close(descriptor);
    errno = failure;
    return received == 0 ? std::optional(text) : std::nullopt;
}

// Puts in place of the file that the path names (where a link leads) the text that `revised`
// makes of what it holds, unless that is what it holds already: the user's file is touched only
// when something changes, and one that cannot be read is never replaced.
std::optional<std::string> reviseFile(const fs::path& path, const std::function<std::string(const std::string&)>& revised)
{
    const fs::path file = Foundation::followingLinks(path);
    const std::optional<std::string> current = readFile(file);
    if (!current)
        return "cannot read " + file.string() + ": " + std::strerror(errno);
    const std::string text = revised(*current);
    if (text == *current)
        return std::nullopt;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        return "cannot make " + file.parent_path().string() + ": " + error.message();
    try {
        Foundation::FileReplacement replacement(file);
        replacement.write(text);
        replacement.commit();
    } catch (const std::system_error& failure) {
        return "cannot write " + file.string() + ": " + failure.code().message();
    }
    return std::nullopt;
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
    // A list written with CR LF line ends (on another system, say) reads as the same lines, and is
    // written back with them.
    std::vector<std::string> lines;
    std::istringstream input{std::string(mimeappsList)};
    for (std::string line; std::getline(input, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        lines.push_back(line);
    }
    const std::size_t firstEnd = mimeappsList.find('\n');
    const bool endsInCarriageReturn = firstEnd != std::string_view::npos && firstEnd > 0 && mimeappsList[firstEnd - 1] == '\r';
    const std::string_view lineEnd = endsInCarriageReturn ? "\r\n" : "\n";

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

    // The first application that a default's value lists, spaces around it dropped.
    const auto firstListed = [](const std::string& line) {
        std::string value = line.substr(line.find('=') + 1);
        value.erase(std::min(value.find(';'), value.size()));
        const auto start = value.find_first_not_of(" \t");
        const auto end = value.find_last_not_of(" \t");
        return start == std::string::npos ? std::string() : value.substr(start, end - start + 1);
    };

    std::vector<std::string> output;
    std::set<std::string> namedAlready;
    bool namesAnother = false;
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
        if (inDefaults && std::find(mimeTypes.begin(), mimeTypes.end(), key) != mimeTypes.end()) {
            if (firstListed(line) == desktopFile)
                namedAlready.insert(key);
            else
                namesAnother = true;
            continue;
        }
        output.push_back(line);
    }
    // A list that already says so is left as it stands.
    if (!namesAnother && namedAlready == std::set<std::string>(mimeTypes.begin(), mimeTypes.end()))
        return std::string(mimeappsList);
    if (!sawDefaults) {
        if (!output.empty() && !output.back().empty())
            output.push_back("");
        output.push_back("[Default Applications]");
        output.insert(output.end(), added.begin(), added.end());
    }
    std::string text;
    for (const std::string& line : output)
        text.append(line).append(lineEnd);
    return text;
}

std::optional<std::string> registerWithDesktop(const DesktopEntry& entry)
{
    const std::string desktopFile = entry.identifier + ".desktop";
    if (auto failure = reviseFile(baseFolder("XDG_DATA_HOME", ".local/share") / "applications" / desktopFile,
                                  [&](const std::string&) { return desktopEntryText(entry); }))
        return failure;
    std::vector<std::string> mimeTypes;
    for (const std::string& scheme : entry.schemes)
        mimeTypes.push_back("x-scheme-handler/" + scheme);
    return reviseFile(baseFolder("XDG_CONFIG_HOME", ".config") / "mimeapps.list", [&](const std::string& current) {
        return withDefaultApplication(current, mimeTypes, desktopFile);
    });
}

} // namespace AppKit::detail

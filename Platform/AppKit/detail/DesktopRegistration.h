#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AppKit::detail {

// What the desktop is told about a launched application so that it can start it for the URL
// schemes its bundle declares.
struct DesktopEntry {
    std::string identifier;              // the bundle identifier: the entry is "<identifier>.desktop"
    std::string name;                    // shown by the desktop
    std::filesystem::path executable;    // absolute
    std::optional<std::filesystem::path> icon;
    std::vector<std::string> schemes;    // each becomes "x-scheme-handler/<scheme>"
};

// The entry as a desktop entry file. The program is started with the URL as its one argument.
std::string desktopEntryText(const DesktopEntry& entry);

// A mimeapps.list text with `desktopFile` as the default application of each MIME type, in its
// "[Default Applications]" group (added when missing). Every other line is kept as it was, and a
// text whose defaults for those types already list `desktopFile` first comes back unchanged. Lines
// ended by CR LF are read as lines ended by LF, and a text that ends its first line so is written
// with CR LF throughout.
std::string withDefaultApplication(std::string_view mimeappsList, const std::vector<std::string>& mimeTypes,
                                   std::string_view desktopFile);

// Registers the entry as a launched application is registered: writes
// "$XDG_DATA_HOME/applications/<identifier>.desktop" (~/.local/share by default) and makes it the
// default handler of its schemes in "$XDG_CONFIG_HOME/mimeapps.list" (~/.config). A file that
// already says so is left untouched, and one that cannot be read (but is there) is never replaced;
// one that changes is replaced whole and durably (see Foundation::FileReplacement). Returns what
// went wrong, or nothing on success.
std::optional<std::string> registerWithDesktop(const DesktopEntry& entry);

} // namespace AppKit::detail

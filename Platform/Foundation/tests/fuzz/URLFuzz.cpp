// URLs as the desktop, a later launch or a feed hands them over: either no URL, or one whose parts
// are consistent with its text.
#include "Foundation/URL.h"

#include "fuzz/FuzzTarget.h"

namespace {

using Foundation::URL;

Fuzz::Outcome parseURL(Fuzz::Input input)
{
    // The fuzz bytes are viewed as text without copying; they may hold any byte, NUL included.
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    // Any text names a file path: its file URL gives the same path back.
    if (!text.empty() && text.front() == '/' && text.find('\0') == std::string_view::npos) {
        // Only text that starts with '/' and holds no NUL gets here, so fileURLWithPath always
        // receives an absolute path.
        const URL file = URL::fileURLWithPath(text);
        // The file URL's text must parse again as a URL.
        Fuzz::require(URL::withString(file.absoluteString()).has_value(), "a file URL is a URL");
        Fuzz::require(file.path() == text, "a file URL gives back its path");
    }

    // Every remaining check runs only on text that withString accepts.
    const std::optional<URL> url = URL::withString(text);
    if (!url)
        return Fuzz::Outcome::refused;
    // Parsing keeps the text exactly; any rewriting is left to standardized().
    Fuzz::require(url->absoluteString() == text, "a URL keeps its text");
    if (const std::optional<std::string> scheme = url->scheme()) {
        // The scheme is the text's own prefix as written: "zentrope:openAndUpdate" must give
        // "zentrope".
        Fuzz::require(!scheme->empty() && text.starts_with(*scheme + ":"), "the scheme starts the text, before a colon");
    }
    if (const std::optional<std::string> host = url->host()) {
        Fuzz::require(!host->empty() && host->find_first_of("/?#@") == std::string::npos, "a host holds no delimiter");
        // The host must appear in the text right after "//" or right after a user part ending in
        // "@".
        Fuzz::require(text.find("//" + *host) != std::string_view::npos || text.find("@" + *host) != std::string_view::npos,
                      "the host follows the slashes or the user");
    }
    const URL standardized = url->standardized();
    // A second standardize must leave the result unchanged, and standardizing must keep the scheme
    // and the host.
    Fuzz::require(standardized.standardized() == standardized, "standardizing twice changes nothing more");
    Fuzz::require(standardized.scheme() == url->scheme() && standardized.host() == url->host(),
                  "standardizing keeps the scheme and the host");
    // Repeated or trailing slashes must not yield empty components.
    for (const std::string& component : url->pathComponents())
        Fuzz::require(!component.empty(), "a path component is never empty");
    const std::string extension = url->pathExtension();
    // For an extension "gz", the last component must end in ".gz"; an empty extension always
    // passes.
    Fuzz::require(extension.empty() || url->lastPathComponent().ends_with("." + extension),
                  "the extension ends the last component");
    return Fuzz::Outcome::accepted;
}

} // namespace

// The tokens seed schemes, path dots, delimiters, percent escapes, ports, control characters and a
// NUL. Inputs are capped at 8 KiB, and minimumAcceptedShare is set to 0.2.
const Fuzz::Target Fuzz::target{
    .name = "url",
    .run = parseURL,
    .tokens = {"zentrope:", "zentrope://", "openAndUpdate", "https://", "http://", "file://", "//", "/", "/./", "/../",
               "..", ".", "?", "#", "@", ":", "[", "]", "[::1]", "%", "%2F", "%00", "%41", "%zz", "user:pass@", ":99",
               ":65536", "\n", "\r", "\t", " ", std::string_view("\0", 1), "\xc3\xa9", "Zentrope://", "file:///", "javascript:"},
    .maximumInputSize = 8 * 1024,
    .minimumAcceptedShare = 0.2,
};

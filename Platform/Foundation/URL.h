#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

// An address of a resource, such as "https://host/path", "file:///tmp/feed.xml" or
// "zentrope://openAndUpdate". A value; immutable once made.
class URL {
public:
    // The URL that the text spells, or nothing when the text is empty or holds a character that a
    // URL cannot (a space, a control character, a "%" not followed by two hexadecimal digits...).
    static std::optional<URL> withString(std::string_view text);

    // The text the URL was made from.
    const std::string& absoluteString() const noexcept { return text_; }

    // The part before the first ":" when it is a scheme ("https", "file", "zentrope"), as written.
    std::optional<std::string> scheme() const;

    // The host named after "//" (without user, password or port), as written; nothing without
    // one.
    std::optional<std::string> host() const;

    bool operator==(const URL&) const = default;

    // File URLs and their paths.

    // "file://" and the path, percent-encoded; a relative path is taken from the current folder.
    // A path that ends in "/" names a folder.
    static URL fileURLWithPath(std::string_view path);
    // True for the "file" scheme.
    bool isFileURL() const;
    // The path part, percent-decoded ("" for none).
    std::string path() const;
    // The same URL with the path's "." and ".." components resolved.
    URL standardized() const;
    // The path's components: "/" first for an absolute path, then each name; empty names and a
    // closing "/" give none.
    std::vector<std::string> pathComponents() const;
    // The last path component, "" for none.
    std::string lastPathComponent() const;
    // The text after the last "." of the last path component, "" when the name has no such dot
    // or starts with its only one.
    std::string pathExtension() const;

private:
    explicit URL(std::string text) : text_(std::move(text)) {}

    // The text after "<scheme>:", or the whole text without a scheme.
    std::string_view afterScheme() const;

    std::string text_;
};

} // namespace Foundation

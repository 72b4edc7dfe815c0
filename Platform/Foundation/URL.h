#pragma once

#include <optional>
#include <string>
#include <string_view>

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

private:
    explicit URL(std::string text) : text_(std::move(text)) {}

    // The text after "<scheme>:", or the whole text without a scheme.
    std::string_view afterScheme() const;

    std::string text_;
};

} // namespace Foundation

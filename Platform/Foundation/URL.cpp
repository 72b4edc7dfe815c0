/*
 * Validates text into a URL and reads its scheme and host back out of the stored text on each
 * call, keeping no parsed parts. withString only checks characters and percent escapes, so "a b"
 * fails while "http:" passes. scheme() and host() both rely on schemeLength to find where a scheme
 * ends, and host() works on what afterScheme() leaves.
 */
#include "Foundation/URL.h"

#include <algorithm>

namespace Foundation {
namespace {

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Unreserved characters, the delimiters and "%" may appear in a URL; anything else must be
// percent-encoded.
bool mayAppearInURL(char c)
{
    // "%" is listed so that escapes pass this test; withString checks the two digits after it
    // separately.
    constexpr std::string_view punctuation = "-._~:/?#[]@!$&'()*+,;=%";
    return isAlpha(c) || isDigit(c) || punctuation.find(c) != std::string_view::npos;
}

// The length of the scheme that starts the text, 0 when it starts with none.
std::size_t schemeLength(std::string_view text)
{
    if (text.empty() || !isAlpha(text.front())) {
        return 0;
    }
    // Scans the characters a scheme may hold, and the first other character must be ":": "http:"
    // gives 4, while "a b" and "mailto" give 0.
    const auto end = std::find_if_not(text.begin(), text.end(),
                                      [](char c) { return isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.'; });
    if (end == text.end() || *end != ':') {
        return 0;
    }
    return static_cast<std::size_t>(end - text.begin());
}

} // namespace

std::optional<URL> URL::withString(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (!mayAppearInURL(text[index])) {
            return std::nullopt;
        }
        // A cut-off escape is refused: for "%4", index 0 + 2 >= 2.
        if (text[index] == '%' &&
            (index + 2 >= text.size() || !isHexDigit(text[index + 1]) || !isHexDigit(text[index + 2]))) {
            return std::nullopt;
        }
    }
    return URL(std::string(text));
}

std::optional<std::string> URL::scheme() const
{
    const std::size_t length = schemeLength(text_);
    if (length == 0) {
        return std::nullopt;
    }
    return text_.substr(0, length);
}

std::string_view URL::afterScheme() const
{
    const std::size_t length = schemeLength(text_);
    return std::string_view(text_).substr(length == 0 ? 0 : length + 1);
}

std::optional<std::string> URL::host() const
{
    std::string_view rest = afterScheme();
    if (!rest.starts_with("//")) {
        return std::nullopt;
    }
    std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    // The last "@" ends any user part, so "u@h:80" leaves "h:80".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    // Without a closing "]", find gives npos, which plus one wraps to 0, so the host is empty and
    // nothing is returned.
    if (authority.starts_with('[')) {
        host = authority.substr(0, authority.find(']') + 1); // an IPv6 address keeps its brackets
    } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
    }
    if (host.empty()) {
        return std::nullopt;
    }
    return std::string(host);
}

} // namespace Foundation

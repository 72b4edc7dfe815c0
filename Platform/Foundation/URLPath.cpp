/*
 * Builds file URLs from paths, and reads, decodes and resolves the path part of any URL. Each
 * reader finds the path with pathBounds in what afterScheme() leaves and then works on that slice.
 * path() percent-decodes it, pathComponents() splits the decoded path, and lastPathComponent() and
 * pathExtension() build on pathComponents(). fileURLWithPath() encodes with staysUnencoded, whose
 * characters all pass withString's check. standardized() rebuilds the text from the prefix before
 * the path, the resolved path, and the query and fragment left as they were.
 */
#include "Foundation/URL.h"

#include <filesystem>

namespace Foundation {

namespace {

bool staysUnencoded(char c)
{
    constexpr std::string_view allowed = "-._~/!$&'()*+,;=:@";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || allowed.find(c) != std::string_view::npos;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // "B" | 0x20 is "b", so both cases give 11.
    return (c | 0x20) - 'a' + 10;
}

std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // A "%" with fewer than two characters after it is copied as it is.
        if (text[index] == '%' && index + 2 < text.size()) {
            decoded += static_cast<char>(hexValue(text[index + 1]) * 16 + hexValue(text[index + 2]));
            index += 2;
        } else {
            decoded += text[index];
        }
    }
    return decoded;
}

// Where the path lies in the text after the scheme: after the authority, before "?" or "#".
std::pair<std::size_t, std::size_t> pathBounds(std::string_view rest)
{
    std::size_t start = 0;
    if (rest.starts_with("//"))
        start = std::min(rest.find_first_of("/?#", 2), rest.size());
    // Query and fragment are cut off: for "/a?b#c" the end is 2.
    const std::size_t end = std::min(rest.find_first_of("?#", start), rest.size());
    return {start, end};
}

} // namespace

URL URL::fileURLWithPath(std::string_view path)
{
    std::string absolute(path);
    if (!absolute.starts_with('/')) {
        // A relative "feed.xml" in "/tmp" becomes "/tmp/feed.xml"; the added "/" keeps the
        // folder's last name apart from the path.
        std::string folder = std::filesystem::current_path().string();
        if (!folder.ends_with('/'))
            folder += '/';
        absolute = folder + absolute;
    }
    std::string text = "file://";
    constexpr char digits[] = "0123456789ABCDEF";
    for (const char c : absolute) {
        if (staysUnencoded(c)) {
            text += c;
        } else {
            // Each byte, those of UTF-8 sequences included, is encoded on its own, through
            // unsigned char so that bytes above 127 index digits correctly: a space (32) becomes
            // "%20".
            const auto byte = static_cast<unsigned char>(c);
            text += '%';
            text += digits[byte >> 4];
            text += digits[byte & 15];
        }
    }
    return URL(std::move(text));
}

bool URL::isFileURL() const
{
    return scheme() == "file";
}

std::string URL::path() const
{
    const std::string_view rest = afterScheme();
    const auto [start, end] = pathBounds(rest);
    return percentDecoded(rest.substr(start, end - start));
}

URL URL::standardized() const
{
    const std::string_view rest = afterScheme();
    const auto [start, end] = pathBounds(rest);
    const std::string_view path = rest.substr(start, end - start);
    std::vector<std::string_view> kept;
    // The leading "/" is set aside so that it yields no empty first name.
    std::size_t from = path.starts_with('/') ? 1 : 0;
    // "/a/./b/../c" gives the names a, ., b, .., c and keeps a and c, giving "/a/c".
    while (from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string_view name = path.substr(from, slash - from);
        // A ".." with nothing left to remove is dropped, so "/../a" gives "/a".
        if (name == "..") {
            if (!kept.empty())
                kept.pop_back();
        } else if (name != "." && !(name.empty() && slash < path.size())) {
            kept.push_back(name);
        }
        from = slash + 1;
    }
    std::string resolved = path.starts_with('/') ? "/" : "";
    for (std::size_t index = 0; index < kept.size(); ++index) {
        if (index > 0)
            resolved += '/';
        resolved.append(kept[index]);
    }
    // Without a scheme, a first name with a colon would read as one ("a/../b:c" is not "b:c"):
    // "./" keeps it a path.
    if (rest.size() == text_.size() && !kept.empty() && kept.front().find(':') != std::string_view::npos &&
        !path.starts_with('/'))
        resolved.insert(0, "./");
    // Keeps everything before the path (scheme and authority), then appends the query and fragment
    // unchanged.
    std::string text = text_.substr(0, text_.size() - rest.size() + start);
    text.append(resolved).append(rest.substr(end));
    return URL(std::move(text));
}

std::vector<std::string> URL::pathComponents() const
{
    const std::string decoded = path();
    std::vector<std::string> components;
    if (decoded.starts_with('/'))
        components.emplace_back("/");
    std::size_t from = 0;
    while (from < decoded.size()) {
        const std::size_t slash = std::min(decoded.find('/', from), decoded.size());
        // Skips empty names, so "/a//b/" gives "/", "a", "b".
        if (slash > from)
            components.push_back(decoded.substr(from, slash - from));
        from = slash + 1;
    }
    return components;
}

std::string URL::lastPathComponent() const
{
    auto components = pathComponents();
    return components.empty() ? std::string() : std::move(components.back());
}

std::string URL::pathExtension() const
{
    const std::string name = lastPathComponent();
    const std::size_t dot = name.rfind('.');
    // ".profile" and "README" give ""; "a.tar.gz" gives "gz".
    if (dot == std::string::npos || dot == 0)
        return {};
    return name.substr(dot + 1);
}

} // namespace Foundation

/*
 * Trims Unicode white space and line ends from both ends of UTF-8 text. It takes one encoded
 * character at a time, first from the front and then from the back, decodes it, and stops at the
 * first one outside the set. The result is a view into the caller's text, so it lives only as long
 * as that text.
 */
#include "Foundation/StringTrimming.h"

#include <cstdint>

namespace Foundation {
namespace {

bool isWhitespaceOrNewline(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool isContinuationByte(char byte)
{
    return (static_cast<std::uint8_t>(byte) & 0xC0) == 0x80;
}

// The code point that the bytes spell, or U+FFFD when they are not one well-formed UTF-8 sequence.
char32_t decode(std::string_view bytes)
{
    const auto lead = static_cast<std::uint8_t>(bytes[0]);
    // The length comes from the lead byte. A stray continuation byte gets 0, which never equals
    // the size, so it decodes as U+FFFD and stops the trimming.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length != bytes.size()) {
        return 0xFFFD;
    }
    // For "\xC2\xA0": 0xC2 & 0x1F is 2, then (2 << 6) | (0xA0 & 0x3F) is 0xA0, the no-break space.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t index = 1; index < length; ++index) {
        c = (c << 6) | (static_cast<std::uint8_t>(bytes[index]) & 0x3F);
    }
    return c;
}

} // namespace

std::string_view trimmingWhitespaceAndNewlines(std::string_view text) noexcept
{
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && length < 4 && isContinuationByte(text[length])) {
            ++length;
        }
        if (!isWhitespaceOrNewline(decode(text.substr(0, length)))) {
            break;
        }
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        std::size_t length = 1;
        // From the end, continuation bytes are counted back to the lead byte, up to four bytes in
        // all. For a trailing "\xC2\xA0" this stops at 0xC2 with a length of 2.
        while (length < text.size() && length < 4 && isContinuationByte(text[text.size() - length])) {
            ++length;
        }
        if (!isWhitespaceOrNewline(decode(text.substr(text.size() - length)))) {
            break;
        }
        text.remove_suffix(length);
    }
    return text;
}

} // namespace Foundation

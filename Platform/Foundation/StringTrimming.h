#pragma once

#include <string_view>

namespace Foundation {

// trimmingCharacters(in: .whitespacesAndNewlines) of UTF-8 text: the text without the white
// space and line ends at either end (tab, line feed to carriage return, the next-line
// character, and Unicode's space, line and paragraph separators).
std::string_view trimmingWhitespaceAndNewlines(std::string_view text) noexcept;

} // namespace Foundation

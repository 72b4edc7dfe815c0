#pragma once

#include <optional>
#include <string_view>

namespace Foundation {

// Byte offsets [lowerBound, upperBound) of a match in UTF-8 text.
struct StringRange {
    std::size_t lowerBound = 0;
    std::size_t upperBound = 0;

    bool operator==(const StringRange&) const = default;
};

// localizedStandardRange(of:): the first match of the UTF-8 needle in the text, ignoring case
// and diacritics ("É" matches "e"). Nothing for an empty needle, no match or invalid UTF-8.
std::optional<StringRange> localizedStandardRange(std::string_view text, std::string_view needle);

} // namespace Foundation

#pragma once

#include <cstddef>

namespace Foundation {

// A run of positions in a sequence: from location, length positions long.
struct NSRange {
    std::size_t location = 0;
    std::size_t length = 0;

    friend bool operator==(const NSRange&, const NSRange&) = default;
};

} // namespace Foundation

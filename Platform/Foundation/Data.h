#pragma once

#include <cstdint>
#include <vector>

namespace Foundation {

// A run of bytes, such as a fetched document.
using Data = std::vector<std::uint8_t>;

} // namespace Foundation

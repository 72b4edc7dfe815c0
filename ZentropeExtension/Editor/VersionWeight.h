#pragma once

#include <cstdint>
#include <string_view>

namespace Zentrope {

// The weight by which versions are compared (String.convertVersionToWeight): the "."-separated
// pieces, empty ones dropped, read as base-10 integers with an optional sign (0 for a piece that
// is not one, or is too large for 64 bits), weighted 10000, 100, then 1 for every later piece,
// and summed. So 1.2.3 weighs 10203, and 1.100 weighs as much as 2.0. The products and the sum
// saturate at the 64-bit limits.
std::int64_t convertVersionToWeight(std::string_view version) noexcept;

} // namespace Zentrope

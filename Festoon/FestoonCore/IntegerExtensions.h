#pragma once

#include <cstdint>
#include <string>

namespace Festoon {

// The number in decimal, with a leading 0 when it is 9 or less: 05, 12. Frame names of the
// knob sequences end in it.
std::string paddedIndexString(std::int64_t number);

} // namespace Festoon

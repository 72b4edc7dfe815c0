#pragma once

#include <string_view>

namespace Sparkle {

// Orders version texts the way people read them: the "."-separated parts compared one by one as
// whole numbers (1.10 comes after 1.9), a missing part counting as 0 (2 equals 2.0.0); a part
// that does not start with digits counts as 0, and so does anything after its digits.
class SUStandardVersionComparator {
public:
    // Negative when a comes before b, 0 when they are the same version, positive after.
    static int compareVersion(std::string_view a, std::string_view b);
};

} // namespace Sparkle

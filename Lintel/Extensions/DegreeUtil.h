#pragma once

namespace Lintel {

// Angles in degrees.
struct DegreeUtil {
    // The same angle within (-180, 180].
    static double normalized(double degrees);
    static double radians(double degrees);
};

} // namespace Lintel

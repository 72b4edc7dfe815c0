#pragma once

#include <string>

namespace Festoon {

// A newer release of the plug-in that the update check found. Held as an optional: absent means
// that no newer version is known.
struct UpdateAvailableDetails {
    std::string newVersion; // its short version string, as the update feed lists it

    bool operator==(const UpdateAvailableDetails&) const = default;
};

} // namespace Festoon

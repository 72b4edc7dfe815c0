#pragma once

#include <compare>

namespace Foundation {

struct OperatingSystemVersion {
    int majorVersion = 0;
    int minorVersion = 0;
    int patchVersion = 0;

    friend auto operator<=>(const OperatingSystemVersion&, const OperatingSystemVersion&) = default;
};

// What the process knows of the system it runs on. The stand-in reports a system of the version
// before 26.0.0 (15.0.0) unless told otherwise, so version checks take their older branch. Main
// thread.
class ProcessInfo {
public:
    static ProcessInfo& processInfo()
    {
        static ProcessInfo shared;
        return shared;
    }

    void setOperatingSystemVersion(OperatingSystemVersion reported) { version = reported; }
    bool isOperatingSystemAtLeast(OperatingSystemVersion required) const { return version >= required; }

private:
    OperatingSystemVersion version{15, 0, 0};
};

} // namespace Foundation

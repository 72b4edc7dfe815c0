#pragma once

#include <source_location>
#include <string_view>

namespace Foundation {

struct MainActor {
    // Interface entry points call this first. Off the main thread it stops the process through
    // fatalError, citing `file` (named "Module/Type", as in "FestoonCore/AudioParameter") and the
    // caller's line.
    static void assertIsolated(std::string_view file,
                               std::source_location location = std::source_location::current()) noexcept;
};

} // namespace Foundation

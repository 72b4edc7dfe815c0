#pragma once

#include "CoreGraphics/CGTextRun.h"

namespace CoreGraphics {

// A rule that measure() follows in place of the fonts while it is installed: a test's metrics that
// come out the same on any machine. Drawing always uses the fonts. Its function stays callable for
// the life of the process, since other threads may be measuring as it is uninstalled.
struct StandInTextMetrics {
    CGTextMetrics (*measure)(const CGTextRun& run) noexcept;

    // The installed rule; null while the fonts measure. Install on the main thread.
    static const StandInTextMetrics* installed() noexcept;
    static void install(const StandInTextMetrics* metrics) noexcept;
};

} // namespace CoreGraphics

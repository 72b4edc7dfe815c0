#pragma once

#include "CoreGraphics/CGTextRun.h"

namespace SwiftUI {

// Text measures with the fixed metrics while it exists, so widths are exact on any machine.
struct FixedTextMetrics {
    FixedTextMetrics() { CoreGraphics::useFixedTextMetrics(true); }
    ~FixedTextMetrics() { CoreGraphics::useFixedTextMetrics(false); }
    FixedTextMetrics(const FixedTextMetrics&) = delete;
    FixedTextMetrics& operator=(const FixedTextMetrics&) = delete;
};

} // namespace SwiftUI

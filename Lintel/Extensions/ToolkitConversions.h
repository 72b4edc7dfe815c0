#pragma once

#include "AppKit/NSControlSize.h"
#include "AppKit/NSLineBreakMode.h"

#include "SwiftUI/ControlSize.h"
#include "SwiftUI/TextTruncationMode.h"

namespace Lintel {

// The SwiftUI size for an AppKit one; extra large becomes large, which AppKit's large maps back
// to. A size neither toolkit defines stops the process.
SwiftUI::ControlSize controlSize(AppKit::NSControlSize size) noexcept;
AppKit::NSControlSize appKitControlSize(SwiftUI::ControlSize size) noexcept;
// The truncating line-break mode for a truncation mode.
AppKit::NSLineBreakMode lineBreakMode(SwiftUI::TextTruncationMode mode) noexcept;

} // namespace Lintel

/*
 * Converts control sizes between AppKit and SwiftUI, and SwiftUI truncation modes to AppKit
 * line-break modes, each with a switch over the listed cases. A value outside those cases falls
 * out of the switch into a fatal error. The functions thus return only for listed cases, and a
 * size's raw number appears in the message.
 */
#include "Lintel/Extensions/ToolkitConversions.h"

#include "Foundation/FatalError.h"

#include <string>

namespace Lintel {

namespace {

// One template serves both size enumerations; [[noreturn]] lets the callers end after it without a
// return.
template <class Enumeration>
[[noreturn]] void unhandledControlSize(Enumeration size) noexcept
{
    // The enumeration's raw value is printed as an unsigned number.
    Foundation::fatalError("Unhandled control size: " + std::to_string(static_cast<unsigned>(size)));
}

} // namespace

SwiftUI::ControlSize controlSize(AppKit::NSControlSize size) noexcept
{
    using AppKit::NSControlSize;
    switch (size) {
    case NSControlSize::regular: return SwiftUI::ControlSize::regular;
    case NSControlSize::small: return SwiftUI::ControlSize::small;
    case NSControlSize::mini: return SwiftUI::ControlSize::mini;
    case NSControlSize::large:
    // Both large sizes give SwiftUI's large, so extra large does not survive a round trip.
    case NSControlSize::extraLarge: return SwiftUI::ControlSize::large;
    }
    // Reached only for a value none of the cases name, such as one cast from an integer.
    unhandledControlSize(size);
}

AppKit::NSControlSize appKitControlSize(SwiftUI::ControlSize size) noexcept
{
    using SwiftUI::ControlSize;
    switch (size) {
    case ControlSize::mini: return AppKit::NSControlSize::mini;
    case ControlSize::small: return AppKit::NSControlSize::small;
    case ControlSize::regular: return AppKit::NSControlSize::regular;
    case ControlSize::large:
    // Both large sizes give AppKit's large.
    case ControlSize::extraLarge: return AppKit::NSControlSize::large;
    }
    unhandledControlSize(size);
}

AppKit::NSLineBreakMode lineBreakMode(SwiftUI::TextTruncationMode mode) noexcept
{
    using SwiftUI::TextTruncationMode;
    switch (mode) {
    case TextTruncationMode::head: return AppKit::NSLineBreakMode::byTruncatingHead;
    case TextTruncationMode::tail: return AppKit::NSLineBreakMode::byTruncatingTail;
    case TextTruncationMode::middle: return AppKit::NSLineBreakMode::byTruncatingMiddle;
    }
    // Unlike the sizes, the message carries no value.
    Foundation::fatalError("Unknown truncation mode");
}

} // namespace Lintel

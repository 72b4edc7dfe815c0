#pragma once

namespace SwiftUI {

// Which of its sizes a hosting controller keeps its view and window to, as bits.
namespace NSHostingSizingOptions {
inline constexpr unsigned minSize = 1u << 0;
inline constexpr unsigned intrinsicContentSize = 1u << 1;
inline constexpr unsigned maxSize = 1u << 2;
inline constexpr unsigned preferredContentSize = 1u << 3;
} // namespace NSHostingSizingOptions

} // namespace SwiftUI

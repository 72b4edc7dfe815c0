#pragma once

namespace SwiftUI {

// How large controls are drawn, smallest first.
enum class ControlSize { mini, small, regular, large, extraLarge };

} // namespace SwiftUI

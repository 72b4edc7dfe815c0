#pragma once

namespace SwiftUI {

// How menus inside look: a bordered button by default, or the label alone.
enum class MenuStyle { automatic, borderlessButton };

// Whether a decoration shows: automatic lets the control decide.
enum class Visibility { automatic, visible, hidden };

} // namespace SwiftUI

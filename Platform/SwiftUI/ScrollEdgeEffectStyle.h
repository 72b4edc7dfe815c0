#pragma once

namespace SwiftUI {

// How a scroll view marks content that runs under its edges.
enum class ScrollEdgeEffectStyle { automatic, hard, soft };

} // namespace SwiftUI

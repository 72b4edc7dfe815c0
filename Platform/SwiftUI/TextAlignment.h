#pragma once

namespace SwiftUI {

// How lines of text sit across the width of their view.
enum class TextAlignment { leading, center, trailing };

} // namespace SwiftUI

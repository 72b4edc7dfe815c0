#pragma once

namespace SwiftUI {

// Where text that does not fit is cut and marked with an ellipsis.
enum class TextTruncationMode { head, tail, middle };

} // namespace SwiftUI

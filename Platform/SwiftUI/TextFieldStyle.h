#pragma once

namespace SwiftUI {

// The look of text fields: `automatic` is a square bezel, `roundedBorder` a bezel with rounded corners.
enum class TextFieldStyle { automatic, roundedBorder };

} // namespace SwiftUI

#pragma once

namespace SwiftUI {

// How the part of an image between its cap insets fills a larger frame.
enum class ImageResizingMode {
    tile,
    stretch,
};

} // namespace SwiftUI

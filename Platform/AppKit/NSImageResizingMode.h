#pragma once

namespace AppKit {

// How the part of an image between its cap insets fills a larger rectangle.
enum class NSImageResizingMode : long {
    tile = 0,
    stretch = 1,
};

} // namespace AppKit

#pragma once

namespace AppKit {

// How text that does not fit its line is wrapped or cut, by the platform's raw values.
enum class NSLineBreakMode : unsigned {
    byWordWrapping = 0,
    byCharWrapping = 1,
    byClipping = 2,
    byTruncatingHead = 3,
    byTruncatingTail = 4,
    byTruncatingMiddle = 5,
};

} // namespace AppKit

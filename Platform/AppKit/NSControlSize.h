#pragma once

namespace AppKit {

// How large a control is drawn, by the platform's raw values.
enum class NSControlSize : unsigned { regular = 0, small = 1, mini = 2, large = 3, extraLarge = 4 };

} // namespace AppKit

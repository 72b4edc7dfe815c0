#pragma once

namespace AppKit {

// What a view's content is drawn on, so it can pick matching colours: a plain background, or an
// emphasized one such as a selected row, or a raised one such as a header.
enum class NSBackgroundStyle : long {
    normal = 0,
    emphasized = 1,
    raised = 2,
};

} // namespace AppKit

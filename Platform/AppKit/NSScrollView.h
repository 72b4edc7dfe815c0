#pragma once

#include "AppKit/NSView.h"

namespace AppKit {

// A view that shows part of a larger document view inside it; the views inside find it as their
// enclosing scroll view. Main thread.
class NSScrollView : public NSView {
public:
    using NSView::NSView;
};

} // namespace AppKit

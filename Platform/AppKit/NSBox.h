#pragma once

#include "AppKit/NSView.h"

namespace AppKit {

enum class NSBoxType { primary = 0, separator = 2 };

// A view that frames or separates others. Main thread.
class NSBox : public NSView {
public:
    using NSView::NSView;

    NSBoxType boxType() const { return type; }
    void setBoxType(NSBoxType boxType) { type = boxType; }

private:
    NSBoxType type = NSBoxType::primary;
};

} // namespace AppKit

#pragma once

#include "AppKit/NSWindow.h"

namespace Lintel {

// The window of a sheet: it can be key, and Escape or Command-period ends it. Main thread.
class SheetWindow : public AppKit::NSWindow {
public:
    explicit SheetWindow(CoreGraphics::CGRect contentRect, unsigned styleMask = AppKit::NSWindowStyleMask::borderless);

    bool canBecomeKeyWindow() const override { return true; }
    // Asks the window it is a sheet of to end it.
    void cancelOperation() override;
};

} // namespace Lintel

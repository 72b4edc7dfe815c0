#pragma once

#include "AppKit/NSWindow.h"

#include <memory>

namespace Lintel {

// The window of a sheet: it can be key, and Escape or Command-period ends it. Main thread.
class SheetWindow : public AppKit::NSWindow {
public:
    explicit SheetWindow(CoreGraphics::CGRect contentRect, unsigned styleMask = AppKit::NSWindowStyleMask::borderless);

    // A resizable window with a full-size content view of that content size, which lets the
    // application quit while it runs modally and wears the application's look. The application
    // object must exist.
    static std::shared_ptr<SheetWindow> withContentSize(CoreGraphics::CGFloat width, CoreGraphics::CGFloat height);

    bool canBecomeKeyWindow() const override;
    // Asks the window it is a sheet of to end it.
    void cancelOperation() override;
};

} // namespace Lintel

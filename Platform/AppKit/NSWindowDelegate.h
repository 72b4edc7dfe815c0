#pragma once

namespace AppKit {

class NSWindow;

// What a window asks and tells about its closing. Main thread.
class NSWindowDelegate {
public:
    virtual ~NSWindowDelegate() = default;

    // The user asks to close the window (its close button); false keeps it open. True by default.
    virtual bool windowShouldClose(NSWindow& sender) { (void)sender; return true; }
    // The window is about to close.
    virtual void windowWillClose(NSWindow& window) { (void)window; }
};

} // namespace AppKit

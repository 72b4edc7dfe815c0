#pragma once

#include "AppKit/NSResponder.h"
#include "AppKit/NSWindow.h"

#include <memory>
#include <string>

namespace AppKit {

// Owns a window and shows it. Main thread.
class NSWindowController : public NSResponder {
public:
    explicit NSWindowController(std::shared_ptr<NSWindow> window) : controlled(std::move(window)) {}

    const std::shared_ptr<NSWindow>& window() const { return controlled; }
    // Brings the window to the front and makes it key; the sender is whoever asked.
    void showWindow(const std::shared_ptr<NSResponder>& sender)
    {
        static_cast<void>(sender);
        if (controlled)
            controlled->makeKeyAndOrderFront();
    }
    // The name under which the window's frame is remembered between launches; empty when none.
    const std::string& windowFrameAutosaveName() const { return autosaveName; }
    void setWindowFrameAutosaveName(std::string name) { autosaveName = std::move(name); }

private:
    std::shared_ptr<NSWindow> controlled;
    std::string autosaveName;
};

} // namespace AppKit

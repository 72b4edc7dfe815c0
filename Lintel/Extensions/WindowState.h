#pragma once

#include "AppKit/NSWindow.h"

#include "Observation/ObservationRegistrar.h"

#include <memory>

namespace Lintel {

// What a SwiftUI view hosted by a WindowController knows of its window, from its environment;
// views that read the window are updated when it is set. Main thread.
class WindowState {
public:
    // The window hosting the view; held weakly, null at first.
    std::shared_ptr<AppKit::NSWindow> parentWindow() const
    {
        registrar.access("parentWindow");
        return window.lock();
    }
    void setParentWindow(const std::shared_ptr<AppKit::NSWindow>& parentWindow)
    {
        registrar.withMutation("parentWindow", [&] { window = parentWindow; });
    }

private:
    std::weak_ptr<AppKit::NSWindow> window;
    Observation::ObservationRegistrar registrar;
};

} // namespace Lintel

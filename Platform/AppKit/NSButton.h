#pragma once

#include "AppKit/NSControl.h"
#include "AppKit/NSControlStateValue.h"
#include "AppKit/NSMenu.h"

#include <memory>

namespace AppKit {

// A push, toggle or check button, which may carry a menu of its own. Main thread.
class NSButton : public NSControl {
public:
    using NSControl::NSControl;

    // Off when created.
    NSControlStateValue state() const { return buttonState; }
    void setState(NSControlStateValue state) { buttonState = state; }

    const std::shared_ptr<NSMenu>& menu() const { return buttonMenu; }
    virtual void setMenu(std::shared_ptr<NSMenu> menu) { buttonMenu = std::move(menu); }

private:
    NSControlStateValue buttonState = NSControlStateValueOff;
    std::shared_ptr<NSMenu> buttonMenu;
};

} // namespace AppKit

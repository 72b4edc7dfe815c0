#pragma once

#include "AppKit/NSResponder.h"
#include "AppKit/NSView.h"

#include "CoreGraphics/CGRect.h"

#include <memory>

namespace AppKit {

// A window: its content view fills it, and one responder of it takes the keyboard. Held by
// shared pointer. Main thread.
class NSWindow : public NSResponder {
public:
    explicit NSWindow(CoreGraphics::CGRect contentRect);

    const std::shared_ptr<NSView>& contentView() const { return content; }
    // The view fills the window's content area from now on.
    void setContentView(std::shared_ptr<NSView> view);

    // The responder that has the keyboard: the window itself at first.
    std::shared_ptr<NSResponder> firstResponder() const;
    // Asks the current first responder to give the keyboard up and the responder (the window when
    // null) to take it; false, and no change, when either refuses.
    bool makeFirstResponder(const std::shared_ptr<NSResponder>& responder);

    // Whether the application's key events go to this window.
    bool isKeyWindow() const;
    virtual void makeKey();

private:
    CoreGraphics::CGRect contentRect;
    std::shared_ptr<NSView> content;
    std::weak_ptr<NSResponder> keyboardResponder; // expired: the window
};

} // namespace AppKit

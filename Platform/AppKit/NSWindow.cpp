#include "AppKit/NSWindow.h"

namespace AppKit {

NSWindow::NSWindow(CoreGraphics::CGRect contentRect) : contentRect(contentRect) {}

void NSWindow::setContentView(std::shared_ptr<NSView> view)
{
    if (content) {
        content->owningWindow = nullptr;
    }
    content = std::move(view);
    if (content) {
        content->removeFromSuperview();
        content->owningWindow = this;
        content->setFrame({{}, contentRect.size});
        content->layout();
    }
}

std::shared_ptr<NSResponder> NSWindow::firstResponder() const
{
    if (auto responder = keyboardResponder.lock()) {
        return responder;
    }
    return std::const_pointer_cast<NSResponder>(shared_from_this());
}

bool NSWindow::makeFirstResponder(const std::shared_ptr<NSResponder>& responder)
{
    const std::shared_ptr<NSResponder> current = keyboardResponder.lock();
    if (current == responder) {
        return true;
    }
    if (current && !current->resignFirstResponder()) {
        return false;
    }
    if (responder && !responder->becomeFirstResponder()) {
        keyboardResponder.reset();
        return false;
    }
    keyboardResponder = responder;
    return true;
}

} // namespace AppKit

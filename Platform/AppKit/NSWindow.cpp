#include "AppKit/NSWindow.h"

#include "Foundation/ThreadRole.h"

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

NSWindow::NSWindow(CGRect contentRect, unsigned styleMask) : style(styleMask), windowFrame(frameRect(contentRect))
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSWindow", "init");
}

CGFloat NSWindow::titleBarThickness() const
{
    return (style & NSWindowStyleMask::titled) != 0 ? 28 : 0;
}

void NSWindow::setContentView(std::shared_ptr<NSView> view)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSWindow", "setContentView");
    if (content) {
        content->owningWindow = nullptr;
    }
    content = std::move(view);
    if (content) {
        content->removeFromSuperview();
        content->owningWindow = this;
        content->setFrame({{}, contentRect(windowFrame).size});
        content->layout();
    }
}

void NSWindow::setContentViewController(std::shared_ptr<NSViewController> viewController)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSWindow", "setContentViewController");
    controller = std::move(viewController);
    setContentView(controller ? controller->view() : nullptr);
}

void NSWindow::setFrame(CGRect frame, bool)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSWindow", "setFrame");
    windowFrame = frame;
    if (content)
        content->setFrame({{}, contentRect(windowFrame).size});
}

void NSWindow::setFrameOrigin(CGPoint origin)
{
    setFrame({origin, windowFrame.size}, false);
}

CGRect NSWindow::contentLayoutRect() const
{
    return {{}, {windowFrame.size.width, windowFrame.size.height - titleBarThickness()}};
}

CGRect NSWindow::contentRect(CGRect forFrameRect) const
{
    if ((style & NSWindowStyleMask::fullSizeContentView) == 0)
        forFrameRect.size.height -= titleBarThickness();
    return forFrameRect;
}

CGRect NSWindow::frameRect(CGRect forContentRect) const
{
    if ((style & NSWindowStyleMask::fullSizeContentView) == 0)
        forContentRect.size.height += titleBarThickness();
    return forContentRect;
}

CGRect NSWindow::convertToScreen(CGRect rect) const
{
    return {{rect.origin.x + windowFrame.origin.x, rect.origin.y + windowFrame.origin.y}, rect.size};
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
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSWindow", "makeFirstResponder");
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

const std::shared_ptr<NSText>& NSWindow::fieldEditor()
{
    if (!editor)
        editor = std::make_shared<NSText>();
    return editor;
}

void NSWindow::beginSheet(const std::shared_ptr<NSWindow>& attached)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSWindow", "beginSheet");
    sheet = attached;
    attached->parentOfSheet = std::static_pointer_cast<NSWindow>(shared_from_this());
}

void NSWindow::endSheet(NSWindow& attached)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSWindow", "endSheet");
    if (sheet.lock().get() != &attached)
        return;
    sheet.reset();
    attached.parentOfSheet.reset();
}

void NSWindowAnimator::setFrameOrigin(CGPoint origin)
{
    const auto found = window.animations().find("frameOrigin");
    if (found != window.animations().end() && found->second && found->second->path()) {
        for (const auto& element : found->second->path()->elements()) {
            if (element.type == CoreGraphics::CGPathElementType::moveToPoint ||
                element.type == CoreGraphics::CGPathElementType::addLineToPoint)
                window.setFrameOrigin(element.points[0]);
        }
    }
    window.setFrameOrigin(origin);
}

} // namespace AppKit

#include "AppKit/NSPopover.h"

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

void NSPopover::setContentSize(CoreGraphics::CGSize contentSize)
{
    size = contentSize;
    if (shownWindow)
        shownWindow->setFrame({shownWindow->frame().origin, size}, true);
}

void NSPopover::showRelativeToRect(CGRect rect, NSView& view, NSRectEdge preferredEdge)
{
    const auto parent = view.window();
    if (!parent || !controller)
        return;
    // The rectangle on the screen (y up), and which of its sides the edge names there.
    const CGRect anchor = parent->convertToScreen(view.convert(rect, nullptr));
    const bool flipped = view.isFlipped();
    CoreGraphics::CGPoint origin;
    switch (preferredEdge) {
    case NSRectEdge::maxY:
    case NSRectEdge::minY: {
        const bool above = (preferredEdge == NSRectEdge::maxY) != flipped;
        origin = {anchor.midX() - size.width / 2, above ? anchor.maxY() : anchor.minY() - size.height};
        break;
    }
    case NSRectEdge::maxX:
    case NSRectEdge::minX:
        origin = {preferredEdge == NSRectEdge::maxX ? anchor.maxX() : anchor.minX() - size.width, anchor.midY() - size.height / 2};
        break;
    }
    if (!shownWindow) {
        shownWindow = std::make_shared<NSWindow>(CGRect{origin, size}, NSWindowStyleMask::borderless);
        shownWindow->setAppearance(chosenAppearance);
        shownWindow->setContentView(controller->view());
    } else {
        shownWindow->setFrame({origin, size}, true);
    }
    if (shownWindow->parentWindow() != parent) {
        if (const auto old = shownWindow->parentWindow())
            old->removeChildWindow(*shownWindow);
        parent->addChildWindow(shownWindow);
    }
}

void NSPopover::close()
{
    if (!shownWindow)
        return;
    if (const auto parent = shownWindow->parentWindow())
        parent->removeChildWindow(*shownWindow);
    shownWindow->setContentView(nullptr);
    shownWindow.reset();
}

void NSPopover::performClose(const std::shared_ptr<NSObject>&) { close(); }

} // namespace AppKit

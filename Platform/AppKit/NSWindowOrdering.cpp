#include "AppKit/NSWindow.h"

#include "AppKit/NSApplication.h"
#include "AppKit/detail/Display.h"

#include <algorithm>

namespace AppKit {

using CoreGraphics::CGRect;

NSWindow::~NSWindow()
{
    if (detail::Display* display = detail::Display::current())
        display->hide(*this);
}

void NSWindow::setTitle(std::string title)
{
    windowTitle = std::move(title);
    if (detail::Display* display = detail::Display::current(); display && visible)
        display->windowDidChange(*this);
}

void NSWindow::setContentMinSize(CoreGraphics::CGSize size)
{
    minimumContentSize = size;
    if (detail::Display* display = detail::Display::current(); display && visible)
        display->windowDidChange(*this);
}

bool NSWindow::isOnDisplay() const
{
    if (const auto parent = parentOfChild.lock())
        return parent->isOnDisplay();
    return visible && detail::Display::current() != nullptr;
}

void NSWindow::orderFront()
{
    visible = true;
    detail::Display* display = detail::Display::current();
    if (display && !onScreen)
        onScreen = display->mainScreen();
    if (const CGRect placed = constrainFrameRect(windowFrame, onScreen.get()); placed != windowFrame)
        setFrameOrigin(placed.origin);
    if (display)
        display->show(*this);
}

void NSWindow::makeKeyAndOrderFront()
{
    orderFront();
    if (!canBecomeKeyWindow())
        return;
    makeKey();
    if (detail::Display* display = detail::Display::current())
        display->focus(*this);
}

void NSWindow::orderOut()
{
    visible = false;
    if (detail::Display* display = detail::Display::current())
        display->hide(*this);
}

void NSWindow::close()
{
    const auto keep = shared_from_this();
    if (const auto listener = delegate())
        listener->windowWillClose(*this);
    orderOut();
}

void NSWindow::performClose()
{
    const auto listener = delegate();
    if (listener && !listener->windowShouldClose(*this))
        return;
    close();
}

void NSWindow::center()
{
    const std::shared_ptr<NSScreen> screen = onScreen ? onScreen : NSScreen::main();
    if (!screen)
        return;
    const CGRect visibleFrame = screen->visibleFrame();
    const CGRect frame = windowFrame;
    // Across the middle, and a sixth of the room above it, as the platform places new windows.
    const CoreGraphics::CGFloat room = visibleFrame.size.height - frame.size.height;
    const CGRect centred{{visibleFrame.minX() + (visibleFrame.size.width - frame.size.width) / 2, visibleFrame.minY() + room / 2 + room / 6},
                         frame.size};
    setFrameOrigin(constrainFrameRect(centred, screen.get()).origin);
}

CGRect NSWindow::constrainFrameRect(CGRect frame, const NSScreen* screen) const
{
    if (screen == nullptr)
        return frame;
    const CGRect visibleFrame = screen->visibleFrame();
    // A frame wider than the area starts at its left edge; one taller hangs from its top.
    frame.origin.x = std::max(visibleFrame.minX(), std::min(frame.origin.x, visibleFrame.maxX() - frame.size.width));
    frame.origin.y = std::min(visibleFrame.maxY() - frame.size.height, std::max(frame.origin.y, visibleFrame.minY()));
    return frame;
}

} // namespace AppKit

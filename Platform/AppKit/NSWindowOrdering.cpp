#include "AppKit/NSWindow.h"

#include "AppKit/NSApplication.h"
#include "AppKit/detail/Display.h"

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

void NSWindow::orderFront()
{
    visible = true;
    if (detail::Display* display = detail::Display::current()) {
        if (!onScreen)
            onScreen = display->mainScreen();
        display->show(*this);
    }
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
    setFrameOrigin({visibleFrame.minX() + (visibleFrame.size.width - frame.size.width) / 2,
                    visibleFrame.minY() + room / 2 + room / 6});
}

} // namespace AppKit

#include "AppKit/NSWindow.h"

#include "AppKit/NSApplication.h"
#include "AppKit/detail/Display.h"

#include "Foundation/NotificationCenter.h"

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

NSWindowOcclusionState NSWindow::occlusionState() const
{
    return visible && !hiddenOnScreen ? NSWindowOcclusionStateVisible : 0;
}

void NSWindow::noteOcclusionState(NSWindowOcclusionState before)
{
    if (occlusionState() != before)
        Foundation::NotificationCenter::defaultCenter().post(NSWindowDidChangeOcclusionStateNotification, shared_from_this());
}

void NSWindow::setHiddenOnScreen(bool hidden)
{
    const NSWindowOcclusionState before = occlusionState();
    hiddenOnScreen = hidden;
    noteOcclusionState(before);
}

void NSWindow::orderFront()
{
    const NSWindowOcclusionState before = occlusionState();
    visible = true;
    detail::Display* display = detail::Display::current();
    if (display && !onScreen)
        onScreen = display->mainScreen();
    if (const CGRect placed = constrainFrameRect(windowFrame, onScreen.get()); placed != windowFrame)
        setFrameOrigin(placed.origin);
    if (display)
        display->show(*this);
    noteOcclusionState(before);
}

void NSWindow::makeKeyAndOrderFront()
{
    orderFront();
    if (!canBecomeKeyWindow())
        return;
    if (!keyboardResponder.lock())
        selectKeyView(nullptr, true, true);
    detail::Display* display = detail::Display::current();
    if (!display || display->focus(*this))
        makeKey();
}

void NSWindow::orderOut()
{
    const NSWindowOcclusionState before = occlusionState();
    visible = false;
    // Shown again, it shows anew.
    hiddenOnScreen = false;
    if (isKeyWindow())
        NSApplication::shared()->setKeyWindow(nullptr);
    if (detail::Display* display = detail::Display::current())
        display->hide(*this);
    noteOcclusionState(before);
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

void NSWindow::closeRequested()
{
    if (const auto parent = sheetParent())
        parent->endSheet(*this);
    else if ((style & NSWindowStyleMask::closable) != 0)
        performClose();
    else
        cancelOperation();
}

namespace {

// The frame moved as little as it takes to lie within the area: one wider than the area starts at
// its left edge; one taller hangs from its top.
CGRect within(CGRect frame, CGRect area)
{
    frame.origin.x = std::max(area.minX(), std::min(frame.origin.x, area.maxX() - frame.size.width));
    frame.origin.y = std::min(area.maxY() - frame.size.height, std::max(frame.origin.y, area.minY()));
    return frame;
}

} // namespace

void NSWindow::center()
{
    const std::shared_ptr<NSScreen> screen = onScreen ? onScreen : NSScreen::main();
    const CGRect frame = windowFrame;
    if (const auto owner = transientParent(); owner && owner->isVisible()) {
        // Content over content: on the display the window manager draws the title bars of both.
        const CGRect over = owner->contentRect(owner->frame());
        const CoreGraphics::CGSize size = contentRect(frame).size;
        const CGRect content{{over.midX() - size.width / 2, over.midY() - size.height / 2}, size};
        setFrameOrigin(constrainFrameRect(frameRect(content), screen.get()).origin);
        return;
    }
    if (!screen)
        return;
    // What shows of the window: its content, and around it what the display draws (a window
    // manager's title bar and borders, nothing on a bare server), or else its own title bar.
    const CGRect content = contentRect(frame);
    detail::Display* display = detail::Display::current();
    const NSEdgeInsets around = display ? display->frameExtents(*this) : NSEdgeInsets{frame.size.height - content.size.height, 0, 0, 0};
    const CoreGraphics::CGSize shown{content.size.width + around.left + around.right, content.size.height + around.top + around.bottom};
    const CGRect visibleFrame = screen->visibleFrame();
    // Across the middle, and a sixth of the room above it, as the platform places new windows.
    const CoreGraphics::CGFloat room = visibleFrame.size.height - shown.height;
    const CGRect centred = within({{visibleFrame.minX() + (visibleFrame.size.width - shown.width) / 2, visibleFrame.minY() + room / 2 + room / 6}, shown},
                                  visibleFrame);
    // The frame's origin is its content's bottom left: its own title bar lies above.
    setFrameOrigin({centred.minX() + around.left, centred.minY() + around.bottom});
}

CGRect NSWindow::constrainFrameRect(CGRect frame, const NSScreen* screen) const
{
    if (screen == nullptr)
        return frame;
    return within(frame, screen->visibleFrame());
}

} // namespace AppKit

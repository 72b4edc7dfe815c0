#include "AppKit/detail/PopUpMenuDriver.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSScreen.h"
#include "AppKit/NSWindow.h"
#include "AppKit/detail/PopUpMenuView.h"

#include <algorithm>
#include <cmath>

namespace AppKit {
namespace detail {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

namespace {

// A release this soon after the menu opened, this near the press, ends the click that opened it.
constexpr double openingClickSeconds = 0.5;
constexpr CGFloat openingClickSlop = 4;

// Where the menu goes on screen: its top left at the point, or the positioned entry's row centred
// on it with its title where the point is; then moved to lie wholly on the screen.
CGRect menuFrame(const PopUpMenuView& view, std::optional<std::size_t> positioned, CGPoint onScreen,
                 const std::shared_ptr<NSScreen>& screen)
{
    const CGSize size = view.fittingSize();
    CGPoint topLeft = onScreen;
    if (positioned) {
        const CGRect row = view.rowRect(*positioned);
        topLeft.y += row.midY();
    }
    CGRect frame{{topLeft.x, topLeft.y - size.height}, size};
    if (screen) {
        const CGRect visible = screen->visibleFrame();
        frame.origin.x = std::clamp(frame.origin.x, visible.minX(), std::max(visible.minX(), visible.maxX() - size.width));
        frame.origin.y = std::clamp(frame.origin.y, visible.minY(), std::max(visible.minY(), visible.maxY() - size.height));
    }
    return frame;
}

// An event's point on screen, whichever window it came from.
std::optional<CGPoint> screenPoint(const NSEvent& event)
{
    const auto window = event.window();
    if (!window)
        return std::nullopt;
    return window->convertToScreen(CGRect{event.locationInWindow(), {}}).origin;
}

} // namespace

} // namespace detail

std::shared_ptr<NSWindow> makePopUpMenuWindow(const std::vector<MenuEntry>& entries, std::optional<std::size_t> positionedEntry,
                                              CoreGraphics::CGPoint location, const NSWindow& window)
{
    const auto view = std::make_shared<detail::PopUpMenuView>(entries);
    const CoreGraphics::CGRect frame =
        detail::menuFrame(*view, positionedEntry, window.convertToScreen(CoreGraphics::CGRect{location, {}}).origin, NSScreen::main());
    const auto menu = std::make_shared<NSWindow>(frame, NSWindowStyleMask::borderless);
    menu->setLevel(NSWindowLevel::popUpMenu);
    menu->setContentView(view);
    view->setLitEntry(positionedEntry);
    return menu;
}

namespace detail {

std::optional<std::size_t> PopUpMenuDriver::popUpMenu(const std::vector<MenuEntry>& entries,
                                                      std::optional<std::size_t> positionedEntry, CGPoint location,
                                                      const std::shared_ptr<NSWindow>& window)
{
    if (!window || entries.empty())
        return std::nullopt;
    const auto menu = makePopUpMenuWindow(entries, positionedEntry, location, *window);
    const auto view = std::static_pointer_cast<PopUpMenuView>(menu->contentView());
    const CGPoint opened = window->convertToScreen(CGRect{location, {}}).origin;
    menu->orderFront();

    // The entry under an event's point, in the menu's flipped space; none outside the menu.
    const auto entryUnder = [&menu, &view](const NSEvent& event) -> std::optional<std::size_t> {
        const std::optional<CGPoint> point = screenPoint(event);
        if (!point)
            return std::nullopt;
        const CGRect at = menu->frame();
        return view->entryAt({point->x - at.minX(), at.maxY() - point->y});
    };
    // A menu that a press opens (the event being handled) keeps its button held until the release.
    const std::optional<NSEvent> opening = NSApplication::shared()->currentEvent();
    bool openingClickHeld = opening && (opening->type() == NSEventType::leftMouseDown || opening->type() == NSEventType::rightMouseDown);
    const double pressedAt = opening ? opening->timestamp() : 0;
    const CGPoint pressedWhere = opening ? screenPoint(*opening).value_or(opened) : opened;
    std::optional<std::size_t> chosen;
    for (bool tracking = true; tracking;) {
        const std::optional<NSEvent> event =
            NSApplication::shared()->nextEvent(NSEventMaskAny, std::nullopt, Foundation::RunLoop::Mode::eventTracking, true);
        if (!event)
            break;
        NSEvent::noteModifierFlags(event->eventModifierFlags());
        switch (event->type()) {
        case NSEventType::mouseMoved:
        case NSEventType::leftMouseDragged:
        case NSEventType::rightMouseDragged:
            view->setLitEntry(entryUnder(*event));
            break;
        case NSEventType::leftMouseDown:
        case NSEventType::rightMouseDown:
        case NSEventType::otherMouseDown:
            openingClickHeld = false;
            if (!entryUnder(*event) && !menu->frame().contains(screenPoint(*event).value_or(CGPoint{-1e9, -1e9})))
                tracking = false;
            else
                view->setLitEntry(entryUnder(*event));
            break;
        case NSEventType::leftMouseUp:
        case NSEventType::rightMouseUp: {
            const std::optional<CGPoint> point = screenPoint(*event);
            const bool endsOpeningClick = openingClickHeld && event->timestamp() - pressedAt < openingClickSeconds && point
                                          && std::hypot(point->x - pressedWhere.x, point->y - pressedWhere.y) < openingClickSlop;
            openingClickHeld = false;
            if (endsOpeningClick)
                break;
            const std::optional<std::size_t> entry = entryUnder(*event);
            if (entry && view->isChoosable(*entry))
                chosen = entry;
            // A release on the menu's padding or a separator leaves it open; one off it ends a drag
            // that chose nothing.
            tracking = !chosen && point && menu->frame().contains(*point);
            break;
        }
        case NSEventType::keyDown: {
            const std::string& keys = event->characters();
            if (keys == "\x1b") {
                tracking = false;
            } else if (event->specialKey() == NSEventSpecialKey::upArrow || event->specialKey() == NSEventSpecialKey::downArrow) {
                view->setLitEntry(view->neighbour(event->specialKey() == NSEventSpecialKey::downArrow));
            } else if (keys == "\r" || keys == " " || event->specialKey() == NSEventSpecialKey::enter) {
                chosen = view->litEntry();
                tracking = !chosen;
            }
            break;
        }
        default:
            break;
        }
    }
    menu->orderOut();
    return chosen;
}

} // namespace detail
} // namespace AppKit

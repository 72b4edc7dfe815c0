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

namespace {

// One menu on screen: the top level or an open submenu.
struct OpenMenu {
    std::shared_ptr<PopUpMenuView> view;
    std::shared_ptr<NSWindow> window;
    // The number of its first entry.
    std::size_t firstNumber = 0;

    std::size_t number(std::size_t entry) const
    {
        std::size_t at = firstNumber;
        for (std::size_t before = 0; before < entry; ++before)
            at += numbersTaken(view->entry(before));
        return at;
    }
    // The entry under a point on screen; none outside the rows.
    std::optional<std::size_t> entryAt(CGPoint onScreen) const
    {
        const CGRect at = window->frame();
        return view->entryAt({onScreen.x - at.minX(), at.maxY() - onScreen.y});
    }
};

std::shared_ptr<NSWindow> menuWindow(const std::shared_ptr<PopUpMenuView>& view, CGRect frame)
{
    const auto window = std::make_shared<NSWindow>(frame, NSWindowStyleMask::borderless);
    window->setLevel(NSWindowLevel::popUpMenu);
    window->setContentView(view);
    return window;
}

// The index among the top level's entries of the entry of that number; none when no entry of the
// top level has it.
std::optional<std::size_t> topLevelIndex(const std::vector<MenuEntry>& entries, std::optional<std::size_t> number)
{
    for (std::size_t entry = 0, at = 0; number && entry < entries.size(); at += numbersTaken(entries[entry++]))
        if (at == *number)
            return entry;
    return std::nullopt;
}

// A submenu's frame: beside its entry's row, its first row level with it; to the right of the
// menu, or to its left where the screen ends.
CGRect submenuFrame(const OpenMenu& parent, std::size_t entry, const PopUpMenuView& view, const std::shared_ptr<NSScreen>& screen)
{
    const CGSize size = view.fittingSize();
    const CGRect menu = parent.window->frame();
    const CGFloat firstRowTop = view.rowRect(0).minY();
    CGRect frame{{menu.maxX(), menu.maxY() - parent.view->rowRect(entry).minY() + firstRowTop - size.height}, size};
    if (screen) {
        const CGRect visible = screen->visibleFrame();
        if (frame.maxX() > visible.maxX())
            frame.origin.x = menu.minX() - size.width;
        frame.origin.y = std::clamp(frame.origin.y, visible.minY(), std::max(visible.minY(), visible.maxY() - size.height));
    }
    return frame;
}

} // namespace

} // namespace detail

std::shared_ptr<NSWindow> makePopUpMenuWindow(const std::vector<MenuEntry>& entries, std::optional<std::size_t> positionedEntry,
                                              CoreGraphics::CGPoint location, CoreGraphics::CGFloat minimumWidth, const NSWindow& window)
{
    const auto view = std::make_shared<detail::PopUpMenuView>(entries, minimumWidth);
    const std::optional<std::size_t> positioned = detail::topLevelIndex(entries, positionedEntry);
    const CoreGraphics::CGPoint onScreen = window.convertToScreen(CoreGraphics::CGRect{location, {}}).origin;
    const auto menu = detail::menuWindow(view, detail::menuFrame(*view, positioned, onScreen, NSScreen::main()));
    view->setLitEntry(positioned);
    return menu;
}

namespace detail {

std::optional<std::size_t> PopUpMenuDriver::popUpMenu(const std::vector<MenuEntry>& entries,
                                                      std::optional<std::size_t> positionedEntry, CGPoint location,
                                                      CGFloat minimumWidth, const std::shared_ptr<NSWindow>& window)
{
    if (!window || entries.empty())
        return std::nullopt;
    const auto root = makePopUpMenuWindow(entries, positionedEntry, location, minimumWidth, *window);
    root->orderFront();
    const CGPoint opened = window->convertToScreen(CGRect{location, {}}).origin;
    // The menus on screen, the top level first and each open submenu after the menu it opened from.
    std::vector<OpenMenu> menus{{std::static_pointer_cast<PopUpMenuView>(root->contentView()), root, 0}};

    const auto closeMenusAfter = [&menus](std::size_t level) {
        while (menus.size() > level + 1) {
            menus.back().window->orderOut();
            menus.pop_back();
        }
    };
    // Opens the submenu of the entry of the menu at the level, closing any deeper one; nothing for
    // an entry that opens none or one without entries.
    const auto openSubmenu = [&menus, &closeMenusAfter](std::size_t level, std::size_t entry) {
        closeMenusAfter(level);
        const OpenMenu& parent = menus[level];
        if (!parent.view->opensSubmenu(entry) || parent.view->entry(entry).submenu.empty())
            return;
        const auto view = std::make_shared<PopUpMenuView>(parent.view->entry(entry).submenu);
        const auto shown = menuWindow(view, submenuFrame(parent, entry, *view, NSScreen::main()));
        shown->orderFront();
        menus.push_back({view, shown, parent.number(entry) + 1});
    };
    // The deepest menu under a point on screen; none outside them all.
    const auto levelAt = [&menus](CGPoint onScreen) -> std::optional<std::size_t> {
        for (std::size_t level = menus.size(); level-- > 0;)
            if (menus[level].window->frame().contains(onScreen))
                return level;
        return std::nullopt;
    };
    // The pointer lights the entry under it, opening its submenu; off every menu it puts out the
    // deepest menu's light.
    const auto point = [&](CGPoint onScreen) {
        const std::optional<std::size_t> level = levelAt(onScreen);
        if (!level) {
            menus.back().view->setLitEntry(std::nullopt);
            return;
        }
        OpenMenu& under = menus[*level];
        const std::optional<std::size_t> entry = under.entryAt(onScreen);
        if (entry && entry == under.view->litEntry() && menus.size() > *level + 1)
            return;
        closeMenusAfter(*level);
        under.view->setLitEntry(entry);
        if (entry)
            openSubmenu(*level, *entry);
    };
    // The keys work in the deepest menu with a lit entry (the top level when none has one).
    const auto keyLevel = [&menus] {
        std::size_t level = menus.size() - 1;
        while (level > 0 && !menus[level].view->litEntry())
            --level;
        return level;
    };
    // Opens the lit entry's submenu from the keyboard, lighting its first entry.
    const auto enterSubmenu = [&](std::size_t level) {
        const std::optional<std::size_t> lit = menus[level].view->litEntry();
        if (!lit || !menus[level].view->opensSubmenu(*lit))
            return;
        if (menus.size() == level + 1)
            openSubmenu(level, *lit);
        if (menus.size() > level + 1)
            menus[level + 1].view->setLitEntry(menus[level + 1].view->neighbour(true));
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
        const std::optional<CGPoint> onScreen = screenPoint(*event);
        switch (event->type()) {
        case NSEventType::mouseMoved:
        case NSEventType::leftMouseDragged:
        case NSEventType::rightMouseDragged:
            if (onScreen)
                point(*onScreen);
            break;
        case NSEventType::leftMouseDown:
        case NSEventType::rightMouseDown:
        case NSEventType::otherMouseDown:
            openingClickHeld = false;
            if (!onScreen || !levelAt(*onScreen))
                tracking = false;
            else
                point(*onScreen);
            break;
        case NSEventType::leftMouseUp:
        case NSEventType::rightMouseUp: {
            const bool endsOpeningClick = openingClickHeld && event->timestamp() - pressedAt < openingClickSeconds && onScreen
                                          && std::hypot(onScreen->x - pressedWhere.x, onScreen->y - pressedWhere.y) < openingClickSlop;
            openingClickHeld = false;
            if (endsOpeningClick)
                break;
            const std::optional<std::size_t> level = onScreen ? levelAt(*onScreen) : std::nullopt;
            if (level) {
                const std::optional<std::size_t> entry = menus[*level].entryAt(*onScreen);
                if (entry && menus[*level].view->isChoosable(*entry))
                    chosen = menus[*level].number(*entry);
            }
            // A release on a menu's padding, a separator or a submenu's entry leaves the menus open;
            // one off them ends a drag that chose nothing.
            tracking = !chosen && level;
            break;
        }
        case NSEventType::keyDown: {
            const std::string& keys = event->characters();
            const std::size_t level = keyLevel();
            const PopUpMenuView& view = *menus[level].view;
            if (keys == "\x1b" || event->specialKey() == NSEventSpecialKey::leftArrow) {
                // Each closes the deepest submenu; Escape on the top level dismisses it all.
                if (menus.size() > 1)
                    closeMenusAfter(menus.size() - 2);
                else if (keys == "\x1b")
                    tracking = false;
            } else if (event->specialKey() == NSEventSpecialKey::upArrow || event->specialKey() == NSEventSpecialKey::downArrow) {
                closeMenusAfter(level);
                menus[level].view->setLitEntry(view.neighbour(event->specialKey() == NSEventSpecialKey::downArrow));
            } else if (event->specialKey() == NSEventSpecialKey::rightArrow) {
                enterSubmenu(level);
            } else if (keys == "\r" || keys == " " || event->specialKey() == NSEventSpecialKey::enter) {
                const std::optional<std::size_t> lit = view.litEntry();
                if (lit && view.isChoosable(*lit))
                    chosen = menus[level].number(*lit);
                else
                    enterSubmenu(level);
                tracking = !chosen;
            }
            break;
        }
        default:
            break;
        }
    }
    closeMenusAfter(0);
    menus.front().window->orderOut();
    return chosen;
}

} // namespace detail
} // namespace AppKit

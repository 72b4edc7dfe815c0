#include "AppKit/detail/PopUpMenuDriver.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSScreen.h"
#include "AppKit/NSWindow.h"
#include "AppKit/detail/PopUpMenuView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
    std::optional<std::size_t> lit = positioned;
    if (const auto marked = std::ranges::find_if(entries, &MenuEntry::lit); !lit && marked != entries.end())
        lit = static_cast<std::size_t>(marked - entries.begin());
    view->setLitEntry(lit);
    return menu;
}

namespace detail {

namespace {

// How long the pointer may cross other entries while it heads for an open submenu.
constexpr double menuAimSeconds = 0.3;

// Whether the point lies in the triangle (either way round).
bool inTriangle(CGPoint point, CGPoint a, CGPoint b, CGPoint c)
{
    const auto side = [point](CGPoint from, CGPoint to) { return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x); };
    const CGFloat ab = side(a, b);
    const CGFloat bc = side(b, c);
    const CGFloat ca = side(c, a);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// One run of a pop-up menu, from showing it until the user chooses or dismisses it.
class MenuTracking {
public:
    MenuTracking(const std::shared_ptr<NSWindow>& root, CGPoint opened)
        : menus{{std::static_pointer_cast<PopUpMenuView>(root->contentView()), root, 0}}
    {
        // A menu that a press opens (the event being handled) keeps its button held until the release.
        const std::optional<NSEvent> opening = NSApplication::shared()->currentEvent();
        if (opening && (opening->type() == NSEventType::leftMouseDown || opening->type() == NSEventType::rightMouseDown))
            state = State::openingClickHeld;
        pressedAt = opening ? opening->timestamp() : 0;
        pressedWhere = opening ? screenPoint(*opening).value_or(opened) : opened;
    }

    // Takes the events until the run ends; the number of the entry chosen.
    std::optional<std::size_t> run()
    {
        runningTrackings().push_back(this);
        while (state == State::openingClickHeld || state == State::tracking) {
            const std::optional<Foundation::Date> until =
                aimingPointer ? std::optional(Foundation::Date::now().addingTimeInterval(menuAimSeconds)) : std::nullopt;
            const std::optional<NSEvent> event =
                NSApplication::shared()->nextEvent(NSEventMaskAny, until, Foundation::RunLoop::Mode::eventTracking, true);
            if (event && state == State::dismissed)
                // Something took over while the menus waited (a sheet, an alert): the event is its.
                NSApplication::shared()->postEvent(*event, true);
            else if (event)
                take(*event);
            else if (aimingPointer)
                // The pointer stopped short of the submenu: the entry under it lights.
                point(*std::exchange(aimingPointer, std::nullopt), false);
            else
                state = State::dismissed;
        }
        std::erase(runningTrackings(), this);
        closeMenusAfter(0);
        menus.front().window->orderOut();
        return state == State::chosen ? std::optional(chosen) : std::nullopt;
    }

    // Ends the run as if the user dismissed the menus, which close now: what takes over runs
    // before the run takes its next event, which the event posted here lets it take at once.
    void dismiss()
    {
        state = State::dismissed;
        closeMenusAfter(0);
        menus.front().window->orderOut();
        NSApplication::shared()->postEvent(NSEvent::otherEvent(NSEventType::applicationDefined, {}, 0, 0, nullptr), false);
    }

    // The runs under way, the innermost last.
    static std::vector<MenuTracking*>& runningTrackings()
    {
        static std::vector<MenuTracking*> running;
        return running;
    }

private:
    // Where the run stands: the press that opened the menu still held, then following the pointer
    // and the keys, until it ends with a choice or without one.
    enum class State { openingClickHeld, tracking, chosen, dismissed };

    void take(const NSEvent& event)
    {
        NSEvent::noteModifierFlags(event.eventModifierFlags());
        const std::optional<CGPoint> onScreen = screenPoint(event);
        switch (event.type()) {
        case NSEventType::mouseMoved:
        case NSEventType::leftMouseDragged:
        case NSEventType::rightMouseDragged:
            if (onScreen)
                point(*onScreen, true);
            break;
        case NSEventType::leftMouseDown:
        case NSEventType::rightMouseDown:
        case NSEventType::otherMouseDown:
            state = State::tracking;
            if (!onScreen || !levelAt(*onScreen))
                state = State::dismissed;
            else
                point(*onScreen, false);
            break;
        case NSEventType::leftMouseUp:
        case NSEventType::rightMouseUp:
            release(event, onScreen);
            break;
        case NSEventType::keyDown:
            key(event);
            break;
        default:
            break;
        }
    }

    void closeMenusAfter(std::size_t level)
    {
        while (menus.size() > level + 1) {
            menus.back().window->orderOut();
            menus.pop_back();
        }
    }

    // Opens the submenu of the entry of the menu at the level, closing any deeper one; nothing
    // for an entry that opens none or one without entries.
    void openSubmenu(std::size_t level, std::size_t entry)
    {
        closeMenusAfter(level);
        const OpenMenu& parent = menus[level];
        if (!parent.view->opensSubmenu(entry) || parent.view->entry(entry).submenu.empty())
            return;
        const auto view = std::make_shared<PopUpMenuView>(parent.view->entry(entry).submenu);
        const auto shown = menuWindow(view, submenuFrame(parent, entry, *view, NSScreen::main()));
        shown->orderFront();
        menus.push_back({view, shown, parent.number(entry) + 1});
    }

    // The deepest menu under a point on screen; none outside them all.
    std::optional<std::size_t> levelAt(CGPoint onScreen) const
    {
        for (std::size_t level = menus.size(); level-- > 0;)
            if (menus[level].window->frame().contains(onScreen))
                return level;
        return std::nullopt;
    }

    // Whether the pointer, moving from its last place to the point, heads for the deepest submenu:
    // the point lies in the triangle from the last place to the submenu's near edge.
    bool headsForSubmenu(CGPoint onScreen) const
    {
        if (!lastPointer || menus.size() < 2)
            return false;
        const CGRect submenu = menus.back().window->frame();
        const CGRect parent = menus[menus.size() - 2].window->frame();
        const CGFloat nearEdge = submenu.minX() >= parent.midX() ? submenu.minX() : submenu.maxX();
        return inTriangle(onScreen, *lastPointer, {nearEdge, submenu.minY()}, {nearEdge, submenu.maxY()});
    }

    // The pointer lights the entry under it, opening its submenu; off every menu it puts out the
    // deepest menu's light. While it heads for an open submenu (`aiming`), that submenu stays.
    void point(CGPoint onScreen, bool aiming)
    {
        const std::optional<std::size_t> level = levelAt(onScreen);
        const bool heading = aiming && level && *level + 2 == menus.size() && headsForSubmenu(onScreen);
        lastPointer = onScreen;
        if (heading) {
            aimingPointer = onScreen;
            return;
        }
        aimingPointer.reset();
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
    }

    // The deepest menu with a lit entry (the top level when none has one): where the keys work.
    std::size_t keyLevel() const
    {
        std::size_t level = menus.size() - 1;
        while (level > 0 && !menus[level].view->litEntry())
            --level;
        return level;
    }

    // Opens the lit entry's submenu from the keyboard, lighting its first entry.
    void enterSubmenu(std::size_t level)
    {
        const std::optional<std::size_t> lit = menus[level].view->litEntry();
        if (!lit || !menus[level].view->opensSubmenu(*lit))
            return;
        if (menus.size() == level + 1)
            openSubmenu(level, *lit);
        if (menus.size() > level + 1)
            menus[level + 1].view->setLitEntry(menus[level + 1].view->neighbour(true));
    }

    // Chooses the entry when it means anything; whether it did.
    bool choose(std::size_t level, std::size_t entry)
    {
        if (!menus[level].view->isChoosable(entry))
            return false;
        chosen = menus[level].number(entry);
        state = State::chosen;
        return true;
    }

    void release(const NSEvent& event, std::optional<CGPoint> onScreen)
    {
        const bool endsOpeningClick = state == State::openingClickHeld && event.timestamp() - pressedAt < openingClickSeconds
                                      && onScreen
                                      && std::hypot(onScreen->x - pressedWhere.x, onScreen->y - pressedWhere.y) < openingClickSlop;
        state = State::tracking;
        if (endsOpeningClick)
            return;
        const std::optional<std::size_t> level = onScreen ? levelAt(*onScreen) : std::nullopt;
        // A release on a menu's padding, a separator or a submenu's entry leaves the menus open;
        // one off them ends a drag that chose nothing.
        if (!level) {
            state = State::dismissed;
            return;
        }
        if (const std::optional<std::size_t> entry = menus[*level].entryAt(*onScreen))
            choose(*level, *entry);
    }

    void key(const NSEvent& event)
    {
        const std::string& keys = event.characters();
        const std::size_t level = keyLevel();
        const PopUpMenuView& view = *menus[level].view;
        if (keys == "\x1b" || event.specialKey() == NSEventSpecialKey::leftArrow) {
            // Each closes the deepest submenu; Escape on the top level dismisses it all.
            if (menus.size() > 1)
                closeMenusAfter(menus.size() - 2);
            else if (keys == "\x1b")
                state = State::dismissed;
        } else if (event.specialKey() == NSEventSpecialKey::upArrow || event.specialKey() == NSEventSpecialKey::downArrow) {
            closeMenusAfter(level);
            menus[level].view->setLitEntry(view.neighbour(event.specialKey() == NSEventSpecialKey::downArrow));
        } else if (event.specialKey() == NSEventSpecialKey::rightArrow) {
            enterSubmenu(level);
        } else if (keys == "\r" || keys == " " || event.specialKey() == NSEventSpecialKey::enter) {
            const std::optional<std::size_t> lit = view.litEntry();
            if (!lit || !choose(level, *lit))
                enterSubmenu(level);
        }
    }

    // The menus on screen, the top level first and each open submenu after the menu it opened from.
    std::vector<OpenMenu> menus;
    State state = State::tracking;
    double pressedAt = 0;
    CGPoint pressedWhere;
    std::optional<CGPoint> lastPointer;
    // Where the pointer is while it heads for the deepest submenu across its parent's other
    // entries, which light only once it stops short.
    std::optional<CGPoint> aimingPointer;
    std::size_t chosen = 0;
};

} // namespace

std::optional<std::size_t> PopUpMenuDriver::popUpMenu(const std::vector<MenuEntry>& entries,
                                                      std::optional<std::size_t> positionedEntry, CGPoint location,
                                                      CGFloat minimumWidth, const std::shared_ptr<NSWindow>& window)
{
    if (!window || entries.empty())
        return std::nullopt;
    const auto root = makePopUpMenuWindow(entries, positionedEntry, location, minimumWidth, *window);
    root->orderFront();
    return MenuTracking(root, window->convertToScreen(CGRect{location, {}}).origin).run();
}

void PopUpMenuDriver::cancelTracking()
{
    // A copy: a run leaves the list only as it returns.
    for (MenuTracking* tracking : std::vector(MenuTracking::runningTrackings()))
        tracking->dismiss();
}

} // namespace detail
} // namespace AppKit

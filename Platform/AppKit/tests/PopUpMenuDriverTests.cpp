#include "AppKit/detail/PopUpMenuDriver.h"

#include "AppKit/NSAlert.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/WindowTester.h"

#include "Dispatch/DispatchQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AppKit {
namespace {

NSEvent key(const std::string& characters)
{
    return NSEvent::keyEvent(NSEventType::keyDown, 0, 0, characters, false);
}

// The events the queue still holds, taken off it.
std::vector<NSEventType> takeQueuedEvents()
{
    std::vector<NSEventType> left;
    while (const std::optional<NSEvent> event =
               NSApplication::shared()->nextEvent(NSEventMaskAny, Foundation::Date::now(), Foundation::RunLoop::Mode::defaultMode, true))
        left.push_back(event->type());
    return left;
}

TEST(PopUpMenuDriver, escapeClosesTheDeepestSubmenuAloneAndOnTheTopLevelTheMenu)
{
    WindowTester tester({300, 200});
    // Numbered First 0, More 1, A 2, B 3, C 4, Second 5.
    const std::vector<MenuEntry> entries = {{"First"}, {"More", MenuEntry::Kind::submenu, true, {{"A"}, {"B"}, {"C"}}}, {"Second"}};
    const NSEvent down = key(NSEvent::characters(NSEventSpecialKey::downArrow));
    const NSEvent right = key(NSEvent::characters(NSEventSpecialKey::rightArrow));
    const NSEvent escape = key("\x1b");
    const NSEvent enter = key("\r");
    struct Case {
        const char* name;
        std::vector<NSEvent> keys;
        std::optional<std::size_t> chosen;
    };
    const Case cases[] = {
        {"Escape in the submenu, then down and Return on the top level", {down, down, right, escape, down, enter}, 5},
        {"Escape on the top level", {down, escape}, std::nullopt},
        {"Escape in the submenu and again on the top level", {down, down, right, escape, escape}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const NSEvent& event : c.keys)
            NSApplication::shared()->postEvent(event, false);
        // After the keys, a press far from the menus, which would dismiss one still open: it is
        // left in the queue when the keys end the menu.
        NSApplication::shared()->postEvent(NSEvent::mouseEvent(NSEventType::leftMouseDown, {290, 190}, 0, 0, 1, tester.sharedWindow(), 0), false);

        EXPECT_EQ(detail::PopUpMenuDriver().popUpMenu(entries, std::nullopt, {20, 150}, 0, tester.sharedWindow()), c.chosen);
        EXPECT_EQ(takeQueuedEvents(), std::vector{NSEventType::leftMouseDown}) << "the keys alone ended the menu";
    }
}

// The menu open while main-queue work (a URL come in) shows a sheet or an alert: it closes at once
// and chooses nothing, and the keys typed meanwhile are left for what took over.
TEST(PopUpMenuDriver, aSheetOrAnAlertThatTakesOverClosesTheMenu)
{
    WindowTester tester({300, 200});
    const auto driver = std::make_shared<detail::PopUpMenuDriver>();
    MenuDriver::setCurrent(driver);
    const auto sheet = std::make_shared<NSWindow>(CoreGraphics::CGRect{{}, {100, 50}}, NSWindowStyleMask::titled);
    NSAlert alert;
    const std::vector<std::pair<const char*, std::function<void()>>> takeOvers = {
        {"a sheet", [&] { tester.sharedWindow()->beginSheet(sheet); }},
        {"an alert", [&] { alert.beginSheetModal(tester.sharedWindow(), nullptr); }},
    };
    for (const auto& [name, takeOver] : takeOvers) {
        SCOPED_TRACE(name);
        Dispatch::DispatchQueue::main().async(takeOver);
        NSApplication::shared()->postEvent(key(NSEvent::characters(NSEventSpecialKey::downArrow)), false);
        NSApplication::shared()->postEvent(key("\r"), false);

        EXPECT_EQ(driver->popUpMenu({{"First"}, {"Second"}}, std::nullopt, {20, 150}, 0, tester.sharedWindow()), std::nullopt);
        EXPECT_EQ(NSApplication::shared()->keyWindow(), std::string(name) == "a sheet" ? sheet : alert.window());
        const std::vector<NSEventType> left = takeQueuedEvents();
        EXPECT_EQ(std::ranges::count(left, NSEventType::keyDown), 2) << "the menu took the keys";
        if (const auto parent = sheet->sheetParent())
            parent->endSheet(*sheet);
        alert.dismissSheet();
    }
    MenuDriver::setCurrent(nullptr);
}

} // namespace
} // namespace AppKit

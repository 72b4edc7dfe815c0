#include "Lintel/Controls/StyledPopUpButton.h"
#include "Lintel/Styles/tests/support/BuiltApplication.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/EventLoopInput.h"
#include "AppKit/testing/WindowTester.h"
#include "AppKit/testing/XDisplayTester.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace Lintel {
namespace {

using AppKit::NSApplication;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

struct Chooser : AppKit::NSObject {
    bool tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>&) override
    {
        actions.push_back(action);
        return true;
    }
    std::vector<AppKit::Selector> actions;
};

// A styled pop-up in a window on the X server, worked through xdotool as a person would: its menu
// opens on screen through the presenter's menu driver and is chosen from with the mouse and the
// keyboard.
class PopUpMenuOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!xserver.isAvailable())
            GTEST_SKIP() << xserver.unavailableReason();
        useBuiltApplicationAsMainBundle();
        NSApplication::shared()->finishLaunching();
        window = std::make_shared<AppKit::NSWindow>(CGRect{{200, 300}, {260, 120}}, AppKit::NSWindowStyleMask::titled);
        window->setTitle("Pop-up menu test");
        window->setContentView(std::make_shared<AppKit::FlippedView>());
        const auto menu = std::make_shared<AppKit::NSMenu>();
        for (const char* title : {"Name", "Date Modified"})
            menu->addItem(std::make_shared<AppKit::NSMenuItem>(title, std::nullopt, ""));
        menu->addItem(AppKit::NSMenuItem::separatorItem());
        menu->addItem(std::make_shared<AppKit::NSMenuItem>("Size", std::nullopt, ""));
        const auto off = std::make_shared<AppKit::NSMenuItem>("Kind", std::nullopt, "");
        off->setEnabled(false);
        menu->addItem(off);
        popUp->setMenu(menu);
        popUp->setTarget(chooser);
        popUp->setAction("sort:");
        window->contentView()->addSubview(popUp);
        window->makeKeyAndOrderFront();
        window->makeFirstResponder(popUp);
        const auto found = xserver.waitForWindow("Pop-up menu test", 30);
        ASSERT_TRUE(found);
        xWindow = *found;
        // The window is drawn before the first click.
        ASSERT_TRUE(AppKit::runEventLoopUntil([this] { return !window->viewsNeedDisplay(); }, 30));
    }

    // Runs the application's event loop, sending each event, while xdotool gives the input; then
    // until every menu has closed.
    bool withInput(const std::vector<std::string>& arguments)
    {
        return whileRunning([arguments] {
            const bool given = AppKit::xdotool(arguments);
            // A menu left open (a lost key on a loaded machine, or a fault) would hold the event loop
            // for ever: Escape closes it a level at a time, and the case fails on its outcome.
            const AppKit::XDisplayTester watcher;
            for (int attempt = 0; attempt < 5 && !watcher.waitForWindows(1, 5); ++attempt)
                AppKit::xdotool({"key", "Escape"});
            return given;
        });
    }
    // The same with input given by a function on a thread of its own (with an X connection of its
    // own, if it needs one).
    bool whileRunning(const std::function<bool()>& giveInput)
    {
        const auto application = NSApplication::shared();
        auto input = std::async(std::launch::async, giveInput);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (input.wait_for(std::chrono::seconds(0)) != std::future_status::ready && std::chrono::steady_clock::now() < until) {
            if (const auto event = application->nextEvent(AppKit::NSEventMaskAny, Foundation::Date::now().addingTimeInterval(0.02),
                                                          Foundation::RunLoop::Mode::defaultMode, true))
                application->sendEvent(*event);
        }
        return input.wait_for(std::chrono::seconds(0)) == std::future_status::ready && input.get();
    }
    // A point of the pop-up's flipped space, as xdotool's pointer move there.
    std::vector<std::string> at(CGPoint point) const
    {
        const CGPoint inWindow = popUp->convert(CGRect{point, {}}, nullptr).origin;
        const auto geometry = xserver.geometry(xWindow);
        const double height = window->contentRect(window->frame()).size.height;
        return {"mousemove", std::to_string(geometry.x + int(inWindow.x)), std::to_string(geometry.y + int(height - inWindow.y))};
    }
    static std::vector<std::string> then(std::vector<std::string> first, const std::vector<std::string>& second)
    {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    AppKit::XDisplayTester xserver;
    std::shared_ptr<AppKit::NSWindow> window;
    std::shared_ptr<StyledPopUpButton> popUp = StyledPopUpButton::make(CGRect{{20, 40}, {160, 24}}, false, std::nullopt);
    std::shared_ptr<Chooser> chooser = std::make_shared<Chooser>();
    unsigned long xWindow = 0;
};

TEST_F(PopUpMenuOnScreen, opensAtAClickAndSelectsWhatTheMouseOrKeyboardChooses)
{
    // Each case starts with "Name" selected. The menu opens with the selected item's row on the pop-up's middle (y 12); rows are 22
    // points high under a padding of 5, the separator 11, so "Size" lies 55 points below "Name" and the disabled "Kind" 77.
    const struct {
        const char* name;
        std::vector<std::string> input;
        const char* selected;
        std::size_t actions;
    } cases[] = {
        {"a click, then down and return", then(at({40, 12}), {"click", "1", "sleep", "0.4", "key", "--delay", "60", "Down", "Return"}), "Date Modified", 1},
        {"escape chooses nothing", then(at({40, 12}), {"click", "1", "sleep", "0.4", "key", "Escape"}), "Name", 1},
        {"space right after a menu closed opens it again",
         then(at({40, 12}), {"click", "1", "sleep", "0.4", "key", "Escape", "sleep", "0.3", "key", "space", "sleep", "0.4", "key", "--delay", "60", "Down", "Return"}),
         "Date Modified", 2},
        {"a click on a row", then(then(at({40, 12}), {"click", "1", "sleep", "0.4"}), then(at({40, 12 + 55}), {"click", "1"})), "Size", 3},
        {"the disabled row keeps it open; a click outside closes it",
         then(then(then(at({40, 12}), {"click", "1", "sleep", "0.4"}), then(at({40, 12 + 77}), {"click", "1", "sleep", "0.3"})),
              then(at({-15, 60}), {"click", "1"})),
         "Name", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        popUp->selectItem(0L);
        ASSERT_TRUE(withInput(c.input));
        ASSERT_NE(popUp->selectedItem(), nullptr);
        EXPECT_EQ(popUp->selectedItem()->title(), c.selected);
        EXPECT_EQ(chooser->actions.size(), c.actions);
        EXPECT_EQ(xserver.windows().size(), 1u) << "the menu's window is gone";
        EXPECT_FALSE(popUp->isHighlighted());
    }
    popUp->setEnabled(false);
    ASSERT_TRUE(withInput(then(at({40, 12}), {"click", "1", "sleep", "0.3"})));
    EXPECT_EQ(xserver.windows().size(), 1u) << "a disabled pop-up opens nothing";
}

TEST_F(PopUpMenuOnScreen, aSubmenuOpensFromItsEntryAndClosesAndItsChoiceIsSelectedWithItsAction)
{
    // "More" is the last row, 99 points below "Name"; its submenu opens at the menu's right (the menu is narrower than 200 points),
    // "Tags" level with "More" and "Comments" under it.
    const auto submenu = std::make_shared<AppKit::NSMenu>();
    const auto tags = std::make_shared<AppKit::NSMenuItem>("Tags", AppKit::Selector("tag:"), "");
    tags->setTarget(chooser);
    submenu->addItem(tags);
    submenu->addItem(std::make_shared<AppKit::NSMenuItem>("Comments", std::nullopt, ""));
    const auto more = std::make_shared<AppKit::NSMenuItem>("More", std::nullopt, "");
    more->setSubmenu(submenu);
    popUp->menu()->addItem(more);

    const std::vector<std::string> open = then(at({40, 12}), {"click", "1", "sleep", "0.4"});
    const std::vector<std::string> keys = then(open, {"key", "--delay", "60"});
    const struct {
        const char* name;
        std::vector<std::string> input;
        const char* selected;
        std::optional<AppKit::Selector> action;
    } cases[] = {
        {"pointing opens it and a click chooses in it", then(then(then(open, at({40, 111})), {"sleep", "0.3"}), then(at({200, 111}), {"click", "1"})),
         "Tags", "tag:"},
        {"right opens it with its first entry lit", then(keys, {"Up", "Right", "Down", "Return"}), "Comments", "sort:"},
        {"return opens it too", then(keys, {"Up", "Return", "Return"}), "Tags", "tag:"},
        {"left closes it", then(keys, {"Up", "Right", "Left", "Up", "Return"}), "Size", "sort:"},
        {"escape closes it, then the menu", then(keys, {"Up", "Right", "Escape", "Escape"}), "Name", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        popUp->selectItem(0L);
        chooser->actions.clear();
        ASSERT_TRUE(withInput(c.input));
        ASSERT_NE(popUp->selectedItem(), nullptr);
        EXPECT_EQ(popUp->selectedItem()->title(), c.selected);
        EXPECT_EQ(chooser->actions, c.action ? std::vector{*c.action} : std::vector<AppKit::Selector>{});
        EXPECT_EQ(xserver.windows().size(), 1u) << "every menu's window is gone";
    }

    // The windows on screen: this one, the menu, and the submenu while it is open.
    popUp->selectItem(0L);
    const std::vector<std::string> toMore = then(open, at({40, 111}));
    const std::vector<std::string> toSize = at({40, 67});
    EXPECT_TRUE(whileRunning([&toMore, &toSize] {
        const AppKit::XDisplayTester watcher;
        const bool opened = AppKit::xdotool(toMore) && watcher.waitForWindows(3, 30);
        const bool closed = AppKit::xdotool(toSize) && watcher.waitForWindows(2, 30);
        for (int attempt = 0; attempt < 5 && !watcher.waitForWindows(1, 5); ++attempt)
            AppKit::xdotool({"key", "Escape"});
        return opened && closed;
    })) << "pointing at another entry closes the submenu";
}

} // namespace
} // namespace Lintel

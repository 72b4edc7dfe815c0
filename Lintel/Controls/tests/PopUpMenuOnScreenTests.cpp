#include "Lintel/Controls/StyledPopUpButton.h"
#include "Lintel/Styles/tests/support/BuiltApplication.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSTrackingArea.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/EventLoopInput.h"
#include "AppKit/testing/WindowTester.h"
#include "AppKit/testing/XDisplayTester.h"

#include <gtest/gtest.h>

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

// The window's content: once it has seen the pointer arrive, the window has taken in all that came
// before.
class PointerFollowingView final : public AppKit::FlippedView {
public:
    using FlippedView::FlippedView;
    void mouseMoved(const AppKit::NSEvent& event) override { pointer = convertPoint(event.locationInWindow(), nullptr); }
    std::optional<CGPoint> pointer;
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
        window->setContentView(content);
        content->addTrackingArea(std::make_shared<AppKit::NSTrackingArea>(content->bounds(), AppKit::NSTrackingAreaOptions::mouseMoved, content));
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
        content->addSubview(popUp);
        window->makeKeyAndOrderFront();
        window->makeFirstResponder(popUp);
        const auto found = xserver.waitForWindow("Pop-up menu test", 30);
        ASSERT_TRUE(found);
        xWindow = *found;
        // The window is drawn before the first click.
        ASSERT_TRUE(AppKit::runEventLoopUntil([this] { return !window->viewsNeedDisplay(); }, 30));
    }

    // Input in steps, each sent once the last has opened or closed its menus: `menusAfter` of them
    // show, and the keyboard is with the test (a menu takes it once it shows, and hands it back as
    // it closes).
    struct Step {
        std::vector<std::string> input;
        std::size_t menusAfter;
    };
    // Runs the application's event loop, sending each event, while xdotool gives the input; then
    // until every menu has closed. Whether each step had its effect.
    static bool withInput(const std::vector<Step>& steps)
    {
        return AppKit::whileRunning([steps] {
            const AppKit::XDisplayTester watcher;
            bool given = true;
            for (const Step& step : steps)
                given = given && AppKit::xdotool(step.input) && watcher.waitForWindowsWithKeyboard(1 + step.menusAfter, 30);
            // A menu left open would hold the event loop for ever: Escape closes it a level at a
            // time, and the case fails on its outcome.
            if (!watcher.waitForWindows(1, 30)) {
                EXPECT_TRUE(watcher.escapeUntilWindows(1, 10)) << "Escape did not close the menus";
            }
            return given;
        });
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
    std::shared_ptr<PointerFollowingView> content = std::make_shared<PointerFollowingView>();
    std::shared_ptr<StyledPopUpButton> popUp = StyledPopUpButton::make(CGRect{{20, 40}, {160, 24}}, false, std::nullopt);
    std::shared_ptr<Chooser> chooser = std::make_shared<Chooser>();
    unsigned long xWindow = 0;
};

TEST_F(PopUpMenuOnScreen, opensAtAClickAndSelectsWhatTheMouseOrKeyboardChooses)
{
    // Each case starts with "Name" selected. The menu opens with the selected item's row on the pop-up's middle (y 12); rows are 22
    // points high under a padding of 5, the separator 11, so "Size" lies 55 points below "Name" and the disabled "Kind" 77.
    const Step open{then(at({40, 12}), {"click", "1"}), 1};
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* selected;
        std::size_t actions;
    } cases[] = {
        {"a click, then down and return", {open, {{"key", "--delay", "60", "Down", "Return"}, 0}}, "Date Modified", 1},
        {"escape chooses nothing", {open, {{"key", "Escape"}, 0}}, "Name", 1},
        {"space right after a menu closed opens it again",
         {open, {{"key", "Escape"}, 0}, {{"key", "space"}, 1}, {{"key", "--delay", "60", "Down", "Return"}, 0}}, "Date Modified", 2},
        {"a click on a row", {open, {then(at({40, 12 + 55}), {"click", "1"}), 0}}, "Size", 3},
        {"the disabled row keeps it open; a click outside closes it",
         {open, {then(then(at({40, 12 + 77}), {"click", "1"}), then(at({-15, 60}), {"click", "1"})), 0}}, "Name", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        popUp->selectItem(0L);
        ASSERT_TRUE(withInput(c.steps)) << "a menu did not open or close with the keyboard at a step";
        ASSERT_NE(popUp->selectedItem(), nullptr);
        EXPECT_EQ(popUp->selectedItem()->title(), c.selected);
        EXPECT_EQ(chooser->actions.size(), c.actions);
        EXPECT_EQ(xserver.windows().size(), 1u) << "the menu's window is gone";
        EXPECT_FALSE(popUp->isHighlighted());
    }
    // Once the window has seen the pointer move on after the click, it has taken the click in: a
    // menu it opened would have taken the move instead.
    popUp->setEnabled(false);
    content->pointer.reset();
    ASSERT_TRUE(AppKit::xdotoolWhileRunning(then(then(at({40, 12}), {"click", "1"}), at({200, 60})),
                                            [this] { return content->pointer == popUp->convert(CGRect{{200, 60}, {}}, content.get()).origin; }))
        << "the window did not take the click in";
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

    const Step open{then(at({40, 12}), {"click", "1"}), 1};
    const auto keys = [](std::vector<std::string> names) {
        names.insert(names.begin(), {"key", "--delay", "60"});
        return Step{names, 0};
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* selected;
        std::optional<AppKit::Selector> action;
    } cases[] = {
        {"pointing opens it and a click chooses in it", {open, {at({40, 111}), 2}, {then(at({200, 111}), {"click", "1"}), 0}}, "Tags", "tag:"},
        {"right opens it with its first entry lit", {open, keys({"Up", "Right", "Down", "Return"})}, "Comments", "sort:"},
        {"return opens it too", {open, keys({"Up", "Return", "Return"})}, "Tags", "tag:"},
        {"left closes it", {open, keys({"Up", "Right", "Left", "Up", "Return"})}, "Size", "sort:"},
        {"escape closes it, then the menu", {open, keys({"Up", "Right", "Escape", "Escape"})}, "Name", std::nullopt},
        {"pointing at another entry closes it", {open, {at({40, 111}), 2}, {at({40, 67}), 1}, {{"key", "Escape"}, 0}}, "Name", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        popUp->selectItem(0L);
        chooser->actions.clear();
        ASSERT_TRUE(withInput(c.steps)) << "a menu did not open or close with the keyboard at a step";
        ASSERT_NE(popUp->selectedItem(), nullptr);
        EXPECT_EQ(popUp->selectedItem()->title(), c.selected);
        EXPECT_EQ(chooser->actions, c.action ? std::vector{*c.action} : std::vector<AppKit::Selector>{});
        EXPECT_EQ(xserver.windows().size(), 1u) << "every menu's window is gone";
    }
}

} // namespace
} // namespace Lintel

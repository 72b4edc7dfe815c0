/*
 * Checks how NSPopUpButton keeps its selection and title in pop-up and pull-down modes, how wide
 * its menu is, and which action a choice sends. The menu tests make a ScriptedMenuDriver current,
 * set the entry it answers and read what it recorded, then clear the current driver. In the last
 * test a Recorder takes the actions, and a menu delegate fills a submenu only as it opens.
 */
#include "AppKit/NSPopUpButton.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/ScriptedMenuDriver.h"
#include "AppKit/testing/WindowTester.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGRect;

// Makes an item with the given title and no action.
std::shared_ptr<NSMenuItem> item(const std::string& title) { return std::make_shared<NSMenuItem>(title, std::nullopt, ""); }

// Lists only the top-level items' titles in menu order, not those inside submenus.
std::vector<std::string> titles(const NSPopUpButton& popUp)
{
    std::vector<std::string> names;
    for (const auto& entry : popUp.itemArray())
        names.push_back(entry->title());
    return names;
}

TEST(NSPopUpButton, aPopUpSelectsItsFirstItemOnceItHasItemsAndWhenTheSelectedOneLeaves)
{
    const auto popUp = make<NSPopUpButton>(CGRect{{0, 0}, {100, 22}});
    // With no items there is nothing to select and the title is empty.
    EXPECT_EQ(popUp->indexOfSelectedItem(), -1);
    EXPECT_EQ(popUp->title(), "");
    popUp->menu()->setItems({item("A"), item("B")});
    EXPECT_EQ(popUp->indexOfSelectedItem(), 0);
    popUp->selectItem(1);
    popUp->menu()->addItem(item("C"));
    EXPECT_EQ(popUp->indexOfSelectedItem(), 1) << "a new item leaves a selection alone";
    EXPECT_EQ(popUp->title(), "B");

    // An index of -1 clears the selection. When the items come back after removeAllItems, the
    // first one is selected again and gives the title.
    popUp->selectItem(-1);
    EXPECT_EQ(popUp->selectedItem(), nullptr);
    popUp->removeAllItems();
    popUp->menu()->setItems({item("D")});
    EXPECT_EQ(popUp->title(), "D");

    const auto pullDown = make<NSPopUpButton>(CGRect{{0, 0}, {100, 22}});
    // In pull-down mode the first item supplies the title, but no item is selected.
    pullDown->popUpCell()->setPullsDown(true);
    pullDown->menu()->setItems({item("Actions"), item("Copy")});
    EXPECT_EQ(pullDown->selectedItem(), nullptr) << "a pull-down keeps no selection of its own";
    EXPECT_EQ(pullDown->title(), "Actions");
}

TEST(NSPopUpButton, selectsAnItemOfASubmenuAtNoIndex)
{
    const auto popUp = make<NSPopUpButton>(CGRect{{0, 0}, {100, 22}});
    const auto inner = item("Inner");
    const auto outer = item("More");
    outer->setSubmenu(std::make_shared<NSMenu>());
    outer->submenu()->addItem(inner);
    popUp->menu()->setItems({item("A"), outer});
    popUp->selectItem(inner);
    EXPECT_EQ(popUp->selectedItem(), inner);
    // The index counts top-level items only, so an item inside a submenu is selected without one,
    // though its title still shows.
    EXPECT_EQ(popUp->indexOfSelectedItem(), -1);
    EXPECT_EQ(popUp->title(), "Inner");
}

TEST(NSPopUpButton, settingThePopUpsTitleSelectsAnItemButNeverAddsOne)
{
    const auto popUp = make<NSPopUpButton>(CGRect{{0, 0}, {100, 22}});
    popUp->menu()->setItems({item("A"), item("B")});
    popUp->setTitle("B");
    EXPECT_EQ(popUp->indexOfSelectedItem(), 1);
    // No item has this title, so the selection stays on B and no item is added.
    popUp->setTitle("Elsewhere");
    EXPECT_EQ(titles(*popUp), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(popUp->title(), "B");

    const auto pullDown = make<NSPopUpButton>(CGRect{{0, 0}, {100, 22}});
    pullDown->popUpCell()->setPullsDown(true);
    pullDown->menu()->setItems({item("Actions"), item("Copy")});
    // In pull-down mode setting the title renames the first item, Actions becoming Tools.
    pullDown->setTitle("Tools");
    EXPECT_EQ(titles(*pullDown), (std::vector<std::string>{"Tools", "Copy"}));

    // Once the title no longer comes from an item, it is kept apart and the items are left as they
    // were.
    pullDown->popUpCell()->setUsesItemFromMenu(false);
    pullDown->setTitle("Own");
    EXPECT_EQ(pullDown->title(), "Own");
    EXPECT_EQ(titles(*pullDown), (std::vector<std::string>{"Tools", "Copy"}));
}

TEST(NSPopUpButton, itsMenuIsAtLeastAsWideAsTheButtonPoppingUpOrPullingDown)
{
    const auto driver = std::make_shared<ScriptedMenuDriver>();
    MenuDriver::setCurrent(driver);
    for (const bool pullsDown : {false, true}) {
        SCOPED_TRACE(pullsDown ? "pulling down" : "popping up");
        WindowTester tester{{300, 100}};
        const auto popUp = make<NSPopUpButton>(CGRect{{10, 10}, {150, 22}});
        popUp->popUpCell()->setPullsDown(pullsDown);
        popUp->menu()->setItems({item("Title"), item("A"), item("B")});
        tester.content().addSubview(popUp);
        tester.click(*popUp);
        EXPECT_EQ(driver->menus, pullsDown ? 2 : 1);
        // The menu is stretched to the button's 150 points, though its short titles need less.
        EXPECT_EQ(driver->width, 150);
    }
    // Clears the scripted driver so later tests do not get its answers.
    MenuDriver::setCurrent(nullptr);

    // The menu's window takes the least width when its entries need less, and their width else.
    const NSWindow window(CGRect{{0, 0}, {300, 100}});
    const std::vector<MenuEntry> shortEntries{{"A"}, {"B"}};
    EXPECT_EQ(makePopUpMenuWindow(shortEntries, std::nullopt, {0, 0}, 150, window)->frame().size.width, 150);
    // With a least width of 20, the entries' own width, 120 here, decides.
    EXPECT_EQ(makePopUpMenuWindow(shortEntries, std::nullopt, {0, 0}, 20, window)->frame().size.width, 120);
}

// Notes the actions sent to it.
struct Recorder : NSObject {
    // Records every action sent to it and returns true for any action.
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>&) override
    {
        actions.push_back(action);
        return true;
    }
    std::vector<Selector> actions;
};

// Fills its menu as it opens, as an Open Recent menu is filled: a document and the command that
// clears the list, both sent to the recorder.
struct RecentItems : NSMenuDelegate {
    explicit RecentItems(std::shared_ptr<Recorder> recorder) : recorder(std::move(recorder)) {}
    // setItems replaces the menu's items on each opening, so a second opening shows two new items
    // instead of four.
    void menuNeedsUpdate(NSMenu& menu) override
    {
        const auto document = std::make_shared<NSMenuItem>("notes.zen", Selector("openRecentDocument:"), "");
        const auto clear = std::make_shared<NSMenuItem>("Clear Recent Documents", Selector("clearRecentDocuments:"), "");
        for (const auto& made : {document, clear})
            made->setTarget(recorder);
        menu.setItems({document, clear});
    }
    std::shared_ptr<Recorder> recorder;
};

TEST(NSPopUpButton, anItemItsMenusDelegateMakesAsItOpensRunsAndIsNotChosenWhileOtherSubmenuItemsAre)
{
    const auto driver = std::make_shared<ScriptedMenuDriver>();
    MenuDriver::setCurrent(driver);
    WindowTester tester{{300, 100}};
    const auto recorder = std::make_shared<Recorder>();
    const auto recent = std::make_shared<RecentItems>(recorder);
    const auto popUp = make<NSPopUpButton>(CGRect{{10, 10}, {150, 22}});
    const auto order = item("Sort Order");
    order->setSubmenu(std::make_shared<NSMenu>());
    order->submenu()->setItems({item("Ascending"), item("Descending")});
    const auto openRecent = item("Open Recent");
    openRecent->setSubmenu(std::make_shared<NSMenu>());
    openRecent->submenu()->setDelegate(recent);
    popUp->menu()->setItems({item("Name"), order, openRecent});
    popUp->setTarget(recorder);
    // Choices without their own action, such as Name or Descending, send sort: to the recorder.
    // The Open Recent items carry their own actions and target.
    popUp->setAction(Selector("sort:"));
    tester.content().addSubview(popUp);

    // Numbered depth first: Name 0, Sort Order 1 (Ascending 2, Descending 3), Open Recent 4
    // (notes.zen 5, Clear Recent Documents 6).
    const struct {
        std::size_t entry;
        const char* sent;
        const char* shown;
    } choices[] = {
        {3, "sort:", "Descending"},
        {5, "openRecentDocument:", "Descending"},
        {6, "clearRecentDocuments:", "Descending"},
        {0, "sort:", "Name"},
    };
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.entry);
        // Cleared before each choice, so each choice must send exactly one action.
        recorder->actions.clear();
        // The driver answers with an entry number in the depth-first order above, counting the
        // items the delegate adds.
        driver->answer = choice.entry;
        tester.click(*popUp);
        EXPECT_EQ(recorder->actions, std::vector<Selector>{Selector(choice.sent)});
        // Descending stays the title while the Open Recent items run, and choosing Name replaces
        // it.
        EXPECT_EQ(popUp->title(), choice.shown);
    }
    MenuDriver::setCurrent(nullptr);
}

} // namespace
} // namespace AppKit

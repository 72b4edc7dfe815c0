/*
 * Tests the combo box cell's items, selection and layout, and the combo box's pop-up list driven
 * by a scripted menu driver. The fixture installs that driver as the current MenuDriver, fills the
 * box with three items of mixed types, and gathers its three notifications and its action into one
 * ordered log on an Owner. Each list test sets the driver's answer before opening the list, then
 * reads what the driver recorded: titles, location, width, lit entries and how many menus were
 * opened. Tests end each round by clearing the first responder, so the next round starts with no
 * field editor.
 */
#include "AppKit/NSComboBox.h"
#include "AppKit/testing/ScriptedMenuDriver.h"
#include "AppKit/testing/WindowTester.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

// Hears a combo box as its owner would: its notifications and its action, in order.
struct Owner : NSObject {
    // Only "boxChanged:" is logged, as "action"; any other selector goes to the base class.
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender) override
    {
        if (action != "boxChanged:")
            return NSObject::tryToPerform(action, sender);
        log.push_back("action");
        return true;
    }
    std::vector<std::string> log;
};

class ComboBoxList : public testing::Test {
protected:
    void SetUp() override
    {
        // Installed before the box can open a list, and removed in TearDown so later tests do not
        // use this driver.
        MenuDriver::setCurrent(driver);
        tester.content().addSubview(box);
        // A string, a double and a long, which the tests below expect to appear as "alpha", "2.5"
        // and "3".
        box->addItemsWithObjectValues({std::string("alpha"), 2.5, 3L});
        box->setTarget(owner);
        box->setAction("boxChanged:");
        // Each observer listens only for notifications from this box and writes the name into the
        // same log as the action, so the order of the two kinds can be checked. The returned
        // tokens are held in observers for the lifetime of the fixture.
        for (const auto* name : {&NSComboBoxWillPopUpNotification, &NSComboBoxSelectionDidChangeNotification,
                                 &NSComboBoxWillDismissNotification})
            observers.push_back(Foundation::NotificationCenter::defaultCenter().addObserver(
                *name, box.get(), [this](const Foundation::Notification& n) { owner->log.push_back(n.name); }));
    }
    void TearDown() override { MenuDriver::setCurrent(nullptr); }

    // A click on the arrow button at the right end.
    void clickArrow() { tester.click(*box, {box->bounds().maxX() - 5, 11}); }

    WindowTester tester{{300, 200}};
    std::shared_ptr<NSComboBox> box = make<NSComboBox>(CGRect{{20, 30}, {150, 22}});
    std::shared_ptr<ScriptedMenuDriver> driver = std::make_shared<ScriptedMenuDriver>();
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    std::vector<std::shared_ptr<Foundation::AnyObject>> observers;
};

TEST(ComboBoxCell, keepsItsItemsAndSelectionInStepWithItsText)
{
    const auto cell = makeTextCell<NSComboBoxCell>();
    cell->addItemsWithObjectValues({std::string("alpha"), 2.5, 3L});
    EXPECT_EQ(cell->numberOfItems(), 3u);
    EXPECT_EQ(cell->itemTitleAtIndex(1), "2.5");
    EXPECT_EQ(cell->itemTitleAtIndex(2), "3");
    // Index 3 is one past the end and gives an empty value.
    EXPECT_FALSE(cell->itemObjectValueAtIndex(3).has_value());
    // -1 stands for no selection.
    EXPECT_EQ(cell->indexOfSelectedItem(), -1);

    cell->selectItemAtIndex(1);
    EXPECT_EQ(cell->stringValue(), "2.5");
    cell->setStringValue("2.5");
    EXPECT_EQ(cell->indexOfSelectedItem(), 1) << "the item's own text keeps it selected";
    // An index out of range clears the selection but leaves the text as it was.
    cell->selectItemAtIndex(7);
    EXPECT_EQ(cell->indexOfSelectedItem(), -1) << "out of range: nothing selected";
    EXPECT_EQ(cell->stringValue(), "2.5") << "and the text kept";
    cell->selectItemAtIndex(0);
    cell->setStringValue("alp");
    EXPECT_EQ(cell->indexOfSelectedItem(), -1) << "other text";

    const CGRect bounds{{0, 0}, {100, 22}};
    // The arrow takes the rightmost 18 points: 100 - 18 = 82.
    EXPECT_EQ(cell->buttonRectForBounds(bounds), (CGRect{{82, 0}, {18, 22}}));
    cell->setBezeled(true);
    // A bezel insets the text 2 points on each side, and its right edge stops 2 short of the arrow
    // at 82, giving a width of 80 and a height of 22 - 4 = 18.
    EXPECT_EQ(cell->drawingRectForBounds(bounds), (CGRect{{2, 2}, {80, 18}})) << "the text stops at the arrow";
}

TEST_F(ComboBoxList, aClickOnTheArrowOpensTheListUnderTheFieldAndAChoiceSelectsWithoutAnAction)
{
    struct Row {
        const char* name;
        std::optional<std::size_t> answer;
        std::vector<std::string> log;
        std::string text;
        long selected;
    };
    // Choosing index 1 replaces the typed text and selects it, while dismissing leaves "typed" and
    // no selection. Neither row logs an action.
    const Row rows[] = {
        {"chosen", 1,
         {NSComboBoxWillPopUpNotification, NSComboBoxSelectionDidChangeNotification, NSComboBoxWillDismissNotification}, "2.5", 1},
        {"dismissed", std::nullopt, {NSComboBoxWillPopUpNotification, NSComboBoxWillDismissNotification}, "typed", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        box->setStringValue("typed");
        owner->log.clear();
        driver->answer = row.answer;
        clickArrow();
        EXPECT_EQ(driver->titles, (std::vector<std::string>{"alpha", "2.5", "3"}));
        // False means the list is placed by the location below rather than lined up on an entry.
        EXPECT_FALSE(driver->positionedEntry);
        // The window's space is not flipped: the field's bottom edge is 200 - 30 - 22 up.
        EXPECT_EQ(driver->location, (CGPoint{20, 148})) << "the list hangs from the field's bottom left corner";
        EXPECT_EQ(driver->width, 150) << "at least as wide as the field";
        EXPECT_EQ(owner->log, row.log) << "no action of the box's own";
        EXPECT_EQ(box->stringValue(), row.text);
        EXPECT_EQ(box->indexOfSelectedItem(), row.selected);
        ASSERT_TRUE(box->currentEditor()) << "the click also made the box first responder";
        EXPECT_EQ(box->currentEditor()->string(), row.text) << "the field editor shows the choice";
        // Ends editing so the next row starts without a field editor.
        tester.window().makeFirstResponder(nullptr);
    }
}

TEST_F(ComboBoxList, theListOpensWithTheItemEqualToTheValueLit)
{
    struct Row {
        const char* name;
        std::function<void()> setValue;
        std::optional<std::size_t> lit;
    };
    // "3.0" is expected to light the item stored as the long 3, so the match goes by value and not
    // only by text.
    const Row rows[] = {
        {"chosen before", [this] { box->selectItemAtIndex(1); }, 1},
        {"the first item", [this] { box->setStringValue("alpha"); }, 0},
        {"typed as the item shows", [this] { box->setStringValue("3"); }, 2},
        {"the same number", [this] { box->setStringValue("3.0"); }, 2},
        {"a number set", [this] { box->setDoubleValue(2.5); }, 1},
        {"text of no item", [this] { box->setStringValue("beta"); }, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.setValue();
        clickArrow();
        std::optional<std::size_t> lit;
        for (std::size_t entry = 0; entry < driver->shown.size(); ++entry)
            if (driver->shown[entry].lit)
                lit = lit ? std::optional<std::size_t>(99) : entry;
        EXPECT_EQ(lit, row.lit);
        EXPECT_FALSE(driver->positionedEntry) << "the list still hangs under the field";
        tester.window().makeFirstResponder(nullptr);
    }
}

TEST_F(ComboBoxList, theDownArrowInTheFieldOpensTheListAndAChoiceIsSentOnce)
{
    struct Row {
        const char* name;
        NSEventModifierFlags modifiers;
        bool opens;
    };
    const Row rows[] = {
        {"Down", 0, true},
        {"Option-Down", NSEventModifierFlagOption, true},
        {"Shift-Down extends the selection", NSEventModifierFlagShift, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        box->setStringValue("alpha");
        // The click at x 10 lands on the text, not the arrow, so it starts editing without opening
        // the list.
        tester.click(*box, {10, 11});
        owner->log.clear();
        const int before = driver->menus;
        // Answer 2 picks "3" wherever the list does open.
        driver->answer = 2;
        tester.press(NSEventSpecialKey::downArrow, row.modifiers);
        EXPECT_EQ(driver->menus, before + (row.opens ? 1 : 0));
        EXPECT_EQ(box->stringValue(), row.opens ? "3" : "alpha");
        tester.press(NSEventSpecialKey::upArrow);
        EXPECT_EQ(driver->menus, before + (row.opens ? 1 : 0)) << "Up moves the insertion point";
        tester.window().makeFirstResponder(nullptr);
        const std::vector<std::string> told{NSComboBoxWillPopUpNotification, NSComboBoxSelectionDidChangeNotification,
                                            NSComboBoxWillDismissNotification};
        // The log is read only after editing ends, so an action sent at the end of the edit would
        // show up here as well.
        EXPECT_EQ(owner->log, row.opens ? told : std::vector<std::string>{}) << "the choice is told once, and the edit sends no action for it";
    }
}

TEST_F(ComboBoxList, aClickOnTheTextEditsItAndNothingOpensWithoutItemsOrWhileDisabled)
{
    // A click on the text opens nothing but does give the box a field editor.
    tester.click(*box, {10, 11});
    EXPECT_EQ(driver->menus, 0);
    EXPECT_TRUE(box->currentEditor());
    tester.window().makeFirstResponder(nullptr);

    // Each arrow click is blocked by a different cause: first the box is disabled, then it has no
    // items.
    box->setEnabled(false);
    clickArrow();
    box->setEnabled(true);
    box->removeAllItems();
    clickArrow();
    EXPECT_EQ(driver->menus, 0);
    EXPECT_TRUE(owner->log.empty());
}

} // namespace
} // namespace AppKit

/*
 * Checks a search field's layout and when it sends its action. The cell tests ask for the button
 * and text rects for given bounds. The window tests drive typing, Return, Tab, clicks, the cancel
 * button and Escape, and read which texts reach the target. The fixture puts the search field and
 * a plain text field in one content view and points the search field's "search:" action at an
 * Owner that logs each string it carries. Each window test starts editing by clicking inside the
 * text rect.
 */
#include "AppKit/NSSearchField.h"
#include "AppKit/testing/WindowTester.h"

#include "CoreGraphics/testing/FixedTextMetrics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGRect;

// Hears the field's action with the text it carries.
struct Owner : NSObject {
    // Only "search:" is logged; any other selector goes to NSObject's handling. The sender is
    // taken as an NSControl, and its string value at that moment is what gets logged.
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender) override
    {
        if (action != "search:")
            return NSObject::tryToPerform(action, sender);
        actions.push_back(std::static_pointer_cast<NSControl>(sender)->stringValue());
        return true;
    }
    std::vector<std::string> actions;
};

// Public, for the steps of the table's rows.
class SearchFieldActions : public testing::Test {
public:
    void SetUp() override
    {
        // Both views share one content view, so a click on other can take the keyboard away from
        // the search field.
        tester.content().addSubview(field);
        tester.content().addSubview(other);
        field->setTarget(owner);
        field->setAction("search:");
    }

    // In the 200-point-wide field, x is 200 - 8 = 192 and y 11 is the middle of its 22-point
    // height. That point lies inside the cancel button rect, 178 to 200, that the layout test
    // expects.
    void clickCancel() { tester.click(*field, {field->bounds().maxX() - 8, 11}); }

    // Declared first, so it is constructed before the window and views and destroyed after them.
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    WindowTester tester{{300, 100}};
    std::shared_ptr<NSSearchField> field = make<NSSearchField>(CGRect{{10, 10}, {200, 22}});
    std::shared_ptr<NSTextField> other = make<NSTextField>(CGRect{{10, 50}, {200, 22}});
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
};

TEST(SearchFieldCell, laysTheTextBetweenItsTwoButtons)
{
    const auto cell = makeTextCell<NSSearchFieldCell>();
    cell->setBezeled(true);
    const CGRect bounds{{0, 0}, {200, 22}};
    // The search button is a 22-point square at the left edge, and the cancel button sits at 200 -
    // 22 = 178. The text lies between them, 178 - 22 = 156 wide, inset 2 top and bottom, so 22 - 4
    // = 18 high.
    EXPECT_EQ(cell->searchButtonRectForBounds(bounds), (CGRect{{0, 0}, {22, 22}}));
    EXPECT_EQ(cell->cancelButtonRectForBounds(bounds), (CGRect{{178, 0}, {22, 22}}));
    EXPECT_EQ(cell->searchTextRectForBounds(bounds), (CGRect{{22, 2}, {156, 18}}));
    EXPECT_EQ(cell->drawingRectForBounds(bounds), cell->searchTextRectForBounds(bounds)) << "where the field editor goes";
    EXPECT_EQ(cell->cancelButtonRectForBounds({{0, 0}, {200, 16}}), (CGRect{{184, 0}, {16, 16}})) << "square in a low field";
    EXPECT_EQ(cell->cancelButtonRectForBounds({{0, 0}, {200, 30}}).size.width, 22) << "at most 22 wide";

    // With no button cells, the cancel rect is empty and the text takes the whole width less 2 on
    // each side: 200 - 4 = 196.
    cell->setCancelButtonCell(nullptr);
    cell->setSearchButtonCell(nullptr);
    EXPECT_EQ(cell->cancelButtonRectForBounds(bounds), CGRect{});
    EXPECT_EQ(cell->searchTextRectForBounds(bounds), (CGRect{{2, 2}, {196, 18}}));
}

TEST_F(SearchFieldActions, sendsItsActionAtEveryChangeOnReturnAndOnCancelOnly)
{
    struct Row {
        const char* name;
        std::function<void(SearchFieldActions&)> steps;
        std::vector<std::string> actions;
        std::string text;
    };
    // Every keystroke sends the text so far, and Return sends it once more. Tab and a click away
    // send nothing. Cancel or Escape sends the empty string, but only when there was text to
    // clear.
    const Row rows[] = {
        {"typing", [](SearchFieldActions& t) { t.tester.type("ab"); }, {"a", "ab"}, "ab"},
        {"deleting", [](SearchFieldActions& t) { t.tester.type("ab"); t.tester.press(NSEventSpecialKey::deleteBackward); },
         {"a", "ab", "a"}, "a"},
        {"return", [](SearchFieldActions& t) { t.tester.type("a"); t.tester.press("\r"); }, {"a", "a"}, "a"},
        {"tab away", [](SearchFieldActions& t) { t.tester.type("a"); t.tester.press(NSEventSpecialKey::tab); }, {"a"}, "a"},
        {"click away", [](SearchFieldActions& t) { t.tester.type("a"); t.tester.click(*t.other); }, {"a"}, "a"},
        {"cancel", [](SearchFieldActions& t) { t.tester.type("ab"); t.clickCancel(); }, {"a", "ab", ""}, ""},
        {"cancel when empty", [](SearchFieldActions& t) { t.clickCancel(); }, {}, ""},
        {"escape clears first", [](SearchFieldActions& t) { t.tester.type("ab"); t.tester.press("\x1b"); }, {"a", "ab", ""}, ""},
        {"escape when empty", [](SearchFieldActions& t) { t.tester.press("\x1b"); }, {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Resets each row. It ends any editing left by the last row, empties the field, and clicks
        // at x 40 inside the text rect to start editing again. It then clears the log so only the
        // row's steps count.
        tester.window().makeFirstResponder(nullptr);
        field->setStringValue({});
        tester.click(*field, {40, 11});
        owner->actions.clear();
        row.steps(*this);
        EXPECT_EQ(owner->actions, row.actions);
        EXPECT_EQ(field->stringValue(), row.text);
    }
}

TEST_F(SearchFieldActions, cancelClearsTheFieldEditorAndEditingGoesOn)
{
    tester.click(*field, {40, 11});
    tester.type("abc");
    clickCancel();
    // The field editor stays in place after cancel, so the next keystroke goes on editing and
    // sends "x".
    ASSERT_TRUE(field->currentEditor());
    EXPECT_EQ(field->currentEditor()->string(), "");
    tester.type("x");
    EXPECT_EQ(owner->actions.back(), "x");
    EXPECT_EQ(field->stringValue(), "x");
}

TEST_F(SearchFieldActions, escapeClearsTheTextThenAnEmptyFieldEndsEditing)
{
    tester.click(*field, {40, 11});
    tester.type("abc");
    tester.press("\x1b");
    ASSERT_TRUE(field->currentEditor()) << "the first Escape keeps editing";
    EXPECT_EQ(field->currentEditor()->string(), "");
    EXPECT_EQ(owner->actions.back(), "");
    tester.press("\x1b");
    EXPECT_FALSE(field->currentEditor()) << "the second ends it";
    // The log holds "a", "ab", "abc" and the "" from the first Escape.
    EXPECT_EQ(owner->actions.size(), 4u) << "without another action";

    // The plain field has no target; it shows that Escape there neither clears nor ends editing.
    other->setStringValue("keep");
    tester.click(*other);
    tester.type("s");
    tester.press("\x1b");
    EXPECT_TRUE(other->currentEditor()) << "a plain field keeps editing";
    EXPECT_EQ(other->stringValue(), "keep") << "and takes back what was typed";
}

} // namespace
} // namespace AppKit

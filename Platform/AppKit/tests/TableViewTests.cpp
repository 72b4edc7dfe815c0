/*
 * Checks a view-based table inside a scroll view. The tests cover which rows get views as it
 * scrolls and how those views are reused, finding rows by point and by view, and selection by
 * clicks, modifiers and arrow keys. They also cover redrawing on selection, reloading, and
 * keyboard scrolling with the header following. LabelRows is both data source and delegate; it
 * makes cell views through the table's reuse pool and counts those it had to create. The fixture
 * gives the table two columns and makes it the scroll view's document view.
 */
#include "AppKit/NSScrollView.h"
#include "AppKit/NSTableCellView.h"
#include "AppKit/NSTableView.h"
#include "AppKit/testing/WindowTester.h"

#include "Foundation/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using Foundation::IndexSet;

// Rows of labels, one text field per cell view, made through the table's reuse pool; counts the
// views it had to make and the actions it was sent.
struct LabelRows : NSObject, NSTableViewDataSource, NSTableViewDelegate {
    int numberOfRowsInTableView(NSTableView&) override { return rows; }
    std::shared_ptr<NSView> viewForTableColumn(NSTableView& tableView, NSTableColumn& column, int row) override
    {
        // Asks the table for a view given up by a row that left sight. Only when there is none is
        // a new one made and counted.
        auto view = std::dynamic_pointer_cast<NSTableCellView>(tableView.makeViewWithIdentifier("label"));
        if (!view) {
            ++made;
            view = std::make_shared<NSTableCellView>();
            // The identifier is what lets the table hand this view out again under "label".
            view->setIdentifier("label");
            auto field = make<NSTextField>(CGRect{{2, 4}, {90, 16}});
            field->setEditable(false);
            field->setSelectable(false);
            view->addSubview(field);
            view->setTextField(field);
        }
        // Runs for new and reused views alike, so a reused view never keeps its old row's text,
        // e.g. "value 7" for column 1, row 7.
        view->textField()->setStringValue(column.identifier() + " " + std::to_string(row));
        return view;
    }
    // Counts only "rowClicked:"; other selectors go to NSObject.
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender) override
    {
        if (action != "rowClicked:")
            return NSObject::tryToPerform(action, sender);
        ++actions;
        return true;
    }

    int rows = 100;
    int made = 0;
    int actions = 0;
};

// A table of two 100-point columns in a scroll view 200 by 268 points: a header 28 high, then 10
// rows of 24 in sight.
struct TableInScrollView : testing::Test {
    TableInScrollView()
    {
        table->addTableColumn(std::make_shared<NSTableColumn>("name"));
        table->addTableColumn(std::make_shared<NSTableColumn>("value"));
        table->setDelegate(rows);
        table->setDataSource(rows);
        scrollView->setDocumentView(table);
        tester.content().addSubview(scrollView);
    }

    // Lists the row of every view the table holds, sorted so the order the views were added in
    // does not matter.
    std::vector<int> rowsShown() const
    {
        std::vector<int> shown;
        for (const auto& view : table->subviews())
            shown.push_back(table->rowForView(*view));
        std::ranges::sort(shown);
        return shown;
    }
    // Dereferences the looked-up view, so callers pass only cells already in sight.
    NSView& cell(int column, int row) { return *table->viewAtColumn(column, row, false); }

    WindowTester tester{{300, 300}};
    std::shared_ptr<LabelRows> rows = std::make_shared<LabelRows>();
    std::shared_ptr<NSTableView> table = make<NSTableView>(CGRect{});
    std::shared_ptr<NSScrollView> scrollView = std::make_shared<NSScrollView>(CGRect{{0, 0}, {200, 268}});
};

TEST_F(TableInScrollView, showsOnlyTheRowsInSightAndReusesTheViewsOfThoseThatLeave)
{
    // 100 rows of 24 make 2400. The clip view below the 28-point header is 268 - 28 = 240 high.
    EXPECT_EQ(table->frame(), (CGRect{{0, 0}, {200, 2400}}));
    EXPECT_EQ(scrollView->contentView()->frame(), (CGRect{{0, 0}, {200, 240}}));
    EXPECT_EQ(rowsShown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // 10 rows by 2 columns.
    EXPECT_EQ(rows->made, 20);

    scrollView->contentView()->scrollToPoint({0, 1000});
    // At y 1000 the top edge falls in row 1000 / 24 = 41.7, so 41. The bottom edge, 1240 / 24 =
    // 51.7, falls in row 51, giving 11 rows.
    EXPECT_EQ(rowsShown(), (std::vector<int>{41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51}));
    EXPECT_EQ(rows->made, 22) << "the views of rows 0 to 9 show rows 41 to 50; row 51 needs two more";
    // Cell frames are within their row view, so column 1 starts at 100. Row 45 sits at 45 * 24 =
    // 1080.
    EXPECT_EQ(table->viewAtColumn(1, 45, false)->frame(), (CGRect{{100, 0}, {100, 24}}));
    EXPECT_EQ(table->rowViewAtRow(45, false)->frame(), (CGRect{{0, 1080}, {200, 24}}));
    EXPECT_EQ(table->viewAtColumn(0, 3, false), nullptr);

    scrollView->contentView()->scrollToPoint({0, 5000});
    // Clamped to 2400 - 240 = 2160.
    EXPECT_EQ(scrollView->contentView()->bounds().origin, (CGPoint{0, 2160})) << "kept within the document";
    EXPECT_EQ(rowsShown().back(), 99);
}

TEST_F(TableInScrollView, findsRowsByPointAndByTheViewsInThem)
{
    EXPECT_EQ(table->rowAtPoint({10, 0}), 0);
    // Row 1 covers y 24 up to 48, so 47.9 is still inside it.
    EXPECT_EQ(table->rowAtPoint({10, 47.9}), 1);
    EXPECT_EQ(table->rowAtPoint({10, 2400}), -1) << "below the last row";
    EXPECT_EQ(table->rowAtPoint({250, 10}), -1) << "right of the columns";
    const auto field = std::static_pointer_cast<NSTableCellView>(table->viewAtColumn(1, 7, false))->textField();
    EXPECT_EQ(field->stringValue(), "value 7");
    // rowForView climbs from the text field to its row. The table itself and an outside view have
    // no row.
    EXPECT_EQ(table->rowForView(*field), 7);
    EXPECT_EQ(table->rowForView(*table), -1);
    NSView outside;
    EXPECT_EQ(table->rowForView(outside), -1);
}

TEST_F(TableInScrollView, aClickSelectsTheRowUnderItEvenOnALabelAndSendsTheActionAsItEnds)
{
    table->setTarget(rows);
    table->setAction("rowClicked:");
    // The point is in the cell view's own coordinates.
    tester.click(cell(0, 2), {10, 12}); // on the label
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{2});
    EXPECT_EQ(table->clickedRow(), 2);
    EXPECT_EQ(rows->actions, 1);
    EXPECT_EQ(tester.window().firstResponder(), table) << "the table takes the keyboard";

    // Command is held, yet without multiple selection the click replaces the selection.
    tester.click(cell(1, 5), {10, 2}, NSEventModifierFlagCommand);
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{5}) << "one row at a time unless multiple selection is allowed";
}

// One click of the selection table: the row clicked, the modifiers held, and the selection
// expected after it.
struct SelectionStep {
    const char* what;
    int row;
    NSEventModifierFlags modifiers;
    IndexSet selected;
};

TEST_F(TableInScrollView, extendsAndTogglesTheSelectionWithShiftAndCommandOrControlClicks)
{
    table->setAllowsMultipleSelection(true);
    // Shift selects from the anchor to the row, replacing the earlier range. Command or Control
    // toggles one row and makes it the anchor. That is why the Shift click on 8 after Control on 2
    // gives 2 to 8 and drops 1.
    const std::vector<SelectionStep> steps{
        {"a plain click", 2, 0, {2}},
        {"Shift: from the anchor to the row", 5, NSEventModifierFlagShift, {2, 3, 4, 5}},
        {"Shift again: still from the anchor", 1, NSEventModifierFlagShift, {1, 2}},
        {"Command adds a row", 6, NSEventModifierFlagCommand, {1, 2, 6}},
        {"Control, as Linux keyboards press it, takes it away", 2, NSEventModifierFlagControl, {1, 6}},
        {"Shift from the toggled row", 8, NSEventModifierFlagShift, {2, 3, 4, 5, 6, 7, 8}},
        {"a plain click on a selected row", 4, 0, {4}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        tester.click(cell(0, step.row), step.modifiers);
        EXPECT_EQ(table->selectedRowIndexes(), step.selected);
    }
}

TEST_F(TableInScrollView, theArrowKeysMoveAndExtendTheSelectionAndScrollItIntoSight)
{
    table->setAllowsMultipleSelection(true);
    tester.click(cell(0, 8));
    tester.press(NSEventSpecialKey::downArrow);
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{9});
    // Row 9 ends at 240, the clip view's bottom edge.
    EXPECT_EQ(scrollView->contentView()->bounds().origin.y, 0) << "row 9 is still in sight";
    tester.press(NSEventSpecialKey::downArrow, NSEventModifierFlagShift);
    tester.press(NSEventSpecialKey::downArrow, NSEventModifierFlagShift);
    EXPECT_EQ(table->selectedRowIndexes(), (IndexSet{9, 10, 11}));
    // Row 11 ends at 12 * 24 = 288, so the clip view scrolls by 48.
    EXPECT_EQ(scrollView->contentView()->bounds().origin.y, 12 * 24 - 240) << "row 11 scrolled up to the bottom edge";
    tester.press(NSEventSpecialKey::upArrow, NSEventModifierFlagShift);
    // Shift+Up shrinks the range from its moving end rather than growing it upward.
    EXPECT_EQ(table->selectedRowIndexes(), (IndexSet{9, 10}));
    tester.press(NSEventSpecialKey::upArrow);
    // Plain Up moves from the last row the keys reached, 10, to 9.
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{9});

    table->selectRowIndexes({}, false);
    tester.press(NSEventSpecialKey::upArrow);
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{8}) << "from the row the keys last moved to";
}

TEST_F(TableInScrollView, theArrowKeysStopAtTheLastRow)
{
    // reloadData must follow so the table reads the new count.
    rows->rows = 3;
    table->reloadData();
    table->setAllowsMultipleSelection(true);
    tester.click(cell(0, 1));
    tester.press(NSEventSpecialKey::downArrow, NSEventModifierFlagShift);
    tester.press(NSEventSpecialKey::downArrow, NSEventModifierFlagShift);
    EXPECT_EQ(table->selectedRowIndexes(), (IndexSet{1, 2})) << "Shift+Down past the end adds no row";
    tester.press(NSEventSpecialKey::downArrow);
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{2});
    tester.press(NSEventSpecialKey::downArrow);
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{2}) << "Down on the last row keeps it";
}

TEST_F(TableInScrollView, rowViewsHearOfTheirSelectionAndTheirNeighboursAreRedrawn)
{
    tester.record();
    table->selectRowIndexes({4}, false);
    std::vector<int> redrawn;
    // Rows 0 to 9 are in sight, so each has a row view to ask.
    for (int row = 0; row < 10; ++row)
        if (table->rowViewAtRow(row, false)->needsDisplay())
            redrawn.push_back(row);
    // The newly selected row and its neighbours, 3 and 5, need display.
    EXPECT_EQ(redrawn, (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(table->rowViewAtRow(4, false)->isSelected());
    EXPECT_FALSE(table->rowViewAtRow(3, false)->isSelected());

    // At y 600, rows 25 to 35 are in sight. The views of rows 0 to 9 are handed out again when
    // scrolling back.
    scrollView->contentView()->scrollToPoint({0, 600});
    scrollView->contentView()->scrollToPoint({0, 0});
    EXPECT_TRUE(table->rowViewAtRow(4, false)->isSelected()) << "a row coming back into sight shows its selection";
    EXPECT_FALSE(table->rowViewAtRow(5, false)->isSelected()) << "a reused row view forgets its old row's";
}

TEST_F(TableInScrollView, reloadingReadsTheRowsAgainAndKeepsTheSelectionThatStillExists)
{
    table->setAllowsMultipleSelection(true);
    table->selectRowIndexes({1, 3}, false);
    rows->rows = 2;
    table->reloadData();
    // Row 3 no longer exists once the count drops to 2.
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{1});
    EXPECT_EQ(table->frame().size.height, 240) << "as high as its clip view";
    EXPECT_EQ(rowsShown(), (std::vector<int>{0, 1}));
    // y 100 lies below the two rows, which end at 48.
    tester.click(*table, {10, 100});
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{}) << "a click below the rows selects none";
}

TEST_F(TableInScrollView, theKeyboardScrollsByLineAndPageAndTheHeaderFollowsSideways)
{
    // Keys the table passes on reach the scroll view: Page Down, End and Home.
    struct PassingKeys : NSTableView {
        // Calls NSView's keyDown directly, bypassing NSTableView's, so the arrows also reach the
        // scroll view here.
        void keyDown(const NSEvent& event) override { NSView::keyDown(event); }
    };
    const auto passing = make<PassingKeys>(CGRect{});
    passing->addTableColumn(std::make_shared<NSTableColumn>("wide"));
    // The single 500-point column is wider than the 200-point clip view, so the view can scroll
    // sideways.
    passing->tableColumns()[0]->setWidth(500);
    passing->setDataSource(rows);
    scrollView->setDocumentView(passing);
    tester.window().makeFirstResponder(passing);
    const auto& clip = *scrollView->contentView();
    std::vector<CGRect> boundsPosted;
    // The observer captures locals by reference, so it is removed before the test returns.
    const auto token = Foundation::NotificationCenter::defaultCenter().addObserver(
        NSViewBoundsDidChangeNotification, &clip, [&](const Foundation::Notification&) { boundsPosted.push_back(clip.bounds()); });

    tester.press(NSEventSpecialKey::pageDown);
    EXPECT_EQ(clip.bounds().origin, (CGPoint{0, 230})) << "a page less 10 points";
    tester.press(NSEventSpecialKey::downArrow);
    // A line is 10 points: Down goes from 230 to 240, and Right from x 0 to 10.
    EXPECT_EQ(clip.bounds().origin, (CGPoint{0, 240}));
    tester.press(NSEventSpecialKey::end);
    // The bottom of the 2400-point document: 2400 - 240.
    EXPECT_EQ(clip.bounds().origin, (CGPoint{0, 2160}));
    tester.press(NSEventSpecialKey::rightArrow);
    tester.press(NSEventSpecialKey::home);
    // Home returns to the top but keeps the sideways offset.
    EXPECT_EQ(clip.bounds().origin, (CGPoint{10, 0}));
    // One notification for each of the five keys.
    EXPECT_EQ(boundsPosted.size(), 5u);
    Foundation::NotificationCenter::defaultCenter().removeObserver(*token);

    const auto header = passing->headerView();
    EXPECT_EQ(header->frame().size.width, 500);
    EXPECT_EQ(header->superview()->bounds().origin, (CGPoint{10, 0})) << "the header's clip view follows";
    // With the view scrolled 10 points right, the header's column starts 10 points left of the
    // scroll view's edge.
    EXPECT_EQ(header->convert(header->headerRectOfColumn(0), scrollView.get()).origin, (CGPoint{-10, 240}));
}

} // namespace
} // namespace AppKit

/*
 * Exercises the library's table classes. StyledTableView and KeyboardActionTableView are tested in
 * a scroll view fixture; StyledTableRowView, StyledTableCellView, StyledTableHeaderCell and
 * StyledTableColumn are also tested on their own. TableTest builds either table with two
 * StyledTableColumns fed by a LabelledRows. LabelledRows supplies 20 rows, reuses row views and
 * cell views by identifier, labels each cell with its row number and logs every action that
 * reaches it through tryToPerform. rowView and cellView pass false, so they only read views the
 * table already has and never make new ones.
 */
#include "TextFieldWindow.h"

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Styles/Styles.h"
#include "Lintel/Tables/KeyboardActionTableView.h"
#include "Lintel/Tables/StyledTableCellView.h"
#include "Lintel/Tables/StyledTableColumn.h"
#include "Lintel/Tables/StyledTableHeaderCell.h"
#include "Lintel/Tables/StyledTableRowLabel.h"
#include "Lintel/Tables/StyledTableRowView.h"
#include "Lintel/Tables/StyledTableView.h"

#include "AppKit/NSScrollView.h"

#include <gtest/gtest.h>

#include <vector>

namespace Lintel {
namespace {

using AppKit::NSEventSpecialKey;
using CoreGraphics::CGRect;
using Foundation::IndexSet;

// Rows of the library's row views and cell views, each cell view showing a row label.
struct LabelledRows : AppKit::NSObject, AppKit::NSTableViewDataSource, AppKit::NSTableViewDelegate {
    int numberOfRowsInTableView(AppKit::NSTableView&) override { return 20; }
    std::shared_ptr<AppKit::NSTableRowView> rowViewForRow(AppKit::NSTableView& tableView, int) override
    {
        // Takes a pooled row view when the table has one. Otherwise it makes a new one and tags it
        // with the reuse identifier, so later rows can take it from the pool.
        auto rowView = std::dynamic_pointer_cast<StyledTableRowView>(tableView.makeViewWithIdentifier(StyledTableRowView::reuseIdentifier()));
        if (!rowView) {
            rowView = std::make_shared<StyledTableRowView>();
            rowView->setIdentifier(StyledTableRowView::reuseIdentifier());
        }
        return rowView;
    }
    std::shared_ptr<AppKit::NSView> viewForTableColumn(AppKit::NSTableView& tableView, AppKit::NSTableColumn&, int row) override
    {
        // Only a newly made cell view gets a label. A reused one keeps the label it has, and only
        // its text is set again below.
        auto view = std::dynamic_pointer_cast<StyledTableCellView>(tableView.makeViewWithIdentifier("cell"));
        if (!view) {
            view = std::make_shared<StyledTableCellView>();
            view->setIdentifier("cell");
            auto label = AppKit::make<StyledTableRowLabel>(CGRect{{4, 4}, {80, 16}});
            label->setEditable(false);
            label->setSelectable(false);
            view->addSubview(label);
            view->setTextField(label);
        }
        view->textField()->setStringValue("row " + std::to_string(row));
        return view;
    }
    // Treats every action as handled and records its selector, so a test can count what the
    // keyboard action sent.
    bool tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        (void)sender;
        actions.push_back(action);
        return true;
    }

    std::vector<AppKit::Selector> actions;
};

// A table of the library's classes in a scroll view 200 by 148 points: a header, then 5 rows.
template <class Table>
class TableTest : public TextFieldWindow {
protected:
    TableTest()
    {
        table->addTableColumn(std::make_shared<StyledTableColumn>("name"));
        table->addTableColumn(std::make_shared<StyledTableColumn>("value"));
        table->setDelegate(rows);
        table->setDataSource(rows);
        scrollView->setDocumentView(table);
        tester.content().addSubview(scrollView);
    }

    StyledTableRowView& rowView(int row) { return static_cast<StyledTableRowView&>(*table->rowViewAtRow(row, false)); }
    StyledTableCellView& cellView(int column, int row) { return static_cast<StyledTableCellView&>(*table->viewAtColumn(column, row, false)); }

    std::shared_ptr<LabelledRows> rows = std::make_shared<LabelledRows>();
    std::shared_ptr<Table> table = AppKit::make<Table>(CGRect{});
    std::shared_ptr<AppKit::NSScrollView> scrollView = std::make_shared<AppKit::NSScrollView>(CGRect{{10, 10}, {200, 148}});
};

using StyledTableViewTest = TableTest<StyledTableView>;

TEST_F(StyledTableViewTest, aSelectedRowHandsItsStateDownToTheCellViewsAndTheirLabels)
{
    // Clicking row 2 selects it. The checks that follow follow that state down from the row view
    // to a second cell and to the label.
    tester.click(cellView(0, 2));
    const auto& label = static_cast<StyledTableRowLabel&>(*cellView(0, 2).textField());
    EXPECT_TRUE(rowView(2).isSelected());
    EXPECT_TRUE(cellView(1, 2).isSelected());
    EXPECT_TRUE(label.isSelected());
    EXPECT_EQ(label.textColor()->cgColor(), Styles::TableRow::selectedTextColor()->cgColor()) << "Grey 100%";

    // Selecting row 3 instead must take the selection off row 2's label and restore its plain
    // colour.
    tester.click(cellView(0, 3));
    EXPECT_FALSE(label.isSelected());
    EXPECT_EQ(label.textColor()->cgColor(), Styles::TableRow::textColor()->cgColor()) << "Grey 70%";

    // A cell view added to a selected row comes up selected.
    const auto late = std::make_shared<StyledTableCellView>();
    rowView(3).addSubview(late);
    EXPECT_TRUE(late->isSelected());
}

TEST_F(StyledTableViewTest, keysGoToTheSuperviewUnlessKeyboardNavigationIsAllowed)
{
    // The click selects row 1. While keyboard navigation is off, the down arrow must leave that
    // selection where it is.
    tester.click(cellView(0, 1));
    tester.press(NSEventSpecialKey::downArrow);
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{1});
    EXPECT_EQ(scrollView->contentView()->bounds().origin.y, 10) << "the scroll view took the key";

    table->setAllowKeyboardNavigation(true);
    tester.press(NSEventSpecialKey::downArrow);
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{2});
}

TEST_F(StyledTableViewTest, aClickInAWindowThatIsNotKeyMakesItKeyAndSelectsTheRow)
{
    // Another window takes key status, so the click below arrives in a window that is not key.
    const auto other = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {100, 100}}, AppKit::NSWindowStyleMask::titled);
    other->makeKey();
    tester.click(cellView(1, 4));
    EXPECT_TRUE(tester.window().isKeyWindow());
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{4});
}

TEST_F(StyledTableViewTest, itsScrollViewTakesItsBackgroundOnTheFirstMoveIntoIt)
{
    const auto darker = Styles::TableView::backgroundColor()->cgColor();
    EXPECT_EQ(table->backgroundColor()->cgColor(), darker);
    EXPECT_TRUE(scrollView->drawsBackground());
    EXPECT_EQ(scrollView->backgroundColor()->cgColor(), darker);
}

TEST_F(StyledTableViewTest, controlStateCountsHighlightedWhetherEnabledOrNot)
{
    EXPECT_EQ(table->controlState().rawValue, 1);
    table->setHighlighted(true);
    table->setEnabled(false);
    EXPECT_EQ(table->controlState().rawValue, 11);
}

TEST_F(StyledTableViewTest, allColumnIndexesNamesEveryColumnAndNoMore)
{
    EXPECT_EQ(table->allColumnIndexes(), (IndexSet{0, 1}));
    // A table with no columns gives an empty set.
    const auto empty = AppKit::make<StyledTableView>(CGRect{});
    EXPECT_EQ(empty->allColumnIndexes(), IndexSet{});
}

TEST_F(StyledTableViewTest, styleHeadersReplacesTheShownColumnsCellsKeepingTitleAndImage)
{
    const auto& columns = table->tableColumns();
    columns[0]->setTitle("Name");
    auto& imageColumn = static_cast<StyledTableColumn&>(*columns[0]);
    const auto star = AppKit::NSImage::named(ImageResources::organiserIconStar());
    imageColumn.setImage(star);
    // The hidden column is added after the others. styleHeaders must pass over it and leave its
    // cell unchanged.
    const auto hidden = std::make_shared<StyledTableColumn>("hidden");
    hidden->setHidden(true);
    table->addTableColumn(hidden);
    const auto hiddenCell = hidden->headerCell();
    const auto text = AppKit::NSColor::white();
    const auto tint = std::make_shared<AppKit::NSColor>(0.2, 0.3, 0.4, 1);
    const auto font = AppKit::NSFont::systemFont(11);

    table->styleHeaders(text, tint, font);
    EXPECT_EQ(hidden->headerCell(), hiddenCell) << "a hidden column keeps its cell";
    const auto styled = std::dynamic_pointer_cast<StyledTableHeaderCell>(columns[0]->headerCell());
    ASSERT_NE(styled, nullptr);
    EXPECT_EQ(styled->stringValue(), "Name");
    EXPECT_EQ(styled->image(), star);
    EXPECT_EQ(styled->tintColor(), tint);
    EXPECT_EQ(styled->textColor(), text);
    EXPECT_EQ(styled->backgroundStyle(), AppKit::NSBackgroundStyle::raised);
    EXPECT_EQ(styled->attributedStringValue().attributes.font, font);
    EXPECT_EQ(styled->attributedStringValue().attributes.foregroundColor, text);
    // Column 1, which has no title or image, gets a styled cell as well.
    EXPECT_NE(std::dynamic_pointer_cast<StyledTableHeaderCell>(columns[1]->headerCell()), nullptr);
}

using KeyboardActionTableViewTest = TableTest<KeyboardActionTableView>;

TEST_F(KeyboardActionTableViewTest, releasingReturnOrEnterSendsTheKeyboardActionOnce)
{
    // The rows object is the target, so each action sent by a key release lands in actions.
    table->setTarget(rows);
    table->setKeyboardAction("openRow:");
    tester.click(cellView(0, 1));
    // Clears anything the selecting click sent, so the cases start from nothing.
    rows->actions.clear();
    struct Release {
        std::string characters;
        AppKit::NSEventModifierFlags modifiers;
        std::size_t actions;
    };
    // Return, enter and shift-return each send the action once. Tab, escape and a plain letter
    // send nothing.
    const std::vector<Release> releases{
        {AppKit::NSEvent::characters(NSEventSpecialKey::carriageReturn), 0, 1},
        {AppKit::NSEvent::characters(NSEventSpecialKey::enter), 0, 1},
        {AppKit::NSEvent::characters(NSEventSpecialKey::carriageReturn), AppKit::NSEventModifierFlagShift, 1},
        {AppKit::NSEvent::characters(NSEventSpecialKey::tab), 0, 0},
        {"\x1b", 0, 0},
        {"a", 0, 0},
    };
    for (const auto& release : releases) {
        SCOPED_TRACE(release.characters);
        rows->actions.clear();
        // Key down and key up are sent as separate events, so the action can be checked after each
        // one on its own.
        tester.window().sendEvent(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, release.modifiers, 1, release.characters, false));
        EXPECT_TRUE(rows->actions.empty()) << "nothing while the key is down";
        tester.window().sendEvent(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyUp, release.modifiers, 1, release.characters, false));
        EXPECT_EQ(rows->actions, std::vector<AppKit::Selector>(release.actions, "openRow:"));
    }
}

TEST(StyledTableRowView, roundsTheSelectionOnlyWhereTheNeighbourRowIsNotSelected)
{
    struct Case {
        bool above;
        bool below;
        CornerRadii radii;
    };
    // The radii run top-left, top-right, bottom-right, bottom-left. A selected row above squares
    // the top corners and a selected row below squares the bottom ones, so neighbouring selected
    // rows meet with square corners.
    for (const auto& [above, below, radii] : std::vector<Case>{{false, false, {3, 3, 3, 3}},
                                                              {false, true, {3, 3, 0, 0}},
                                                              {true, false, {0, 0, 3, 3}},
                                                              {true, true, {0, 0, 0, 0}}}) {
        const CornerRadii shape = selectionCornerRadii(above, below, 3);
        EXPECT_EQ(std::vector({shape.topLeft, shape.topRight, shape.bottomRight, shape.bottomLeft}),
                  std::vector({radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft}))
            << above << below;
    }
}

TEST_F(StyledTableViewTest, aRowViewOutsideATableOrWithoutAHighlightStyleDrawsTheBaseSelection)
{
    auto loose = std::make_shared<StyledTableRowView>();
    loose->setFrame({{0, 100}, {200, 24}});
    loose->setSelected(true);
    tester.content().addSubview(loose);
    const auto blue = AppKit::NSColor::selectedContentBackgroundColor()->cgColor();
    // Records a fresh drawing and counts the fills made in exactly the given colour.
    const auto filledWith = [&](const CoreGraphics::CGColor& color) {
        int fills = 0;
        const auto drawn = tester.record();
        for (const auto* call : calls(drawn, CoreGraphics::CGRecordedCall::Kind::fill))
            fills += call->color == color;
        return fills;
    };
    // A selected row view with no table draws the base selection: a single fill in the system
    // colour.
    EXPECT_EQ(filledWith(blue), 1) << "outside a table";

    loose->removeFromSuperview();
    // Row 1 is selected, but with the highlight style set to none, neither the system colour nor
    // the library's selected-row colour may be filled.
    table->selectRowIndexes({1}, false);
    table->setSelectionHighlightStyle(AppKit::NSTableViewSelectionHighlightStyle::none);
    EXPECT_EQ(filledWith(blue), 0) << "a table with no highlight style shows no selection";
    EXPECT_EQ(filledWith(Styles::TableView::selectedRowBackgroundColor()->cgColor()), 0);
}

TEST(StyledTableCellView, recoloursItsTextWhenSelectedAndEmptiesItForANewValue)
{
    useBuiltApplicationAsMainBundle();
    const auto cell = std::make_shared<StyledTableCellView>();
    const auto label = AppKit::make<StyledTableRowLabel>(CGRect{{6, 0}, {50, 16}});
    cell->addSubview(label);
    cell->setTextField(label);
    label->setStringValue("Gain");
    cell->setSelected(true);
    EXPECT_EQ(label->textColor()->cgColor(), Styles::TableRow::selectedTextColor()->cgColor());
    EXPECT_TRUE(label->isSelected());
    cell->setObjectValue(3);
    EXPECT_EQ(label->stringValue(), "") << "a new value empties the text";
    EXPECT_TRUE(cell->isSelected()) << "and keeps the selection";
    label->setStringValue("Gain");
    // The cell's width is the label's x of 6 plus the label's own width.
    EXPECT_EQ(cell->intrinsicContentSize().width, 6 + label->intrinsicContentSize().width);
    EXPECT_EQ(cell->disclosureButton(), nullptr);
}

TEST(StyledTableHeaderCell, aCopySharesItsTintAndKeepsItWhenTheSourceGoes)
{
    auto source = StyledTableHeaderCell::make("Name", nullptr);
    const auto tint = std::make_shared<AppKit::NSColor>(0.5, 0.2, 0.1, 1);
    source->setTintColor(tint);
    // The copy is taken before the source is released, and it must still hold the same tint
    // afterwards.
    const auto copy = std::dynamic_pointer_cast<StyledTableHeaderCell>(source->copy());
    ASSERT_NE(copy, nullptr);
    source.reset();
    EXPECT_EQ(copy->tintColor(), tint);
    EXPECT_EQ(copy->stringValue(), "Name");
}

TEST(StyledTableColumn, givesItsHeaderCellItsImageAtEveryReadAndWrite)
{
    useBuiltApplicationAsMainBundle();
    StyledTableColumn column("name");
    const auto star = AppKit::NSImage::named(ImageResources::organiserIconStar());
    column.setImage(star);
    // The image is cleared through the cell, yet reading the column's header cell puts the star
    // back.
    column.headerCell()->setImage(nullptr);
    EXPECT_EQ(column.headerCell()->image(), star);
    auto replacement = AppKit::makeTextCell<AppKit::NSTableHeaderCell>("Other");
    // A header cell set on the column receives the column's image as it is set.
    column.setHeaderCell(replacement);
    EXPECT_EQ(replacement->image(), star);
    // Clearing the column's image clears the cell's image too, so the next read does not bring the
    // star back.
    column.setImage(nullptr);
    EXPECT_EQ(column.headerCell()->image(), nullptr);
}

} // namespace
} // namespace Lintel

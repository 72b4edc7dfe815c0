/*
 * Drives an outline view over a small fixed tree through a window tester and checks what it shows
 * and does: clicks on disclosure buttons and rows, arrow, page and end keys, and wheel turns,
 * against the rows listed, their levels and indents, the selection and the clip view's bounds.
 * Tree is both data source and delegate, answering every question from its roots. The fixture
 * wires it to a one-column outline inside a scroll view in the window's content, so each test
 * starts with only the three top-level items showing.
 */
#include "AppKit/NSButton.h"
#include "AppKit/NSOutlineView.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSTableCellView.h"
#include "AppKit/NSTableColumn.h"
#include "AppKit/testing/WindowTester.h"

#include "Foundation/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGRect;

// A tree of named nodes: three at the top, the first with two children, the first of those with
// one of its own.
struct Node {
    std::string name;
    std::vector<std::shared_ptr<Node>> children;
};

// Children default to none, so a call with a name alone makes a leaf.
std::shared_ptr<Node> node(std::string name, std::vector<std::shared_ptr<Node>> children = {})
{
    return std::make_shared<Node>(Node{std::move(name), std::move(children)});
}

// Every callback goes through of(), which turns the item asked about into the vector of its
// children.
struct Tree : NSObject, NSOutlineViewDataSource, NSTableViewDelegate {
    int numberOfChildrenOfItem(const NSOutlineViewItem& item) override { return static_cast<int>(of(item).size()); }
    // at() throws std::out_of_range for an index past the children instead of reading beyond them.
    NSOutlineViewItem child(int index, const NSOutlineViewItem& item) override { return of(item).at(static_cast<std::size_t>(index)); }
    // Only items with children expand, so a1x, a2, b and c1 are leaves, and a leaf row gets no
    // disclosure button.
    bool isItemExpandable(const NSOutlineViewItem& item) override { return !of(item).empty(); }
    std::shared_ptr<NSView> viewForTableColumn(NSTableView& tableView, NSTableColumn&, int row) override
    {
        auto view = std::make_shared<NSTableCellView>();
        view->setIdentifier("name");
        // The row is mapped back to its item through the outline. The cast of tableView holds only
        // because this delegate is set on an outline, and the item is a Node because child() hands
        // out nothing else.
        view->setObjectValue(std::static_pointer_cast<Node>(static_cast<NSOutlineView&>(tableView).item(row))->name);
        return view;
    }

    const std::vector<std::shared_ptr<Node>>& of(const NSOutlineViewItem& item) const
    {
        // A null item stands for the top level. The static_cast relies on every other item being a
        // Node from these vectors.
        return item ? static_cast<const Node*>(item.get())->children : roots;
    }

    std::vector<std::shared_ptr<Node>> roots{node("a", {node("a1", {node("a1x")}), node("a2")}), node("b"), node("c", {node("c1")})};
};

// An outline of one 200-point column in a scroll view, driven through its window.
struct OutlineInScrollView : testing::Test {
    OutlineInScrollView()
    {
        // The column's identifier matches the "name" identifier given to each cell view.
        outline->addTableColumn(std::make_shared<NSTableColumn>("name"));
        outline->setDelegate(tree);
        outline->setDataSource(tree);
        scrollView->setDocumentView(outline);
        tester.content().addSubview(scrollView);
    }

    // Lists only the rows now shown, in display order, with an expanded item's children right
    // after it.
    std::vector<std::string> names() const
    {
        std::vector<std::string> shown;
        for (int row = 0; row < outline->numberOfRows(); ++row)
            shown.push_back(std::static_pointer_cast<Node>(outline->item(row))->name);
        return shown;
    }
    // Returns the subview marked with the disclosure button key, or null for a row without one.
    // The row must have a row view, since it is dereferenced unchecked.
    NSButton* disclosure(int row)
    {
        for (const auto& view : outline->rowViewAtRow(row, false)->subviews())
            if (view->identifier() == NSOutlineViewDisclosureButtonKey)
                return static_cast<NSButton*>(view.get());
        return nullptr;
    }

    WindowTester tester{{300, 300}};
    std::shared_ptr<Tree> tree = std::make_shared<Tree>();
    std::shared_ptr<NSOutlineView> outline = make<NSOutlineView>(CGRect{});
    // 268 points is the 28-point header plus ten 24-point rows, so all six rows of the fully
    // expanded tree fit without scrolling until a test shrinks the frame.
    std::shared_ptr<NSScrollView> scrollView = std::make_shared<NSScrollView>(CGRect{{0, 0}, {200, 268}});
};

TEST_F(OutlineInScrollView, theDisclosureButtonsExpandAndCollapseTheirItemsAndTheLevelsAreIndented)
{
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_NE(disclosure(0), nullptr);
    EXPECT_EQ(disclosure(1), nullptr) << "a leaf has none";
    EXPECT_EQ(disclosure(0)->state(), NSControlStateValueOff);

    tester.click(*disclosure(0));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "a1", "a2", "b", "c"}));
    EXPECT_EQ(disclosure(0)->state(), NSControlStateValueOn);
    EXPECT_TRUE(outline->selectedRowIndexes().isEmpty()) << "the button takes the click, not the row";
    tester.click(*disclosure(1));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "a1", "a1x", "a2", "b", "c"}));
    // Rows a, a1, a1x and a2 sit at levels 0, 1, 2 and 1. Each cell starts disclosureWidth in,
    // plus 16 points a level, so a1x's cell is at disclosureWidth + 32.
    for (const auto& [row, level] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 1}}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(outline->levelForRow(row), level);
        EXPECT_EQ(outline->viewAtColumn(0, row, false)->frame().origin.x, NSOutlineView::disclosureWidth + 16 * level);
    }
    // Buttons indent by the same 16 points a level, each cell lying disclosureWidth to the right
    // of its button.
    EXPECT_EQ(disclosure(1)->frame().origin.x, 16) << "one level in";

    tester.click(*disclosure(0));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
    tester.click(*disclosure(0));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "a1", "a1x", "a2", "b", "c"})) << "a1 kept its state";
}

TEST_F(OutlineInScrollView, clicksSelectRowsAndTheArrowsMoveExpandCollapseAndClimb)
{
    tester.click(*outline->viewAtColumn(0, 2, false));
    EXPECT_EQ(outline->selectedRow(), 2);
    // Right arrow expands the selected item c, which adds c1 as row 3.
    tester.press(NSEventSpecialKey::rightArrow);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c", "c1"}));
    tester.press(NSEventSpecialKey::downArrow);
    EXPECT_EQ(outline->selectedRow(), 3);
    tester.press(NSEventSpecialKey::leftArrow);
    EXPECT_EQ(outline->selectedRow(), 2) << "a child that is not expanded goes up to its parent";
    tester.press(NSEventSpecialKey::leftArrow);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(outline->selectedRow(), 2);
    // Up selects b, and the Right arrow that follows has nothing to expand.
    tester.press(NSEventSpecialKey::upArrow);
    tester.press(NSEventSpecialKey::rightArrow);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"})) << "a leaf does not expand";
    EXPECT_EQ(outline->selectedRow(), 1);
}

TEST_F(OutlineInScrollView, theSelectionStaysWithItsItemAsRowsAboveExpandAndCollapse)
{
    tester.click(*outline->viewAtColumn(0, 1, false));
    ASSERT_EQ(outline->selectedRow(), 1);
    // a1 was never expanded here, so only a1 and a2 come in above b.
    tester.click(*disclosure(0));
    EXPECT_EQ(outline->selectedRow(), 3) << "b moved down past a's children";
    tester.click(*disclosure(0));
    EXPECT_EQ(outline->selectedRow(), 1);
}

TEST_F(OutlineInScrollView, aSelectionHiddenByACollapseMovesToTheCollapsedItemAndStaysWhenItExpands)
{
    tester.click(*disclosure(0));
    tester.click(*disclosure(1));
    ASSERT_EQ(names(), (std::vector<std::string>{"a", "a1", "a1x", "a2", "b", "c"}));
    tester.click(*outline->viewAtColumn(0, 2, false));
    ASSERT_EQ(outline->selectedRow(), 2);
    tester.click(*disclosure(0));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(outline->selectedRowIndexes(), Foundation::IndexSet({0})) << "a1x, two levels down, hands it to a";
    tester.click(*disclosure(0));
    EXPECT_EQ(outline->selectedRowIndexes(), Foundation::IndexSet({0})) << "expanding again leaves it on a";

    // Of two rows, the one the collapse hides goes to its parent, the other stays.
    outline->setAllowsMultipleSelection(true);
    // In a, a1, a1x, a2, b, c these rows are a1x and c. Collapsing a1 hides a1x, and c moves up
    // from 5 to 4.
    outline->selectRowIndexes({2, 5}, false);
    tester.click(*disclosure(1));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "a1", "a2", "b", "c"}));
    EXPECT_EQ(outline->selectedRowIndexes(), Foundation::IndexSet({1, 4})) << "a1 for a1x, and c";
    // Rows 0 and 2 are a and a2. The collapse hides a2, and its selection falls onto a, so the set
    // holds one index.
    outline->selectRowIndexes({0, 2}, false);
    tester.click(*disclosure(0));
    EXPECT_EQ(outline->selectedRowIndexes(), Foundation::IndexSet({0})) << "a2 joins a, which was selected already";
}

TEST_F(OutlineInScrollView, theWheelOverTheRowsScrollsByLinesOrPointsWithinTheDocumentAndPostsEachMove)
{
    outline->expandItem(tree->roots[0]);
    outline->expandItem(tree->roots[0]->children[0]);
    // The 250-point column in a 200-point view leaves 50 points to scroll sideways.
    outline->tableColumns()[0]->setWidth(250); // 50 points to scroll sideways
    scrollView->setFrame({{0, 0}, {200, 48 + 28}}); // two rows under the header
    const NSClipView& clip = *scrollView->contentView();
    int boundsPosted = 0;
    const auto token = Foundation::NotificationCenter::defaultCenter().addObserver(
        NSViewBoundsDidChangeNotification, &clip, [&](const Foundation::Notification&) { ++boundsPosted; });

    struct Turn {
        const char* name;
        CoreGraphics::CGFloat deltaX, deltaY;
        bool precise;
        CoreGraphics::CGPoint shownFrom;
    };
    // A line is 10 points: one line down goes from 0 to 10, 25 precise points from 10 to 35, two
    // lines up from 35 to 15. A negative delta moves down or right. Far turns stop at the ends: y
    // at 96, the six rows' 144 points less the 48 shown, and x at 50.
    const Turn turns[] = {
        {"a line down", 0, -1, false, {0, 10}},
        {"25 points down", 0, -25, true, {0, 35}},
        {"two lines up", 0, 2, false, {0, 15}},
        {"far down stops at the last row", 0, -20, false, {0, 6 * 24 - 48}},
        {"far up stops at the first", 0, 50, false, {0, 0}},
        {"a line to the right", -1, 0, false, {10, 0}},
        {"far right stops at the last column's end", -20, 0, false, {50, 0}},
        {"15 points to the left", 15, 0, true, {35, 0}},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.name);
        // Each turn lands at the middle of the visible area, over the rows rather than the
        // scroller.
        tester.scrollWheel(*outline, {clip.bounds().midX(), clip.bounds().midY()}, turn.deltaX, turn.deltaY, turn.precise);
        EXPECT_EQ(clip.bounds().origin, turn.shownFrom);
    }
    // Every one of the eight turns moves the origin, clamped ones included, so each posts exactly
    // once.
    EXPECT_EQ(boundsPosted, 8);
    // The observer's block holds a reference to the local counter, so it is removed before the
    // counter goes out of scope.
    Foundation::NotificationCenter::defaultCenter().removeObserver(*token);
}

TEST_F(OutlineInScrollView, pageAndEndKeysTheOutlineLeavesScrollItsScrollView)
{
    outline->expandItem(tree->roots[0]);
    outline->expandItem(tree->roots[0]->children[0]);
    scrollView->setFrame({{0, 0}, {200, 48 + 28}});
    // No row is clicked here, so the outline is made first responder for the keys to reach it.
    tester.window().makeFirstResponder(outline);
    const NSClipView& clip = *scrollView->contentView();
    tester.press(NSEventSpecialKey::pageDown);
    // The visible height is 48 points, so a page less 10 is 38. End goes to 96, the document's 144
    // points less the 48 shown.
    EXPECT_EQ(clip.bounds().origin.y, 48 - 10) << "a page less 10 points";
    tester.press(NSEventSpecialKey::end);
    EXPECT_EQ(clip.bounds().origin.y, 6 * 24 - 48);
    tester.press(NSEventSpecialKey::home);
    EXPECT_EQ(clip.bounds().origin.y, 0);
    EXPECT_TRUE(outline->selectedRowIndexes().isEmpty()) << "the keys leave the selection alone";
}

} // namespace
} // namespace AppKit

/*
 * Checks the outline-view helpers that list rows, read items for the selection and the clicked
 * row, change the selection by item, and find parents, collapse state and index paths. TreeSource
 * serves a tree of Node values, treating a null item as the root, and the fixture shows it in an
 * outline view with only alpha expanded, so deep has no row. Each test reads or changes that one
 * view and compares the items it gets with the fixture's own node pointers.
 */
#include "Lintel/Extensions/OutlineViewItems.h"

#include <gtest/gtest.h>

#include <string>

namespace Lintel {
namespace {

using AppKit::NSOutlineViewDataSource;
using Foundation::IndexPath;
using Foundation::IndexSet;

struct Node {
    std::string name;
    std::vector<std::shared_ptr<Node>> children;
};

std::shared_ptr<Node> node(std::string name, std::vector<std::shared_ptr<Node>> children = {})
{
    return std::make_shared<Node>(Node{std::move(name), std::move(children)});
}

class TreeSource final : public NSOutlineViewDataSource {
public:
    explicit TreeSource(std::shared_ptr<Node> root)
        : root(std::move(root))
    {}

    int numberOfChildrenOfItem(const NSOutlineViewItem& item) override
    {
        return static_cast<int>(of(item).children.size());
    }
    NSOutlineViewItem child(int index, const NSOutlineViewItem& item) override
    {
        // The returned item shares ownership of the child node, which is why the items compare
        // equal to the fixture's node pointers.
        return of(item).children[static_cast<std::size_t>(index)];
    }
    bool isItemExpandable(const NSOutlineViewItem& item) override { return !of(item).children.empty(); }

private:
    // A null item asks about the root; any other item is taken to point at a Node, as every item
    // this source hands out does.
    const Node& of(const NSOutlineViewItem& item) const { return item ? *static_cast<Node*>(item.get()) : *root; }

    std::shared_ptr<Node> root;
};

// Rows: alpha, alpha/first, alpha/second, beta, gamma; alpha/second/deep stays collapsed away.
class OutlineViewItems : public testing::Test {
protected:
    void SetUp() override
    {
        outlineView.setDataSource(source);
        // Expanding alpha shows its two children as rows 1 and 2; second stays collapsed, so deep
        // is hidden.
        outlineView.expandItem(alpha);
    }

    std::vector<NSOutlineViewItem> items(std::initializer_list<std::shared_ptr<Node>> nodes)
    {
        return {nodes.begin(), nodes.end()};
    }

    // Children are declared before their parents and all nodes before source, since members
    // initialize in declaration order and each parent copies its children's pointers.
    std::shared_ptr<Node> deep = node("deep");
    std::shared_ptr<Node> first = node("first");
    std::shared_ptr<Node> second = node("second", {deep});
    std::shared_ptr<Node> alpha = node("alpha", {first, second});
    std::shared_ptr<Node> beta = node("beta");
    std::shared_ptr<Node> gamma = node("gamma");
    std::shared_ptr<TreeSource> source = std::make_shared<TreeSource>(node("root", {alpha, beta, gamma}));
    NSOutlineView outlineView;
};

TEST_F(OutlineViewItems, listTheShownRowsAndTheirItemsInRowOrder)
{
    EXPECT_EQ(allRowIndexes(outlineView), (IndexSet{0, 1, 2, 3, 4}));
    EXPECT_EQ(allItems(outlineView), items({alpha, first, second, beta, gamma}));
    // A view with no data source has no rows.
    EXPECT_EQ(allRowIndexes(NSOutlineView()), IndexSet{});
}

TEST_F(OutlineViewItems, targetItemsFollowTheClickAndTheSelection)
{
    struct Case {
        const char* name;
        IndexSet selected;
        int clickedRow;
        std::vector<std::shared_ptr<Node>> expected;
    };
    // In the first case the clicked row 4 is unselected, so only gamma counts; in the second the
    // clicked row 3 is selected, so both selected rows count; with a clicked row of -1 the result
    // is empty even while rows 1 and 3 stay selected.
    const Case cases[] = {
        {"unselected row clicked while two others are selected", {0, 3}, 4, {gamma}},
        {"one of two selected rows clicked", {1, 3}, 3, {first, beta}},
        {"click below the last row", {1, 3}, -1, {}},
        {"nothing clicked, nothing selected", {}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets both the selection and the clicked row, so nothing carries over from the
        // case before.
        outlineView.selectRowIndexes(c.selected, false);
        outlineView.setClickedRow(c.clickedRow);
        EXPECT_EQ(targetItems(outlineView), std::vector<NSOutlineViewItem>(c.expected.begin(), c.expected.end()));
    }
}

TEST_F(OutlineViewItems, selectedItemIsSetOnlyForASingleSelectedRow)
{
    EXPECT_EQ(selectedItem(outlineView), nullptr);
    outlineView.selectRowIndexes({3}, false);
    EXPECT_EQ(selectedItem(outlineView), beta);
    outlineView.selectRowIndexes({3, 4}, false);
    // Two selected rows give no single item, while selectedItems still lists both in row order.
    EXPECT_EQ(selectedItem(outlineView), nullptr);
    EXPECT_EQ(selectedItems(outlineView), items({beta, gamma}));
}

TEST_F(OutlineViewItems, clickedItemIsTheItemOfTheClickedRow)
{
    EXPECT_EQ(clickedItem(outlineView), nullptr);
    outlineView.setClickedRow(2);
    EXPECT_EQ(clickedItem(outlineView), second);
}

TEST_F(OutlineViewItems, selectingItemsReplacesTheSelectionAndDropsHiddenItems)
{
    outlineView.selectRowIndexes({0}, false);
    // Row 0 is dropped, deep is skipped because it has no row, and first and gamma land on rows 1
    // and 4.
    selectItems(outlineView, items({gamma, deep, first}));
    EXPECT_EQ(outlineView.selectedRowIndexes(), (IndexSet{1, 4}));
    EXPECT_EQ(selectedItems(outlineView), items({first, gamma}));

    // An item without a row leaves the selection empty rather than keeping beta or any older
    // selection.
    setSelectedItems(outlineView, items({deep}));
    EXPECT_TRUE(outlineView.selectedRowIndexes().isEmpty());
    setSelectedItems(outlineView, items({beta}));
    setSelectedItems(outlineView, {});
    EXPECT_TRUE(outlineView.selectedRowIndexes().isEmpty());
}

TEST_F(OutlineViewItems, parentsAndCollapsedState)
{
    EXPECT_EQ(parent(outlineView, second), alpha);
    EXPECT_EQ(parent(outlineView, alpha), nullptr);
    EXPECT_FALSE(isItemCollapsed(outlineView, alpha));
    EXPECT_TRUE(isItemCollapsed(outlineView, second));
    // The null item, which stands for the root, counts as not collapsed.
    EXPECT_FALSE(isItemCollapsed(outlineView, nullptr));
}

TEST_F(OutlineViewItems, indexPathReadsFromTheTopLevelDownToTheItem)
{
    EXPECT_EQ(indexPath(outlineView, second), (IndexPath{0, 1}));
    EXPECT_EQ(indexPath(outlineView, gamma), (IndexPath{2}));
    // deep has no row while second is collapsed, so its index path is empty.
    EXPECT_EQ(indexPath(outlineView, deep), IndexPath{});
    EXPECT_EQ(indexPath(outlineView, nullptr), IndexPath{});

    outlineView.expandItem(second);
    // Once shown, deep is child 0 of second, which is child 1 of alpha, which is child 0 of the
    // root.
    EXPECT_EQ(indexPath(outlineView, deep), (IndexPath{0, 1, 0}));
}

TEST_F(OutlineViewItems, theSelectionFollowsItsItemsWhenRowsChange)
{
    selectItems(outlineView, items({first, beta}));
    // Collapsing alpha hides first at row 1; the selection moves to alpha at row 0, and beta
    // shifts up from row 3 to row 1.
    outlineView.collapseItem(alpha);
    EXPECT_EQ(selectedItems(outlineView), items({alpha, beta})) << "the collapse hid first: its parent takes its place";
    EXPECT_EQ(outlineView.selectedRowIndexes(), (IndexSet{0, 1}));
}

} // namespace
} // namespace Lintel

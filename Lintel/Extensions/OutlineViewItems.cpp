/*
 * Translates between outline-view rows and items. Row sets are read from the view and mapped to
 * items through itemsAt, and item lists are mapped back to rows for selection. Each item or row
 * lookup checks that it runs on the main actor, citing this source name.
 */
#include "Lintel/Extensions/OutlineViewItems.h"

#include "Foundation/MainActor.h"

#include <ranges>

namespace Lintel {

namespace {

constexpr std::string_view sourceFile = "Lintel/NSOutlineView";

std::vector<NSOutlineViewItem> itemsAt(const NSOutlineView& outlineView, const Foundation::IndexSet& rows)
{
    std::vector<NSOutlineViewItem> items;
    // Rows whose item is null are skipped, so the result can be shorter than the row set; order
    // follows the set's ascending order.
    for (const int row : rows) {
        Foundation::MainActor::assertIsolated(sourceFile);
        if (NSOutlineViewItem item = outlineView.item(row))
            items.push_back(std::move(item));
    }
    return items;
}

} // namespace

Foundation::IndexSet allRowIndexes(const NSOutlineView& outlineView)
{
    return Foundation::IndexSet::range(0, outlineView.numberOfRows());
}

std::vector<NSOutlineViewItem> allItems(const NSOutlineView& outlineView)
{
    return itemsAt(outlineView, allRowIndexes(outlineView));
}

NSOutlineViewItem clickedItem(const NSOutlineView& outlineView)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return outlineView.item(outlineView.clickedRow());
}

NSOutlineViewItem selectedItem(const NSOutlineView& outlineView)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return outlineView.numberOfSelectedRows() == 1 ? outlineView.item(outlineView.selectedRow()) : nullptr;
}

std::vector<NSOutlineViewItem> selectedItems(const NSOutlineView& outlineView)
{
    return itemsAt(outlineView, outlineView.selectedRowIndexes());
}

void setSelectedItems(NSOutlineView& outlineView, const std::vector<NSOutlineViewItem>& items)
{
    selectItems(outlineView, items);
}

std::vector<NSOutlineViewItem> targetItems(const NSOutlineView& outlineView)
{
    // A click on one of the selected rows acts on the whole selection; a click elsewhere acts on
    // that row only.
    if (outlineView.selectedRowIndexes().contains(outlineView.clickedRow()))
        return selectedItems(outlineView);
    if (NSOutlineViewItem clicked = clickedItem(outlineView))
        return {std::move(clicked)};
    return {};
}

void selectItems(NSOutlineView& outlineView, const std::vector<NSOutlineViewItem>& items)
{
    Foundation::IndexSet rows;
    for (const auto& item : items) {
        Foundation::MainActor::assertIsolated(sourceFile);
        // A negative row means the view shows no row for the item, so it is left out.
        if (const int row = outlineView.row(item); row >= 0)
            rows.insert(row);
    }
    // Passing false replaces the selection rather than extending it, so items not listed end up
    // deselected.
    outlineView.selectRowIndexes(rows, false);
}

NSOutlineViewItem parent(const NSOutlineView& outlineView, const NSOutlineViewItem& of)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return outlineView.parent(of);
}

bool isItemCollapsed(const NSOutlineView& outlineView, const NSOutlineViewItem& item)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return !outlineView.isItemExpanded(item);
}

Foundation::IndexPath indexPath(const NSOutlineView& outlineView, const NSOutlineViewItem& forItem)
{
    // An item with no child index is not placed in the view, so the path is empty rather than
    // partial.
    if (!forItem || outlineView.childIndex(forItem) < 0)
        return {};
    std::vector<int> upwards;
    // Walks from the item up to the top level, recording each child index. For an item at index 2
    // under the top-level item at index 0, this gives [2, 0], which is reversed below to the path
    // 0.2.
    for (NSOutlineViewItem item = forItem; item; item = outlineView.parent(item)) {
        Foundation::MainActor::assertIsolated(sourceFile);
        upwards.push_back(outlineView.childIndex(item));
    }
    Foundation::IndexPath path;
    for (const int index : std::views::reverse(upwards))
        path.append(index);
    return path;
}

} // namespace Lintel

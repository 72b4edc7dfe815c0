#include "AppKit/NSOutlineView.h"

#include "Foundation/ThreadRole.h"

#include <algorithm>

namespace AppKit {

void NSOutlineView::setDataSource(std::weak_ptr<NSOutlineViewDataSource> dataSource)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSOutlineView", "setDataSource");
    source = std::move(dataSource);
    reloadData();
}

void NSOutlineView::reloadData()
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSOutlineView", "reloadData");
    rebuildRows();
}

NSOutlineViewItem NSOutlineView::item(int atRow) const
{
    return atRow >= 0 && atRow < numberOfRows() ? rows[static_cast<std::size_t>(atRow)].item : nullptr;
}

int NSOutlineView::row(const NSOutlineViewItem& forItem) const
{
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.item == forItem; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

NSOutlineViewItem NSOutlineView::parent(const NSOutlineViewItem& forItem) const
{
    const Row* record = rowRecord(forItem);
    return record ? record->parent : nullptr;
}

int NSOutlineView::childIndex(const NSOutlineViewItem& forItem) const
{
    const Row* record = rowRecord(forItem);
    return record ? record->childIndex : -1;
}

bool NSOutlineView::isItemExpanded(const NSOutlineViewItem& item) const
{
    return !item || std::ranges::find(expanded, item) != expanded.end();
}

void NSOutlineView::expandItem(const NSOutlineViewItem& item)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSOutlineView", "expandItem");
    const auto dataSource = source.lock();
    if (!item || isItemExpanded(item) || !dataSource || !dataSource->isItemExpandable(item))
        return;
    expanded.push_back(item);
    rebuildRows();
}

void NSOutlineView::collapseItem(const NSOutlineViewItem& item)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSOutlineView", "collapseItem");
    if (std::erase(expanded, item) > 0)
        rebuildRows();
}

void NSOutlineView::rebuildRows()
{
    std::vector<NSOutlineViewItem> selectedItems;
    for (const int selected : selectedRowIndexes())
        selectedItems.push_back(item(selected));

    rows.clear();
    if (const auto dataSource = source.lock())
        appendChildren(*dataSource, nullptr);

    Foundation::IndexSet stillShown;
    for (const auto& selected : selectedItems)
        if (const int shownRow = row(selected); shownRow >= 0)
            stillShown.insert(shownRow);
    selectRowIndexes(stillShown, false);
    NSTableView::reloadData();
}

void NSOutlineView::appendChildren(NSOutlineViewDataSource& dataSource, const NSOutlineViewItem& parent)
{
    const int count = dataSource.numberOfChildrenOfItem(parent);
    for (int index = 0; index < count; ++index) {
        NSOutlineViewItem child = dataSource.child(index, parent);
        rows.push_back({child, parent, index});
        if (child && isItemExpanded(child))
            appendChildren(dataSource, child);
    }
}

const NSOutlineView::Row* NSOutlineView::rowRecord(const NSOutlineViewItem& item) const
{
    const int shownRow = item ? row(item) : -1;
    return shownRow < 0 ? nullptr : &rows[static_cast<std::size_t>(shownRow)];
}

} // namespace AppKit

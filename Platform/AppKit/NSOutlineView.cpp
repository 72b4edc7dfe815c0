/*
 * Flattens a data source's tree into a vector of row records, each with its item, parent, index
 * among siblings and depth, and answers row, parent and level queries by a linear search of that
 * vector on item identity. Expanding or collapsing edits the list of expanded items and rebuilds
 * the whole vector, carrying the selection over by item. During layout, each row's first shown
 * cell view moves right, and an expandable row gets a disclosure button whose action comes back to
 * tryToPerform.
 */
#include "AppKit/NSOutlineView.h"

#include "AppKit/NSButton.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSTableColumn.h"
#include "AppKit/NSTableRowView.h"

#include "Foundation/MainActor.h"

#include <algorithm>

namespace AppKit {

namespace {

// Sent by every disclosure button to this view, which answers it in tryToPerform.
const Selector toggleDisclosure{"toggleDisclosure:"};

} // namespace

void NSOutlineView::setDataSource(std::weak_ptr<NSOutlineViewDataSource> dataSource)
{
    Foundation::MainActor::assertIsolated("AppKit/NSOutlineView");
    source = std::move(dataSource);
    reloadData();
}

void NSOutlineView::reloadData()
{
    Foundation::MainActor::assertIsolated("AppKit/NSOutlineView");
    rebuildRows();
}

NSOutlineViewItem NSOutlineView::item(int atRow) const
{
    return atRow >= 0 && atRow < numberOfRows() ? rows[static_cast<std::size_t>(atRow)].item : nullptr;
}

int NSOutlineView::row(const NSOutlineViewItem& forItem) const
{
    // Compares the shared pointers, so items match by identity, not by value; each call walks the
    // rows.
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
    Foundation::MainActor::assertIsolated("AppKit/NSOutlineView");
    const auto dataSource = source.lock();
    if (!item || isItemExpanded(item) || !dataSource || !dataSource->isItemExpandable(item))
        return;
    expanded.push_back(item);
    rebuildRows();
}

void NSOutlineView::collapseItem(const NSOutlineViewItem& item)
{
    Foundation::MainActor::assertIsolated("AppKit/NSOutlineView");
    // std::erase reports how many were removed; zero means the item was not expanded, so nothing
    // is rebuilt.
    if (std::erase(expanded, item) > 0)
        rebuildRows(item);
}

bool NSOutlineView::isInside(const NSOutlineViewItem& shown, const NSOutlineViewItem& ancestor) const
{
    for (NSOutlineViewItem up = parent(shown); up; up = parent(up))
        if (up == ancestor)
            return true;
    return false;
}

void NSOutlineView::rebuildRows(const NSOutlineViewItem& collapsed)
{
    // A row the collapse hides hands its selection to the collapsed item.
    std::vector<NSOutlineViewItem> selectedItems;
    // Must run before rows is cleared, since item and isInside read the old rows. Example:
    // collapsing A while C, a child of A's child B, is selected records A in place of C.
    for (const int selected : selectedRowIndexes()) {
        const NSOutlineViewItem selectedItem = item(selected);
        selectedItems.push_back(collapsed && isInside(selectedItem, collapsed) ? collapsed : selectedItem);
    }

    rows.clear();
    if (const auto dataSource = source.lock())
        appendChildren(*dataSource, nullptr, 0);

    Foundation::IndexSet stillShown;
    for (const auto& selected : selectedItems)
        if (const int shownRow = row(selected); shownRow >= 0)
            stillShown.insert(shownRow);
    selectRowIndexes(stillShown, false);
    // The base class's reload, not this class's, which would rebuild the rows again without end.
    NSTableView::reloadData();
}

void NSOutlineView::appendChildren(NSOutlineViewDataSource& dataSource, const NSOutlineViewItem& parent, int level)
{
    // Depth first: each child's row precedes those of its expanded descendants. Example: A
    // expanded with a1 and a2, then B, gives A (0), a1 (1), a2 (1), B (0).
    const int count = dataSource.numberOfChildrenOfItem(parent);
    for (int index = 0; index < count; ++index) {
        NSOutlineViewItem child = dataSource.child(index, parent);
        rows.push_back({child, parent, index, level});
        // The null check matters: a null child would count as the always-expanded root and be
        // walked again without end.
        if (child && isItemExpanded(child))
            appendChildren(dataSource, child, level + 1);
    }
}

bool NSOutlineView::isExpandable(const NSOutlineViewItem& item) const
{
    const auto dataSource = source.lock();
    return item && dataSource && dataSource->isItemExpandable(item);
}

int NSOutlineView::levelForRow(int row) const
{
    return row >= 0 && row < numberOfRows() ? rows[static_cast<std::size_t>(row)].level : -1;
}

std::vector<std::shared_ptr<NSView>> NSOutlineView::arrangeRow(int row, NSTableRowView& rowView,
                                                               const std::vector<std::shared_ptr<NSView>>& cellViews)
{
    const auto firstShown = std::ranges::find_if(tableColumns(), [](const auto& column) { return !column->isHidden(); });
    if (firstShown == tableColumns().end())
        return {};
    const auto column = static_cast<std::size_t>(firstShown - tableColumns().begin());
    const CoreGraphics::CGFloat indent = levelForRow(row) * indentation;
    // cellViews is read by column index, so it must hold one entry per table column; a null entry
    // is left alone.
    if (const auto& cellView = cellViews[column]) {
        const CoreGraphics::CGRect frame = cellView->frame();
        // Capped at the cell's width so the width never goes negative. Example: level 1 and width
        // 100 give 32, leaving 68; width 20 gives 20, leaving 0.
        const CoreGraphics::CGFloat by = std::min(indent + disclosureWidth, frame.size.width);
        cellView->setFrame({{frame.origin.x + by, frame.origin.y}, {frame.size.width - by, frame.size.height}});
    }
    const NSOutlineViewItem shownItem = item(row);
    if (!isExpandable(shownItem))
        return {};
    const auto button = std::dynamic_pointer_cast<NSButton>(makeViewWithIdentifier(NSOutlineViewDisclosureButtonKey));
    if (!button)
        return {};
    const bool open = isItemExpanded(shownItem);
    // A button that already has an image keeps it; only a button without one gets a title that
    // differs by state.
    if (!button->image())
        button->setTitle(open ? "\u25BE" : "\u25B8");
    button->setState(open ? NSControlStateValueOn : NSControlStateValueOff);
    button->setTarget(shared_from_this());
    button->setAction(toggleDisclosure);
    button->setFrame({{rectOfColumn(static_cast<int>(column)).origin.x + indent, 0}, {disclosureWidth, rowView.frame().size.height}});
    rowView.addSubview(button);
    return {button};
}

std::shared_ptr<NSView> NSOutlineView::makeViewWithIdentifier(const std::string& identifier)
{
    auto view = NSTableView::makeViewWithIdentifier(identifier);
    // Any pooled view is reused; only the disclosure key makes a fresh view, and other keys with
    // an empty pool give null.
    if (view || identifier != NSOutlineViewDisclosureButtonKey)
        return view;
    auto button = make<NSButton>(CoreGraphics::CGRect{});
    button->setIdentifier(NSOutlineViewDisclosureButtonKey);
    button->setButtonType(NSButtonType::pushOnPushOff);
    button->setBordered(false);
    return button;
}

bool NSOutlineView::tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender)
{
    const auto* button = dynamic_cast<const NSView*>(sender.get());
    if (action != toggleDisclosure || !button)
        return NSTableView::tryToPerform(action, sender);
    // A row outside the table gives a null item, which counts as expanded; collapseItem then
    // erases nothing, so the action is answered without any change.
    const NSOutlineViewItem clickedItem = item(rowForView(*button));
    if (isItemExpanded(clickedItem))
        collapseItem(clickedItem);
    else
        expandItem(clickedItem);
    return true;
}

void NSOutlineView::keyDown(const NSEvent& event)
{
    const auto key = event.specialKey();
    const NSOutlineViewItem selected = numberOfSelectedRows() == 1 ? item(selectedRow()) : nullptr;
    if (!selected || (key != NSEventSpecialKey::rightArrow && key != NSEventSpecialKey::leftArrow)) {
        NSTableView::keyDown(event);
        return;
    }
    if (key == NSEventSpecialKey::rightArrow)
        expandItem(selected);
    else if (isItemExpanded(selected))
        collapseItem(selected);
    else if (const NSOutlineViewItem up = parent(selected)) {
        // The parent of a shown item is itself shown, so its row is never -1 here.
        selectRowIndexes({row(up)}, false);
        scrollRowToVisible(row(up));
    }
}

const NSOutlineView::Row* NSOutlineView::rowRecord(const NSOutlineViewItem& item) const
{
    const int shownRow = item ? row(item) : -1;
    return shownRow < 0 ? nullptr : &rows[static_cast<std::size_t>(shownRow)];
}

} // namespace AppKit

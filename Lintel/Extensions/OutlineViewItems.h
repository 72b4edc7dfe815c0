#pragma once

#include "AppKit/NSOutlineView.h"

#include "Foundation/IndexPath.h"
#include "Foundation/IndexSet.h"

#include <vector>

namespace Lintel {

using AppKit::NSOutlineView;
using AppKit::NSOutlineViewItem;

// Outline views by items rather than row numbers. A null item means none. Main thread.

// The rows 0 ..< number of rows.
Foundation::IndexSet allRowIndexes(const NSOutlineView& outlineView);
// The item of every row, in row order.
std::vector<NSOutlineViewItem> allItems(const NSOutlineView& outlineView);
NSOutlineViewItem clickedItem(const NSOutlineView& outlineView);
// The selected item when exactly one row is selected.
NSOutlineViewItem selectedItem(const NSOutlineView& outlineView);
// The items of the selected rows, in ascending row order.
std::vector<NSOutlineViewItem> selectedItems(const NSOutlineView& outlineView);
void setSelectedItems(NSOutlineView& outlineView, const std::vector<NSOutlineViewItem>& items);
// What a context-menu command applies to: the selection when the clicked row is selected, else
// the clicked item alone, else nothing.
std::vector<NSOutlineViewItem> targetItems(const NSOutlineView& outlineView);
// Selects exactly the rows of the items that are shown; the others are dropped.
void selectItems(NSOutlineView& outlineView, const std::vector<NSOutlineViewItem>& items);
// Null for a top-level item.
NSOutlineViewItem parent(const NSOutlineView& outlineView, const NSOutlineViewItem& of);
bool isItemCollapsed(const NSOutlineView& outlineView, const NSOutlineViewItem& item);
// The item's child index at each level from the top level down; empty for no item or an item
// that is not shown.
Foundation::IndexPath indexPath(const NSOutlineView& outlineView, const NSOutlineViewItem& forItem);

} // namespace Lintel

#pragma once

#include "AppKit/NSOutlineViewDataSource.h"
#include "AppKit/NSTableView.h"

#include <vector>

namespace AppKit {

// A table whose rows show a tree: the children of the root, and under each expanded item its
// children, one level further in. The rows are read from the data source on reloadData and
// whenever an item expands or collapses; the selection follows its items and drops those no
// longer shown. Main thread.
class NSOutlineView : public NSTableView {
public:
    using NSTableView::NSTableView;

    // Held weakly, as AppKit does.
    void setDataSource(std::weak_ptr<NSOutlineViewDataSource> dataSource);
    // Reads the tree again from the data source.
    void reloadData() override;

    int numberOfRows() const override { return static_cast<int>(rows.size()); }
    // Null for a row that does not exist.
    NSOutlineViewItem item(int atRow) const;
    // -1 when the item is not shown.
    int row(const NSOutlineViewItem& forItem) const;
    // The item's parent; null for a top-level item and for an item not shown.
    NSOutlineViewItem parent(const NSOutlineViewItem& forItem) const;
    // The item's position among its parent's children; -1 when the item is not shown.
    int childIndex(const NSOutlineViewItem& forItem) const;

    // The null item (the root) is always expanded.
    bool isItemExpanded(const NSOutlineViewItem& item) const;
    // Expanding an item that cannot expand, or collapsing one that is not expanded, does nothing.
    void expandItem(const NSOutlineViewItem& item);
    void collapseItem(const NSOutlineViewItem& item);

private:
    struct Row {
        NSOutlineViewItem item;
        NSOutlineViewItem parent;
        int childIndex;
    };

    void rebuildRows();
    void appendChildren(NSOutlineViewDataSource& source, const NSOutlineViewItem& parent);
    const Row* rowRecord(const NSOutlineViewItem& item) const;

    std::weak_ptr<NSOutlineViewDataSource> source;
    std::vector<Row> rows;
    std::vector<NSOutlineViewItem> expanded;
};

} // namespace AppKit

#pragma once

#include "AppKit/NSOutlineViewDataSource.h"
#include "AppKit/NSTableView.h"

#include <string>
#include <vector>

namespace AppKit {

class NSButton;

// The identifier an outline view makes its disclosure buttons with, through
// makeViewWithIdentifier, so that a subclass may restyle them.
inline const std::string NSOutlineViewDisclosureButtonKey = "NSOutlineViewDisclosureButtonKey";

// A table whose rows show a tree: the children of the root, and under each expanded item its
// children, one level further in. The rows are read from the data source on reloadData and
// whenever an item expands or collapses; the selection follows its items: a collapse moves the
// selection of the rows it hides to the collapsed item, and a reload drops the items no longer
// shown. In the first shown column each row's cell view is indented by its level, after
// room for a disclosure button, which an expandable item's row carries: on while the item is
// expanded, a click on it expands or collapses the item. With one row selected, the right arrow
// expands its item and the left arrow collapses it, or selects the parent of an item that is not
// expanded. Main thread.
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
    // Asks the data source; false for the root and without a data source.
    bool isExpandable(const NSOutlineViewItem& item) const;
    // 0 for the top level; -1 for a row that does not exist.
    int levelForRow(int row) const;

    // The room the disclosure buttons take before the first level, in points.
    static constexpr CoreGraphics::CGFloat disclosureWidth = 16;

    // A view from the pool; for NSOutlineViewDisclosureButtonKey with none in the pool, a new
    // borderless on-off button.
    std::shared_ptr<NSView> makeViewWithIdentifier(const std::string& identifier) override;
    // Answers the disclosure buttons' action, toggleDisclosure:.
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender) override;
    void keyDown(const NSEvent& event) override;

protected:
    // Indents the first shown column's cell view and gives an expandable item its disclosure
    // button.
    std::vector<std::shared_ptr<NSView>> arrangeRow(int row, NSTableRowView& rowView,
                                                    const std::vector<std::shared_ptr<NSView>>& cellViews) override;

private:
    struct Row {
        NSOutlineViewItem item;
        NSOutlineViewItem parent;
        int childIndex;
        int level;
    };

    // Reads the rows again. The selection follows its items: a selected item that `collapsed`
    // now hides hands it to that item, as desktop outlines do, and any other no longer shown
    // loses it.
    void rebuildRows(const NSOutlineViewItem& collapsed = nullptr);
    // Whether the shown item lies under the ancestor, at any depth.
    bool isInside(const NSOutlineViewItem& shown, const NSOutlineViewItem& ancestor) const;
    void appendChildren(NSOutlineViewDataSource& source, const NSOutlineViewItem& parent, int level);
    const Row* rowRecord(const NSOutlineViewItem& item) const;

    std::weak_ptr<NSOutlineViewDataSource> source;
    std::vector<Row> rows;
    std::vector<NSOutlineViewItem> expanded;
    // How far each level sits in from the one above, in points.
    static constexpr CoreGraphics::CGFloat indentation = 16;
};

} // namespace AppKit

#pragma once

#include "AppKit/NSView.h"

#include <memory>

namespace AppKit {

class NSTableView;

// The strip above a table that draws each shown column's header cell over the column, on the
// control background, with a separator line along its bottom. A scroll view shows it above the
// rows, following their sideways scrolling. Flipped; 28 points high when made by a table. Main
// thread.
class NSTableHeaderView : public NSView {
public:
    using NSView::NSView;

    bool isFlipped() const override { return true; }

    // The table whose columns it shows; held weakly, set by the table that takes the header.
    std::shared_ptr<NSTableView> tableView() const { return table.lock(); }
    virtual void setTableView(const std::shared_ptr<NSTableView>& tableView);

    // The column's stretch of the header, in the header's space; zero for a column that is not
    // the table's.
    CoreGraphics::CGRect headerRectOfColumn(int column) const;

    void drawRect(CoreGraphics::CGRect dirtyRect) override;

private:
    std::weak_ptr<NSTableView> table;
};

} // namespace AppKit

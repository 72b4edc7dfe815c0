#pragma once

#include "AppKit/NSView.h"

#include "Foundation/IndexSet.h"

#include <iterator>

namespace AppKit {

// Rows, their selection and the row last clicked. Rows are numbered from 0 at the top; a row
// number of -1 means none. Main thread.
class NSTableView : public NSView {
public:
    using NSView::NSView;

    virtual int numberOfRows() const = 0;

    const Foundation::IndexSet& selectedRowIndexes() const { return selection; }
    // The last selected row, or -1 when nothing is selected.
    int selectedRow() const { return selection.isEmpty() ? -1 : *std::prev(selection.end()); }
    int numberOfSelectedRows() const { return static_cast<int>(selection.count()); }
    // Selects the rows that exist among the indexes, added to the present selection when
    // extending, in its place otherwise.
    void selectRowIndexes(const Foundation::IndexSet& indexes, bool byExtendingSelection);

    // The row the latest mouse-down (or context click) hit; -1 when it hit no row or nothing
    // was clicked yet.
    int clickedRow() const { return clicked; }
    // Whoever routes mouse-downs to the table records the row they hit here.
    void setClickedRow(int row) { clicked = row; }

private:
    Foundation::IndexSet selection;
    int clicked = -1;
};

} // namespace AppKit

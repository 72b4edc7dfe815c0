#include "AppKit/NSTableView.h"

namespace AppKit {

void NSTableView::selectRowIndexes(const Foundation::IndexSet& indexes, bool byExtendingSelection)
{
    if (!byExtendingSelection)
        selection = {};
    const int rows = numberOfRows();
    for (const int row : indexes)
        if (row >= 0 && row < rows)
            selection.insert(row);
}

} // namespace AppKit

#include "AppKit/NSTableView.h"

#include "Foundation/ThreadRole.h"

namespace AppKit {

void NSTableView::selectRowIndexes(const Foundation::IndexSet& indexes, bool byExtendingSelection)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSTableView", "selectRowIndexes");
    if (!byExtendingSelection)
        selection = {};
    const int rows = numberOfRows();
    for (const int row : indexes)
        if (row >= 0 && row < rows)
            selection.insert(row);
}

} // namespace AppKit

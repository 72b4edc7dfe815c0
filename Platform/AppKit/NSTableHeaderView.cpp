/*
 * Draws the header strip for the table it points to weakly. Each column's stretch takes its x and
 * width from the table's rectOfColumn and the header's own full height. When the table is gone,
 * only the background and the bottom line are drawn.
 */
#include "AppKit/NSTableHeaderView.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSTableColumn.h"
#include "AppKit/NSTableView.h"

namespace AppKit {

using CoreGraphics::CGRect;

void NSTableHeaderView::setTableView(const std::shared_ptr<NSTableView>& tableView)
{
    table = tableView;
    setNeedsDisplay(true);
}

CGRect NSTableHeaderView::headerRectOfColumn(int column) const
{
    const auto tableView = table.lock();
    // Returns a zero rectangle when the table is gone or the column index is out of range.
    if (!tableView || column < 0 || column >= tableView->numberOfColumns())
        return {};
    const CGRect columnRect = tableView->rectOfColumn(column);
    return {{columnRect.origin.x, 0}, {columnRect.size.width, bounds().size.height}};
}

void NSTableHeaderView::drawRect(CGRect dirtyRect)
{
    CoreGraphics::CGContext& cg = NSGraphicsContext::current()->cgContext();
    cg.setFillColor(NSColor::controlBackgroundColor()->cgColor());
    cg.fill(dirtyRect);
    if (const auto tableView = table.lock()) {
        const auto& columns = tableView->tableColumns();
        for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
            const CGRect rect = headerRectOfColumn(column);
            // Hidden columns are skipped, and so are cells outside the area being redrawn.
            if (!columns[static_cast<std::size_t>(column)]->isHidden() && rect.intersects(dirtyRect))
                columns[static_cast<std::size_t>(column)]->headerCell()->drawWithFrame(rect, *this);
        }
    }
    cg.setFillColor(NSColor::separatorColor()->cgColor());
    // The view is flipped, so maxY is its bottom edge.
    cg.fill({{bounds().minX(), bounds().maxY() - 1}, {bounds().size.width, 1}});
}

} // namespace AppKit

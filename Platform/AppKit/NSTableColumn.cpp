/*
 * Holds a column's settings for NSTableView, which links itself in through the friend field table
 * and clears that link in its destructor. Width and visibility changes call back into the table so
 * it lays itself out again. Title and header-cell changes only mark the table's header view for
 * redrawing.
 */
#include "AppKit/NSTableColumn.h"

#include "AppKit/NSTableHeaderView.h"
#include "AppKit/NSTableView.h"

namespace AppKit {

NSTableColumn::NSTableColumn(std::string identifier)
    : columnIdentifier(std::move(identifier))
    , cell(makeTextCell<NSTableHeaderCell>())
{}

void NSTableColumn::setTitle(const std::string& title)
{
    headerCell()->setStringValue(title);
    if (table && table->headerView())
        table->headerView()->setNeedsDisplay(true);
}

void NSTableColumn::setWidth(CoreGraphics::CGFloat width)
{
    // Negative widths are stored as 0.
    columnWidth = std::max<CoreGraphics::CGFloat>(0, width);
    tellTable();
}

void NSTableColumn::setHidden(bool isHidden)
{
    hidden = isHidden;
    tellTable();
}

void NSTableColumn::setHeaderCell(std::shared_ptr<NSTableHeaderCell> headerCell)
{
    // A null cell is ignored, so cell is never null after construction.
    if (headerCell)
        cell = std::move(headerCell);
    if (table && table->headerView())
        table->headerView()->setNeedsDisplay(true);
}

void NSTableColumn::tellTable()
{
    if (table)
        table->columnsDidChange();
}

} // namespace AppKit

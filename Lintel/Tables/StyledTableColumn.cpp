/*
 * Keeps a column's own image on its header cell: each read of the header cell through headerCell,
 * and each cell passed to setHeaderCell, has setImage called with the column's image, null
 * included, so a replaced cell never keeps a stale image.
 */
#include "Lintel/Tables/StyledTableColumn.h"

#include "Foundation/MainActor.h"

namespace Lintel {

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledTableColumn";

} // namespace

StyledTableColumn::StyledTableColumn(std::string identifier)
    : NSTableColumn(std::move(identifier))
{
    Foundation::MainActor::assertIsolated(sourceFile);
}

std::shared_ptr<AppKit::NSTableHeaderCell> StyledTableColumn::headerCell() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // The image is set again on every read, so a cell changed elsewhere after setHeaderCell still
    // shows the column's image.
    auto cell = NSTableColumn::headerCell();
    cell->setImage(columnImage);
    return cell;
}

void StyledTableColumn::setHeaderCell(std::shared_ptr<AppKit::NSTableHeaderCell> headerCell)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // A null cell is passed on to the base without being touched.
    if (headerCell)
        headerCell->setImage(columnImage);
    NSTableColumn::setHeaderCell(std::move(headerCell));
}

} // namespace Lintel

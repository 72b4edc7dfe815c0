/*
 * Builds a table's look from the Styles table colours and answers the row background for a given
 * state.
 */
#include "Lintel/Styles/TableViewStyle.h"

#include "Lintel/Styles/Styles.h"
#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

TableViewStyle::TableViewStyle()
    : stored{Styles::TableView::backgroundColor(), detail::libraryColor(ColorResources::highlightSystem()), Styles::TableHeader::backgroundColor()}
{
    // Runs after stored is filled, so the control background starts as the row background.
    setBackgroundColor(rowBackgroundColor());
    setTextColor(Styles::TableRow::textColor());
    setSelectedTextColor(Styles::TableRow::selectedTextColor());
}

std::shared_ptr<AppKit::NSColor> TableViewStyle::rowBackgroundColorFor(StyledControlState state) const
{
    return state.contains(StyledControlState::selected) ? stored.selectedRowBackgroundColor : stored.rowBackgroundColor;
}

} // namespace Lintel

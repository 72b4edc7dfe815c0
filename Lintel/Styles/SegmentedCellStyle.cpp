/*
 * Builds the segmented control's look from the properties-tab font and colours, a clear background
 * and window-tab bezels under keys 1, 4 and 8.
 */
#include "Lintel/Styles/SegmentedCellStyle.h"

#include "Lintel/Styles/Styles.h"
#include "Lintel/Styles/detail/LibraryAssets.h"

#include "AppKit/NSColor.h"

namespace Lintel {

// Padding starts at 21 points left and right and none top or bottom; the margin starts at zero.
SegmentedCellStyle::SegmentedCellStyle()
    : stored{{0, 21, 0, 21}, {}}
{
    setFont(Styles::PropertiesTab::font());
    setTextColor(Styles::PropertiesTab::textColor());
    setSelectedTextColor(Styles::PropertiesTab::selectedTextColor());
    setHighlightedTextColor(Styles::PropertiesTab::highlightedTextColor());
    setBackgroundColor(AppKit::NSColor::clear());
    setBezelImages(detail::libraryImageTable({{1, ImageResources::luiWindowTab()}, {4, ImageResources::luiWindowTabSelected()}, {8, ImageResources::luiWindowTabDown()}}));
}

} // namespace Lintel

/*
 * Layers push-button defaults over the control look: clear background, medium 10-point font,
 * button bezels.
 */
#include "Lintel/Styles/ButtonCellStyle.h"

#include "Lintel/Styles/Styles.h"
#include "Lintel/Styles/detail/LibraryAssets.h"

#include "AppKit/NSColor.h"

namespace Lintel {

ButtonCellStyle::ButtonCellStyle()
    : stored{}
{
    setBackgroundColor(AppKit::NSColor::clear());
    setFont(Styles::BaseStyles::medium10());
    setBezelImages(detail::libraryImageTable({{1, ImageResources::luiButton()}, {32, ImageResources::luiButtonSelected()}, {8, ImageResources::luiButtonDown()}}));
}

} // namespace Lintel

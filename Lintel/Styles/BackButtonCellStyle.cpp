/*
 * Sets the back button's look: the push-button defaults with the bezel table swapped for the
 * navigation bar back arrow images.
 */
#include "Lintel/Styles/BackButtonCellStyle.h"

#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

BackButtonCellStyle::BackButtonCellStyle()
{
    setBezelImages(detail::libraryImageTable({{1, ImageResources::organiserNavbarBack()}, {32, ImageResources::organiserNavbarBackDown()}, {8, ImageResources::organiserNavbarBackDown()}}));
}

} // namespace Lintel

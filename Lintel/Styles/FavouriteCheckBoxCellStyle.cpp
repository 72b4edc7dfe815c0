/*
 * Swaps the check mark table for the empty and filled stars, keeping the other check box defaults.
 */
#include "Lintel/Styles/FavouriteCheckBoxCellStyle.h"

#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

FavouriteCheckBoxCellStyle::FavouriteCheckBoxCellStyle()
{
    setButtonImages(detail::libraryImageTable({{1, ImageResources::organiserIconStarEmpty()}, {32, ImageResources::organiserIconStar()}}));
}

} // namespace Lintel

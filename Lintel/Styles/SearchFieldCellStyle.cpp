/*
 * Replaces the inherited bezel table with the search-field image under key 1 and its focus image
 * under 16.
 */
#include "Lintel/Styles/SearchFieldCellStyle.h"

#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

SearchFieldCellStyle::SearchFieldCellStyle()
{
    setBezelImages(detail::libraryImageTable({{1, ImageResources::luiSearchfield()}, {16, ImageResources::luiSearchfieldFocus()}}));
}

} // namespace Lintel

/*
 * Sets the text field's bezel table to the table header image plus focus and error images, each
 * under its state key.
 */
#include "Lintel/Styles/HeaderTextFieldStyle.h"

#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

HeaderTextFieldStyle::HeaderTextFieldStyle()
{
    setBezelImages(detail::libraryImageTable(
        {{1, ImageResources::luiTextfieldTableheader()}, {144, ImageResources::luiTextfieldError()}, {16, ImageResources::luiTextfieldFocus()}, {128, ImageResources::luiTextfieldError()}}));
}

} // namespace Lintel

/*
 * Sets up a pop-up button's look: the shared pop-up layout, then zero title insets overriding any
 * it set, then popup bezels.
 */
#include "Lintel/Styles/PopUpButtonCellStyle.h"

#include "Lintel/Styles/detail/LibraryAssets.h"
#include "Lintel/Styles/detail/PopUpLayout.h"

namespace Lintel {

PopUpButtonCellStyle::PopUpButtonCellStyle()
{
    detail::applyPopUpLayout(*this);
    setTitleEdgeInsets({});
    setBezelImages(detail::libraryImageTable({{1, ImageResources::luiPopup()}, {8, ImageResources::luiPopupDown()}}));
}

} // namespace Lintel

/*
 * Applies the shared pop-up layout, then clears the title insets and sets bezels keyed 1 (default)
 * and 8 (highlighted).
 */
#include "Lintel/Styles/StyledPopDownButtonCellStyle.h"

#include "Lintel/Styles/detail/LibraryAssets.h"
#include "Lintel/Styles/detail/PopUpLayout.h"

namespace Lintel {

StyledPopDownButtonCellStyle::StyledPopDownButtonCellStyle()
{
    detail::applyPopUpLayout(*this);
    setTitleEdgeInsets({});
    setBezelImages(detail::libraryImageTable({{1, ImageResources::luiPopdown()}, {8, ImageResources::luiPopdownDown()}}));
}

} // namespace Lintel

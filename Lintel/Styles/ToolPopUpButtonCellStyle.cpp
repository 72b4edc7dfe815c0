/*
 * Sets the tool pop-up's insets and its bezels, keyed 1 (default) and 8 (highlighted).
 */
#include "Lintel/Styles/ToolPopUpButtonCellStyle.h"

#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

ToolPopUpButtonCellStyle::ToolPopUpButtonCellStyle()
{
    setAlignmentRectInsets({});
    setEdgeInsets({1, 1, 1, 1});
    setTitleEdgeInsets({0, 4, 0, 14});
    // Reads the text colour already set, so selected text matches it.
    setSelectedTextColor(textColor());
    setBezelImages(detail::libraryImageTable({{1, ImageResources::luiPopupTool()}, {8, ImageResources::luiPopupToolDown()}}));
}

} // namespace Lintel

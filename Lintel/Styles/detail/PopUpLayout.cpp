/*
 * Sets the insets the pop-up family shares and makes selected text use the very same colour object
 * as plain text.
 */
#include "Lintel/Styles/detail/PopUpLayout.h"

#include "Lintel/Styles/ButtonCellStyle.h"

namespace Lintel::detail {

void applyPopUpLayout(ButtonCellStyle& style)
{
    style.setAlignmentRectInsets({3, 2, 3, 2});
    style.setEdgeInsets({3, 0, 2, 12});
    style.setSelectedTextColor(style.textColor());
}

} // namespace Lintel::detail

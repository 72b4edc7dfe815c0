/*
 * Reworks the inherited text field look into a label: label font and colours, with the bezel,
 * padding and bezel images cleared.
 */
#include "Lintel/Styles/TextLabelCellStyle.h"

#include "Lintel/Styles/Styles.h"

namespace Lintel {

TextLabelCellStyle::TextLabelCellStyle()
{
    setFont(Styles::Label::font());
    setTextColor(Styles::Label::textColor());
    setDisabledTextColor(Styles::Label::secondaryTextColor());
    setBezelImageCapInsets({});
    setPadding({});
    setBezelImages({});
}

} // namespace Lintel

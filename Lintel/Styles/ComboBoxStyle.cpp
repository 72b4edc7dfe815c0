/*
 * Applies the pop-up layout, then sets title insets last so they hold.
 */
#include "Lintel/Styles/ComboBoxStyle.h"

#include "Lintel/Styles/detail/PopUpLayout.h"

namespace Lintel {

ComboBoxStyle::ComboBoxStyle()
{
    detail::applyPopUpLayout(*this);
    setTitleEdgeInsets({3, 7, 2, 0});
}

} // namespace Lintel

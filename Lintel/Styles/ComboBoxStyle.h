#pragma once

#include "Lintel/Styles/ButtonCellStyle.h"

namespace Lintel {

// The look of a combo box: the pop-up layout with its title moved in; the push button's bezels, which the combo box cell replaces. Main thread.
class ComboBoxStyle : public ButtonCellStyle {
public:
    ComboBoxStyle();
};

} // namespace Lintel

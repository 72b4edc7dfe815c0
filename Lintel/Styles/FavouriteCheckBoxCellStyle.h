#pragma once

#include "Lintel/Styles/CheckBoxCellStyle.h"

namespace Lintel {

// The look of the favourite star: an empty star, filled while on. Main thread.
class FavouriteCheckBoxCellStyle : public CheckBoxCellStyle {
public:
    FavouriteCheckBoxCellStyle();
};

} // namespace Lintel

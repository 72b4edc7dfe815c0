#pragma once

#include "Lintel/Styles/TextFieldCellStyle.h"

namespace Lintel {

// The look of a search field: its own bezel and focus image, and no error image. Main thread.
class SearchFieldCellStyle : public TextFieldCellStyle {
public:
    SearchFieldCellStyle();
};

} // namespace Lintel

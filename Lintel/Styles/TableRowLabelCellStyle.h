#pragma once

#include "Lintel/Styles/TextFieldCellStyle.h"

namespace Lintel {

// The look of a table row's label: that of a text field. Main thread.
class TableRowLabelCellStyle : public TextFieldCellStyle {};

} // namespace Lintel

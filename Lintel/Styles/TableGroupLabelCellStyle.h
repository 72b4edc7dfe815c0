#pragma once

#include "Lintel/Styles/TextFieldCellStyle.h"

namespace Lintel {

// The look of a table group row's label: that of a text field. Main thread.
class TableGroupLabelCellStyle : public TextFieldCellStyle {};

} // namespace Lintel

#pragma once

#include "Lintel/Styles/TableViewStyle.h"

namespace Lintel {

// The look of an outline: that of a table. Main thread.
class OutlineViewStyle : public TableViewStyle {};

} // namespace Lintel

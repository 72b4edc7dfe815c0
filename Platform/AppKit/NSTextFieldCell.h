#pragma once

#include "AppKit/NSCell.h"

namespace AppKit {

// The cell of a text field or label. Main thread.
class NSTextFieldCell : public NSCell {};

} // namespace AppKit

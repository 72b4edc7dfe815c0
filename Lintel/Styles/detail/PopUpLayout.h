#pragma once

namespace Lintel {
class ButtonCellStyle;
}

namespace Lintel::detail {

// What the pop-up, pull-down and combo box styles share: their alignment and edge insets, and
// the selected text drawn as the plain text (the very colour object).
void applyPopUpLayout(ButtonCellStyle& style);

} // namespace Lintel::detail

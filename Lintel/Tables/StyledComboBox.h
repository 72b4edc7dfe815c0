#pragma once

#include "Lintel/Tables/StyledComboBoxCell.h"

#include "AppKit/NSComboBox.h"

namespace Lintel {

// The library's combo box: drawn by a StyledComboBoxCell, which it tells when its list opens and
// closes; a numeric item chosen from the list becomes its value and sends its action once. Its
// focus ring surrounds the text part only. Main thread.
class StyledComboBox : public AppKit::NSComboBox {
public:
    StyledComboBox() = default;
    ~StyledComboBox() override;

    // Then watches its own list notifications until it goes.
    void initWithFrame(CoreGraphics::CGRect frame) override;

    // StyledComboBoxCell; setting a cell class hands it to the combo box's class setter.
    AppKit::NSCellClass cellClass() const override;
    static void setCellClass(AppKit::NSCellClass cellClass);
    // The cell as the styled one; null when it is not.
    StyledComboBoxCell* styledCell() const { return dynamic_cast<StyledComboBoxCell*>(cell().get()); }

    // The list notifications: they open and close the styled cell's list, and a chosen number
    // becomes the value and sends the action. Nothing happens with a cell of another class.
    void willPopUp(const Foundation::Notification& notification);
    void willDismiss(const Foundation::Notification& notification);
    void selectionDidChange(const Foundation::Notification& notification);

    // The style's with a styled cell, else the inherited ones.
    AppKit::NSEdgeInsets alignmentRectInsets() const override;
    // At least 47 wide and 26 high, less the alignment insets.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    // The cell's body rectangle; the inherited one without a styled cell.
    CoreGraphics::CGRect focusRingMaskBounds() const override;
    // The cell, then the ring when the box has the keyboard in a key window.
    void drawRect(CoreGraphics::CGRect dirtyRect) override;
};

} // namespace Lintel

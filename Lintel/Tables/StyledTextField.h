#pragma once

#include "Lintel/Styles/Selectable.h"
#include "Lintel/Tables/FirstResponderAwareTextField.h"
#include "Lintel/Tables/StyledTextFieldCell.h"

#include <memory>

namespace Lintel {

// The library's text field: drawn by a StyledTextFieldCell (its only cell class), with its
// alignment insets and baselines from the cell's padding and centring, and at least the size of
// its bezel image. Main thread.
class StyledTextField : public FirstResponderAwareTextField, public Selectable {
public:
    StyledTextField() = default;

    // A field made with make<StyledTextField>(frame), then given the vertical inset.
    static std::shared_ptr<StyledTextField> make(CoreGraphics::CGRect frame, CoreGraphics::CGFloat verticalInset);

    void initWithFrame(CoreGraphics::CGRect frame) override;

    // Always StyledTextFieldCell; setting a cell class hands it to the text field's class setter.
    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<StyledTextFieldCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass);
    // Only a StyledTextFieldCell: any other cell, or none, stops the process.
    void setCell(std::shared_ptr<AppKit::NSCell> cell) override;
    // The cell as the styled one; null when it is not.
    StyledTextFieldCell* styledCell() const { return dynamic_cast<StyledTextFieldCell*>(cell().get()); }

    // The cell's flag; setting it does not redraw. False without a styled cell.
    bool isSelected() const override;
    void setSelected(bool isSelected) override;
    // Points above and below the text that alignment leaves out; 0 when created.
    CoreGraphics::CGFloat verticalInset() const { return inset; }
    void setVerticalInset(CoreGraphics::CGFloat verticalInset) { inset = verticalInset; }
    // Copied into the cell; true when created.
    bool verticallyCenter() const { return centred; }
    void setVerticallyCenter(bool verticallyCenter);

    // (verticalInset, 2, verticalInset, 2) when bezeled or bordered, else the inherited ones.
    AppKit::NSEdgeInsets alignmentRectInsets() const override;
    // From the cell's title rectangle and the alignment insets; the inherited ones without a
    // styled cell.
    CoreGraphics::CGFloat firstBaselineOffsetFromTop() const override;
    CoreGraphics::CGFloat lastBaselineOffsetFromBottom() const override;
    // Raised to the bezel image's size for the cell's state when bezeled or bordered.
    CoreGraphics::CGSize intrinsicContentSize() const override;

protected:
    // The text field's own setter, without the precondition (for subclasses that accept more).
    void setAnyCell(std::shared_ptr<AppKit::NSCell> cell) { NSTextField::setCell(std::move(cell)); }

private:
    CoreGraphics::CGFloat inset = 0;
    bool centred = true;
};

// A styled field whose intrinsic width is that of its whole text on one line, however narrow its
// frame. Main thread.
class WidthResizingTextField : public StyledTextField {
public:
    CoreGraphics::CGSize intrinsicContentSize() const override;
};

} // namespace Lintel

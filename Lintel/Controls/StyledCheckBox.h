#pragma once

#include "Lintel/Controls/StyledButton.h"
#include "Lintel/Styles/CheckBoxCellStyle.h"

#include <memory>
#include <string>

namespace Lintel {

// The cell of the library's check box: the style's check mark for the state in a box at the
// left (starting 2 points left of the cell, so its art keeps 2 transparent points there), the
// title after it, and a click that goes from mixed or off to on and from on to off. Its class
// style is one CheckBoxCellStyle. Main thread.
class StyledCheckBoxCell : public StyledButtonCell {
public:
    static std::shared_ptr<CheckBoxCellStyle> style();
    std::shared_ptr<ButtonCellStyle> classStyle() const override { return style(); }

    // The styled button cell's initialiser, then highlighting and showing the state by contents.
    void initTextCell(const std::string& string) override;
    void initImageCell(std::shared_ptr<AppKit::NSImage> image) override;

    // The horizontal shift of the check mark's rectangle.
    static constexpr CoreGraphics::CGFloat xOffset = -2;
    // The size of the check mark's rectangle; the title starts at its width. 16 x 16 here.
    virtual CoreGraphics::CGSize checkBoxSize() const { return {16, 16}; }

    // The check box, at x = xOffset, centred on the drawing rectangle.
    CoreGraphics::CGRect imageRectForBounds(CoreGraphics::CGRect rect) const override;
    // The measured title from x = the check box's width, centred when verticallyCenterTitle.
    CoreGraphics::CGRect titleRectForBounds(CoreGraphics::CGRect rect) const override;
    // The check box.
    CoreGraphics::CGRect focusRingMaskBoundsForFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) const override;
    // Draws the style's check mark for the state (tinted, upright) in the check box, whatever
    // image it is given; half strength when disabled.
    void drawImage(const std::shared_ptr<AppKit::NSImage>& image, CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    AppKit::NSControlStateValue nextState() const override;
};

// The library's check box: a StyledButton with a StyledCheckBoxCell. Main thread.
class StyledCheckBox : public StyledButton {
public:
    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<StyledCheckBoxCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { StyledButton::setCellClass(cellClass); }
};

} // namespace Lintel

#pragma once

#include "Lintel/Controls/StyledPopUpButtonCell.h"

#include "AppKit/NSPopUpButton.h"

#include <memory>
#include <optional>
#include <string>

namespace Lintel {

// The library's pop-up button: drawn by a StyledPopUpButtonCell, as large as its bezel image (or
// its fixed width) less its alignment insets, with a label before the title and the library's
// focus ring while it has the keyboard in the key window. Made only with make(frame, pullsDown,
// fixedWidth): the platform's initialisers stop the process. Main thread.
class StyledPopUpButton : public AppKit::NSPopUpButton {
public:
    template <class Button = StyledPopUpButton>
    static std::shared_ptr<Button> make(CoreGraphics::CGRect frame, bool pullsDown, std::optional<CoreGraphics::CGFloat> fixedWidth)
    {
        auto button = std::make_shared<Button>();
        button->initWithFrame(frame, pullsDown, fixedWidth);
        return button;
    }

    // Clears the fields and keeps the width, makes the cell, then the 11-point menu font.
    virtual void initWithFrame(CoreGraphics::CGRect frame, bool pullsDown, std::optional<CoreGraphics::CGFloat> fixedWidth);
    // Not available: each stops the process, naming itself and the class.
    void initWithFrame(CoreGraphics::CGRect frame) override;
    void initWithFrame(CoreGraphics::CGRect frame, bool pullsDown) override;

    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<StyledPopUpButtonCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { NSPopUpButton::setCellClass(cellClass); }
    StyledPopUpButtonCell* styledCell() const { return dynamic_cast<StyledPopUpButtonCell*>(cell().get()); }

    // The intrinsic width when set; a later change does not invalidate the size.
    std::optional<CoreGraphics::CGFloat> fixedWidth() const { return width; }
    void setFixedWidth(std::optional<CoreGraphics::CGFloat> fixedWidth) { width = fixedWidth; }
    // Copied into a styled cell; no redraw.
    const std::optional<std::string>& label() const { return buttonLabel; }
    void setLabel(std::optional<std::string> label);

    // With a styled cell, the alignment insets of StyledPopUpButtonCell's own style.
    AppKit::NSEdgeInsets alignmentRectInsets() const override;
    // The base size with the fixed width; bordered, with a bezel image for the cell's state (from
    // the cell's own class style), the wider of that and the image by the image's height, less
    // the control's alignment insets.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    CoreGraphics::CGRect focusRingMaskBounds() const override { return bounds(); }
    // Draws nothing: the button draws its own ring, and the platform's never shows.
    void drawFocusRingMask() override {}
    void drawRect(CoreGraphics::CGRect dirtyRect) override;

private:
    std::optional<CoreGraphics::CGFloat> width;
    std::optional<std::string> buttonLabel;
};

// The pop-up drawn with the tool style: as large as the tool bezel image. Main thread.
class ToolPopUpButton : public StyledPopUpButton {
public:
    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<ToolPopUpButtonCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { StyledPopUpButton::setCellClass(cellClass); }

    // With a tool cell, the tool style's (zero); else the styled pop-up's.
    AppKit::NSEdgeInsets alignmentRectInsets() const override;
    // The styled pop-up's size, then the same steps again with the tool style.
    CoreGraphics::CGSize intrinsicContentSize() const override;
};

} // namespace Lintel

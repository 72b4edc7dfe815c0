#pragma once

#include "Lintel/Controls/LabelledPopUpButtonCell.h"

#include "AppKit/NSPopUpButton.h"

#include <memory>
#include <optional>
#include <string>

namespace Lintel {

// The cell of the library's pull-down look-alike: the bezel image of its state and a title of its
// own, centred inside the style's title insets, in the 10-point system font. Its style is one
// StyledPopDownButtonCellStyle. Main thread.
class StyledPopDownButtonCell : public LabelledPopUpButtonCell<StyledPopDownButtonCellStyle> {
public:
    static std::shared_ptr<StyledPopDownButtonCellStyle> style();
    std::shared_ptr<StyledPopDownButtonCellStyle> classStyle() const override { return style(); }

    // The shared cell rule: the state always counts.
    StyledControlState controlState() const override;

    // The pop-up cell's rectangle inside the style's title insets, centred on the bounds.
    CoreGraphics::CGRect titleRectForBounds(CoreGraphics::CGRect rect) const override;
    // The title's text rebuilt as the pop-up's title is (the label in the secondary label colour),
    // drawn by the pop-up cell.
    CoreGraphics::CGRect drawTitle(const AppKit::NSAttributedString& title, CoreGraphics::CGRect frame, AppKit::NSView& view) override;

protected:
    std::string_view sourceFile() const override { return "Lintel/StyledPopDownButtonCell"; }
};

// The library's button that looks like a pull-down menu and acts like a push button: a fixed
// title of its own, and its action sent when the mouse is released inside it; its menu never
// opens. From the keyboard, Space presses it as it presses any button: the action, no menu. Made
// with AppKit::make (a pop-up to the platform); the pulling-down initialiser stops the process.
// Main thread.
class StyledPopDownButton : public AppKit::NSPopUpButton {
public:
    // Clears the label, makes a pop-up (not pulling down) cell, then the 11-point menu font.
    void initWithFrame(CoreGraphics::CGRect frame) override;
    void initWithFrame(CoreGraphics::CGRect frame, bool pullsDown) override;

    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<StyledPopDownButtonCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { NSPopUpButton::setCellClass(cellClass); }
    StyledPopDownButtonCell* styledCell() const { return dynamic_cast<StyledPopDownButtonCell*>(cell().get()); }

    // Copied into a styled cell; no redraw.
    const std::optional<std::string>& label() const { return buttonLabel; }
    void setLabel(std::optional<std::string> label);
    // The styled cell's own menu item's title; "" without one.
    std::string title() const override;
    // With a styled cell: the title comes from a new menu item of its own, whatever the menu holds.
    void setTitle(std::string title) override;

    AppKit::NSEdgeInsets alignmentRectInsets() const override;
    // The base size grown to the bezel image of the cell's state, less the alignment insets.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    CoreGraphics::CGRect focusRingMaskBounds() const override { return bounds(); }
    // Draws nothing: the button draws its own ring, and the platform's never shows.
    void drawFocusRingMask() override {}
    void drawRect(CoreGraphics::CGRect dirtyRect) override;
    // Highlights only: no menu.
    void mouseDown(const AppKit::NSEvent& event) override;
    // Unhighlights, then sends the action when released inside.
    void mouseUp(const AppKit::NSEvent& event) override;
    // Space presses it as a click does: the action, and no menu.
    void keyDown(const AppKit::NSEvent& event) override;

private:
    std::optional<std::string> buttonLabel;
};

} // namespace Lintel

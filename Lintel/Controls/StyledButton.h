#pragma once

#include "Lintel/Controls/StyledButtonCell.h"
#include "Lintel/Styles/Selectable.h"

#include "AppKit/NSButton.h"

#include <functional>
#include <memory>
#include <optional>

namespace Lintel {

// The library's button: drawn by a StyledButtonCell, as large as the bezel image of its state
// (or its fixed width) less its alignment insets, with the library's focus ring while it has the
// keyboard in the key window. Made with make(frame, fixedWidth) or AppKit::make (no fixed width);
// every initialiser ends in configure(). Main thread.
class StyledButton : public AppKit::NSButton, public Selectable {
public:
    template <class Button = StyledButton>
    static std::shared_ptr<Button> make(CoreGraphics::CGRect frame, std::optional<CoreGraphics::CGFloat> fixedWidth)
    {
        auto button = std::make_shared<Button>();
        button->initWithFrame(frame, fixedWidth);
        return button;
    }

    // Clears the fixed width, makes the cell, stores the width, then configure().
    virtual void initWithFrame(CoreGraphics::CGRect frame, std::optional<CoreGraphics::CGFloat> fixedWidth);
    void initWithFrame(CoreGraphics::CGRect frame) override;
    // Sets the cell up for the control's kind: a styled cell highlights by nothing.
    virtual void configure();

    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<StyledButtonCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { NSButton::setCellClass(cellClass); }
    // The cell as a styled one; null when it is another.
    StyledButtonCell* styledCell() const { return dynamic_cast<StyledButtonCell*>(cell().get()); }

    // When set, the intrinsic width before the alignment insets come off; none when created.
    std::optional<CoreGraphics::CGFloat> fixedWidth() const { return width; }
    void setFixedWidth(std::optional<CoreGraphics::CGFloat> fixedWidth) { width = fixedWidth; }

    // The styled cell's; false without one. Setting stores it in a styled cell and always redraws.
    bool isSelected() const override;
    void setSelected(bool isSelected) override;

    // With a styled cell, the alignment insets of StyledButtonCell's own style, whatever the cell's
    // class; otherwise the button's.
    AppKit::NSEdgeInsets alignmentRectInsets() const override;
    // The base size with the fixed width; for a bordered styled cell with a bezel image for its
    // state, the wider of that and the image (or the fixed width) by the image's height, less the
    // alignment insets.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    CoreGraphics::CGRect focusRingMaskBounds() const override { return bounds(); }
    // Draws nothing: the button draws its own ring, and the platform's never shows.
    void drawFocusRingMask() override {}
    // The button, then the focus ring around the bounds while it shows.
    void drawRect(CoreGraphics::CGRect dirtyRect) override;

protected:
    // A right-click, or a left press with Control: highlight, respond, unhighlight; true. Any other
    // event: false, without responding.
    bool flashForSecondaryClick(const AppKit::NSEvent& event, const std::function<void()>& respond);

private:
    std::optional<CoreGraphics::CGFloat> width;
};

} // namespace Lintel

#pragma once

#include "Lintel/Controls/StyledButton.h"
#include "Lintel/Styles/BackButtonCellStyle.h"

#include <memory>
#include <string>

namespace Lintel {

// The cell of the back button: a shadowless-square toggle drawn from one BackButtonCellStyle.
// Main thread.
class BackButtonCell : public StyledButtonCell {
public:
    static std::shared_ptr<BackButtonCellStyle> style();
    std::shared_ptr<ButtonCellStyle> classStyle() const override { return style(); }

    void initTextCell(const std::string& string) override;
    void initImageCell(std::shared_ptr<AppKit::NSImage> image) override;
};

// The navigation bar's back button: it hides itself at zero alpha and shows again above it, and
// its alignment insets are fixed. Main thread.
class BackButton : public StyledButton {
public:
    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<BackButtonCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { StyledButton::setCellClass(cellClass); }

    // The alpha, then: above 0 a hidden button shows; exactly 0 hides a shown one; a negative
    // alpha leaves it as it is.
    void setAlphaValue(CoreGraphics::CGFloat alphaValue) override;
    // 6 above, 5 on the left, 4 below and on the right.
    AppKit::NSEdgeInsets alignmentRectInsets() const override { return {6, 5, 4, 4}; }
};

} // namespace Lintel

#pragma once

#include "Lintel/Controls/StyledCheckBox.h"
#include "Lintel/Styles/FavouriteCheckBoxCellStyle.h"

#include <memory>

namespace Lintel {

// The cell of the favourite check box: the star images of one FavouriteCheckBoxCellStyle, which
// nothing else can replace; its check box takes the size of the star of its state. Main thread.
class FavouriteCheckBoxCell : public StyledCheckBoxCell {
public:
    static std::shared_ptr<FavouriteCheckBoxCellStyle> style();
    std::shared_ptr<ButtonCellStyle> classStyle() const override { return style(); }

    // The style's star stored under exactly 1 (image) and 32 (alternate image); null without it.
    std::shared_ptr<AppKit::NSImage> image() const override;
    std::shared_ptr<AppKit::NSImage> alternateImage() const override;
    // Ignored: the stars are the style's.
    void setImage(std::shared_ptr<AppKit::NSImage> image) override;
    void setAlternateImage(std::shared_ptr<AppKit::NSImage> image) override;

    // The size of the style's star for the current state; 16 x 16 without one.
    CoreGraphics::CGSize checkBoxSize() const override;

private:
    // The class style as the check box style it is; null when a subclass answers another.
    std::shared_ptr<CheckBoxCellStyle> stars() const;
    std::shared_ptr<AppKit::NSImage> starStoredUnder(StyledControlState state) const;
};

// A star that marks a favourite: a check box that dims to half alpha from the press until its
// tracking ends. Main thread.
class FavouriteCheckBox : public StyledCheckBox {
public:
    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<FavouriteCheckBoxCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { StyledCheckBox::setCellClass(cellClass); }

    // Dims to 0.5, then tracks as a check box.
    void mouseDown(const AppKit::NSEvent& event) override;
    // The check box's release (which moves the state on), then full alpha again.
    void mouseUp(const AppKit::NSEvent& event) override;
};

} // namespace Lintel

#pragma once

#include "Lintel/Styles/ButtonCellStyle.h"
#include "Lintel/Styles/Selectable.h"
#include "Lintel/Styles/StyledControl.h"

#include "AppKit/NSButton.h"

#include <memory>
#include <optional>
#include <string>

namespace Lintel {

// The cell of the push button with fixed insets: its bezel inside the edge insets (for a rounded
// bezel), its title inside the title insets in the library's control font, its image like the
// styled button's; all from one shared ButtonCellStyle. Frames are in the control view's space.
// Main thread.
class TesselPushButtonCell : public AppKit::NSButtonCell, public StyledControl<ButtonCellStyle>, public Selectable {
public:
    static std::shared_ptr<ButtonCellStyle> style();
    std::shared_ptr<ButtonCellStyle> classStyle() const override { return style(); }

    // Set the insets, run the button cell's initialiser, then highlight by nothing.
    void initTextCell(const std::string& string) override;
    void initImageCell(std::shared_ptr<AppKit::NSImage> image) override;

    // Points, top, left, bottom, right; fixed at creation.
    AppKit::NSEdgeInsets imageEdgeInsets() const { return imageInsets; }
    AppKit::NSEdgeInsets titleEdgeInsets() const { return titleInsets; }
    AppKit::NSEdgeInsets edgeInsets() const { return bezelInsets; }

    // As the styled button cell's: the state counts only while showsStateBy shows it; selected
    // from the cell's own flag.
    StyledControlState controlState() const override;
    // False when created; the cell's own setter does not redraw.
    bool isSelected() const override { return selected; }
    void setSelected(bool isSelected) override { selected = isSelected; }

    // The button cell's when bordered or bezeled, else the bounds.
    CoreGraphics::CGRect drawingRectForBounds(CoreGraphics::CGRect rect) const override;
    // The frame when bordered or bezeled, else the drawing rectangle (the frame too).
    CoreGraphics::CGRect focusRingMaskBoundsForFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) const override;
    CoreGraphics::CGRect imageRectForBounds(CoreGraphics::CGRect rect) const override;
    // The button cell's rectangle inside the title insets: y + 6, height - 10.
    CoreGraphics::CGRect titleRectForBounds(CoreGraphics::CGRect rect) const override;

    void drawWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    // The state's bezel image, inside the edge insets for a rounded bezel, stretched.
    void drawBezelWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    // The title rebuilt in the control font and the state's text colour, drawn by the button cell.
    CoreGraphics::CGRect drawTitle(const AppKit::NSAttributedString& title, CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    void drawImage(const std::shared_ptr<AppKit::NSImage>& image, CoreGraphics::CGRect frame, AppKit::NSView& view) override;

private:
    AppKit::NSEdgeInsets imageInsets{};
    AppKit::NSEdgeInsets titleInsets{4, 0, 6, 0};
    AppKit::NSEdgeInsets bezelInsets{3, 4, 5, 4};
    bool selected = false;
};

// The library's push button with fixed insets, which can pin its intrinsic width and height, and
// draws the library's focus ring while it has the keyboard in the key window. Main thread.
class TesselPushButton : public AppKit::NSButton, public Selectable {
public:
    static std::shared_ptr<TesselPushButton> make(CoreGraphics::CGRect frame, std::optional<CoreGraphics::CGFloat> fixedHeight,
                                                  std::optional<CoreGraphics::CGFloat> fixedWidth);

    // Stores the sizes, makes the cell, then a TesselPushButtonCell highlights by nothing.
    virtual void initWithFrame(CoreGraphics::CGRect frame, std::optional<CoreGraphics::CGFloat> fixedHeight,
                               std::optional<CoreGraphics::CGFloat> fixedWidth);
    void initWithFrame(CoreGraphics::CGRect frame) override;

    AppKit::NSCellClass cellClass() const override;
    static void setCellClass(AppKit::NSCellClass cellClass);
    TesselPushButtonCell* pushCell() const { return dynamic_cast<TesselPushButtonCell*>(cell().get()); }

    std::optional<CoreGraphics::CGFloat> fixedHeight() const { return height; }
    std::optional<CoreGraphics::CGFloat> fixedWidth() const { return width; }

    // The cell's; false without a push cell. Setting stores it there and always redraws.
    bool isSelected() const override;
    void setSelected(bool isSelected) override;

    // The button's size with the fixed width and height where they are set.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    CoreGraphics::CGRect focusRingMaskBounds() const override;
    // Draws nothing: the button draws its own ring, and the platform's never shows.
    void drawFocusRingMask() override {}
    void drawRect(CoreGraphics::CGRect dirtyRect) override;

private:
    std::optional<CoreGraphics::CGFloat> height;
    std::optional<CoreGraphics::CGFloat> width;
};

} // namespace Lintel

#pragma once

#include "Lintel/Styles/ButtonCellStyle.h"
#include "Lintel/Styles/Selectable.h"
#include "Lintel/Styles/StyledControl.h"

#include "AppKit/NSButtonCell.h"

#include <memory>
#include <string>

namespace Lintel {

// The cell of the library's buttons: it draws the bezel image of its state, its title in the
// style's font and the state's text colour, and its image unscaled or stretched by the image
// scaling, all from the style of its own class (one ButtonCellStyle here; subclasses answer
// classStyle() with theirs). Frames are in the control view's space. Main thread.
class StyledButtonCell : public AppKit::NSButtonCell, public StyledControl<ButtonCellStyle>, public Selectable {
public:
    // The style every cell of this class draws with, made on first use.
    static std::shared_ptr<ButtonCellStyle> style();
    std::shared_ptr<ButtonCellStyle> classStyle() const override { return style(); }

    // Clear the flags, run the button cell's initialiser, then highlight by nothing.
    void initTextCell(const std::string& string) override;
    void initImageCell(std::shared_ptr<AppKit::NSImage> image) override;

    // Default, with on or mixed only while showsStateBy shows the state; disabled; highlighted
    // while enabled; selected; invalid for a Validating subclass that is not valid. Never focused.
    StyledControlState controlState() const override;

    // False when created; the cell's own setter does not redraw.
    bool isSelected() const override { return selected; }
    void setSelected(bool isSelected) override { selected = isSelected; }
    // True when created.
    bool verticallyCenterTitle() const { return centreTitle; }
    void setVerticallyCenterTitle(bool centre) { centreTitle = centre; }

    // The title as drawn: the style's font, the colour (the style's text colour when null),
    // centred and truncated at the tail.
    using NSButtonCell::attributedTitle;
    AppKit::NSAttributedString attributedTitle(const std::string& title, std::shared_ptr<AppKit::NSColor> color) const;

    // Inside the style's edge insets when bordered or bezeled.
    CoreGraphics::CGRect drawingRectForBounds(CoreGraphics::CGRect rect) const override;
    // Inside the style's image insets; beside a title, the button cell's rectangle there, centred
    // vertically on the bounds.
    CoreGraphics::CGRect imageRectForBounds(CoreGraphics::CGRect rect) const override;
    // The button cell's rectangle inside the style's title insets, centred vertically on the
    // bounds when verticallyCenterTitle.
    CoreGraphics::CGRect titleRectForBounds(CoreGraphics::CGRect rect) const override;
    // The frame when bordered or bezeled, else the drawing rectangle.
    CoreGraphics::CGRect focusRingMaskBoundsForFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) const override;

    void drawWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    // The state's bezel image over the frame, at half strength when disabled.
    void drawBezelWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    // The title's text rebuilt by attributedTitle in the state's text colour, drawn by the button
    // cell.
    CoreGraphics::CGRect drawTitle(const AppKit::NSAttributedString& title, CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    // The image untinted, placed by the image scaling (any scaling but the four stops the process),
    // at half strength when highlighted or disabled.
    void drawImage(const std::shared_ptr<AppKit::NSImage>& image, CoreGraphics::CGRect frame, AppKit::NSView& view) override;

private:
    bool selected = false;
    bool centreTitle = true;
};

} // namespace Lintel

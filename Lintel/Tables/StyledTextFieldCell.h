#pragma once

#include "Lintel/Styles/Selectable.h"
#include "Lintel/Styles/StyledControl.h"
#include "Lintel/Styles/TextFieldCellStyle.h"

#include "AppKit/NSTextFieldCell.h"

#include <memory>
#include <optional>
#include <string>

namespace Lintel {

// The library's text field cell: it draws its bezel image by state, a rounded focus ring around
// the platform's focus ring mask, and its text vertically centred inside the style's padding,
// the placeholder in the placeholder colour; the field editor takes the style's colours. Its
// class style is one TextFieldCellStyle; subclasses answer style() and classStyle() with their
// own. Main thread.
class StyledTextFieldCell : public AppKit::NSTextFieldCell, public Selectable, public StyledControl<TextFieldCellStyle> {
public:
    // The style every cell of this class draws with, made on first use.
    static std::shared_ptr<TextFieldCellStyle> style();
    std::shared_ptr<TextFieldCellStyle> classStyle() const override { return style(); }

    // The state-derived look: the text field cell state of the cell (never `focused`).
    StyledControlState controlState() const override;

    // Sets the flags, then the text cell; no focus ring of the platform's; the style applied.
    void initTextCell(const std::string& string) override;
    // The font, text colour, background colour and background style of the class style for the
    // current state.
    void applyStyle();

    // False when created.
    bool isSelected() const override { return selected; }
    void setSelected(bool isSelected) override { selected = isSelected; }
    // True when created.
    bool verticallyCenter() const { return centred; }
    void setVerticallyCenter(bool verticallyCenter) { centred = verticallyCenter; }
    // True only while the inherited edit or select call runs.
    bool isBeingEdited() const { return beingEdited; }
    bool isBeingSelected() const { return beingSelected; }

    // Also recolours the text for the current state.
    void setBackgroundStyle(AppKit::NSBackgroundStyle style) override;
    AppKit::NSBackgroundStyle interiorBackgroundStyle() const override;

    // Inside the style's padding, made integral, when bezeled or bordered and neither being
    // edited nor selected; else the bounds.
    CoreGraphics::CGRect drawingRectForBounds(CoreGraphics::CGRect rect) const override;
    // The inherited rectangle, centred on the height of the value's text when verticallyCenter.
    CoreGraphics::CGRect titleRectForBounds(CoreGraphics::CGRect rect) const override;
    void drawWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    void drawInteriorWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    // Both pass the rectangle the cell draws its text in as the frame, with their flag set
    // meanwhile: the field editor's line lies where the text was, so it keeps its place when
    // editing starts and ends.
    void editWithFrame(CoreGraphics::CGRect rect, AppKit::NSView& view, AppKit::NSText& editor,
                       const std::shared_ptr<AppKit::NSObject>& delegate, const AppKit::NSEvent* event) override;
    void selectWithFrame(CoreGraphics::CGRect rect, AppKit::NSView& view, AppKit::NSText& editor,
                         const std::shared_ptr<AppKit::NSObject>& delegate, std::size_t start, std::size_t length) override;
    AppKit::NSText& setUpFieldEditorAttributes(AppKit::NSText& textObject) override;

    // The text as drawn: aligned, cut by the line break mode without tightening, in the cell's
    // font (else the style's) and the colour (else the style's text colour for the state).
    AppKit::NSAttributedString attributedString(const std::string& text, std::shared_ptr<AppKit::NSColor> color) const;

private:
    // The title rectangle of the frame moved as the text is drawn: 2 points in when bezeled or
    // bordered, else a device pixel back.
    CoreGraphics::CGRect textRectForFrame(CoreGraphics::CGRect frame, const AppKit::NSView& view) const;

    bool selected = false;
    bool centred = true;
    bool beingEdited = false;
    bool beingSelected = false;
};

// The text field cell state: that of cellControlState, with the selection taken from the cell's
// own flag. Main thread.
StyledControlState textFieldCellControlState(const StyledTextFieldCell& cell);

} // namespace Lintel

#pragma once

#include "AppKit/NSBackgroundStyle.h"
#include "AppKit/NSControlStateValue.h"
#include "AppKit/NSLineBreakMode.h"
#include "AppKit/NSObject.h"
#include "AppKit/NSString.h"
#include "AppKit/NSView.h"

#include "CoreGraphics/CGRect.h"

#include <any>
#include <memory>
#include <string>

namespace AppKit {

class NSFont;
class NSImage;
class NSText;
class NSEvent;

// What a control draws and tracks with: its value, its state, whether it takes input and
// whether it is pressed, its text's look, and the geometry and drawing of its content. Frames
// are in the control view's space. Held by shared pointer. Main thread.
//
// The layer's own geometry: a bezeled or bordered cell keeps its content 2 points in from each
// edge; the title rectangle is the drawing rectangle; a cell's size is its title's size plus
// what the drawing rectangle leaves around it.
class NSCell : public NSObject {
public:
    NSCell() = default;

    // Initialisers for the two-phase creation (make<Cell>()): a text cell shows the string.
    virtual void initTextCell(const std::string& string);

    // Off when created.
    virtual NSControlStateValue state() const { return cellState; }
    virtual void setState(NSControlStateValue state) { cellState = state; }
    // True when created.
    virtual bool isEnabled() const { return enabled; }
    virtual void setEnabled(bool isEnabled) { enabled = isEnabled; }
    // True while the mouse holds the cell down; false when created.
    virtual bool isHighlighted() const { return highlighted; }
    virtual void setHighlighted(bool isHighlighted) { highlighted = isHighlighted; }

    // The value: text, or an object whose text it shows. A number reads from the text (0 when
    // the text is not one) and writes its shortest text.
    virtual std::string stringValue() const { return contents; }
    virtual void setStringValue(const std::string& string);
    const std::any& objectValue() const { return object; }
    // A string, double, long or int shows as its text; anything else keeps the text.
    void setObjectValue(std::any value);
    double doubleValue() const;
    void setDoubleValue(double value);
    long integerValue() const;
    void setIntegerValue(long value);
    int intValue() const;

    // The text's look. A cell without a font draws in the 12-point system font.
    std::shared_ptr<NSFont> font() const { return cellFont; }
    virtual void setFont(std::shared_ptr<NSFont> font) { cellFont = std::move(font); }
    NSTextAlignment alignment() const { return textAlignment; }
    void setAlignment(NSTextAlignment alignment) { textAlignment = alignment; }
    NSLineBreakMode lineBreakMode() const { return breakMode; }
    void setLineBreakMode(NSLineBreakMode mode) { breakMode = mode; }
    bool allowsDefaultTighteningForTruncation() const { return tightening; }
    void setAllowsDefaultTighteningForTruncation(bool allows) { tightening = allows; }
    // The value as drawn: the text with the font, alignment and line break mode.
    virtual NSAttributedString attributedStringValue() const;

    // Frame and input. False when created.
    bool isBezeled() const { return bezeled; }
    void setBezeled(bool isBezeled) { bezeled = isBezeled; }
    bool isBordered() const { return bordered; }
    void setBordered(bool isBordered) { bordered = isBordered; }
    bool isEditable() const { return editable; }
    void setEditable(bool isEditable) { editable = isEditable; }
    bool isSelectable() const { return selectable; }
    void setSelectable(bool isSelectable) { selectable = isSelectable; }
    NSFocusRingType focusRingType() const { return ringType; }
    void setFocusRingType(NSFocusRingType type) { ringType = type; }
    // Whether the cell shows that its control has the keyboard; set while its text is edited.
    bool showsFirstResponder() const { return showsFocus; }
    void setShowsFirstResponder(bool shows) { showsFocus = shows; }
    // What the cell is drawn on, and what its interior is drawn on (the same, in the base).
    virtual NSBackgroundStyle backgroundStyle() const { return background; }
    virtual void setBackgroundStyle(NSBackgroundStyle style) { background = style; }
    virtual NSBackgroundStyle interiorBackgroundStyle() const { return backgroundStyle(); }

    // The picture the cell shows beside or instead of its text; none when created.
    const std::shared_ptr<NSImage>& image() const { return picture; }
    virtual void setImage(std::shared_ptr<NSImage> image) { picture = std::move(image); }

    // The view that draws the cell; held weakly, set by the control that takes the cell.
    NSView* controlView() const { return control.lock().get(); }
    void setControlView(const std::shared_ptr<NSView>& view) { control = view; }

    // Geometry (see above).
    virtual CoreGraphics::CGRect drawingRectForBounds(CoreGraphics::CGRect rect) const;
    virtual CoreGraphics::CGRect titleRectForBounds(CoreGraphics::CGRect rect) const;
    virtual CoreGraphics::CGSize cellSizeForBounds(CoreGraphics::CGRect rect) const;
    // The size the cell needs with room to spare.
    CoreGraphics::CGSize cellSize() const;
    // Where the platform's focus ring goes: the frame while the cell shows that its control has
    // the keyboard in the key window, else nothing (the zero rectangle).
    virtual CoreGraphics::CGRect focusRingMaskBoundsForFrame(CoreGraphics::CGRect frame, NSView& view) const;
    // Draws the shape the platform's focus ring goes around (NSView::drawFocusRingMask); the
    // base draws nothing.
    virtual void drawFocusRingMaskWithFrame(CoreGraphics::CGRect frame, NSView& view)
    {
        (void)frame;
        (void)view;
    }

    // Drawing into the current graphics context: the frame (its bezel or border), then the
    // interior (its title).
    virtual void drawWithFrame(CoreGraphics::CGRect frame, NSView& view);
    virtual void drawInteriorWithFrame(CoreGraphics::CGRect frame, NSView& view);
    virtual void highlight(bool flag, CoreGraphics::CGRect frame, NSView& view);

    // Editing in a field editor placed over the drawing rectangle of the frame, as a subview of
    // the view. The editor takes the cell's text and look, and the delegate hears of its changes;
    // select shows the range selected, edit places the insertion point where the event clicked.
    virtual void editWithFrame(CoreGraphics::CGRect rect, NSView& view, NSText& editor, const std::shared_ptr<NSObject>& delegate,
                               const NSEvent* event);
    virtual void selectWithFrame(CoreGraphics::CGRect rect, NSView& view, NSText& editor, const std::shared_ptr<NSObject>& delegate,
                                 std::size_t start, std::size_t length);
    // Takes the editor away from the control view.
    virtual void endEditing(NSText& editor);
    // Gives the editor the cell's look before editing starts; returns it.
    virtual NSText& setUpFieldEditorAttributes(NSText& textObject);

protected:
    // For the cell classes that can be copied.
    NSCell(const NSCell&) = default;

private:
    void placeEditor(CoreGraphics::CGRect rect, NSView& view, NSText& editor, const std::shared_ptr<NSObject>& delegate);

    NSControlStateValue cellState = NSControlStateValueOff;
    bool enabled = true;
    bool highlighted = false;
    std::string contents;
    std::any object;
    std::shared_ptr<NSFont> cellFont;
    NSTextAlignment textAlignment = NSTextAlignment::natural;
    NSLineBreakMode breakMode = NSLineBreakMode::byWordWrapping;
    bool tightening = false;
    bool bezeled = false;
    bool bordered = false;
    bool editable = false;
    bool selectable = false;
    NSFocusRingType ringType = NSFocusRingType::defaultType;
    bool showsFocus = false;
    NSBackgroundStyle background = NSBackgroundStyle::normal;
    std::shared_ptr<NSImage> picture;
    std::weak_ptr<NSView> control;
};

// A cell that acts for a control: it carries the tag its control answers with. Main thread.
class NSActionCell : public NSCell {
public:
    long tag() const { return cellTag; }
    void setTag(long tag) { cellTag = tag; }

private:
    long cellTag = 0;
};

// Makes a cell in two phases: constructs it, then runs its text initialiser.
template <class Cell>
std::shared_ptr<Cell> makeTextCell(const std::string& string = {})
{
    auto cell = std::make_shared<Cell>();
    cell->initTextCell(string);
    return cell;
}

} // namespace AppKit

/*
 * Draws and lays out the styled text cell from its class style. initTextCell resets the flags and
 * applies the font and colours for the current state. drawWithFrame draws the background or bezel,
 * then the focus ring, then drawInteriorWithFrame. The beingEdited and beingSelected flags are
 * raised through whilePlacingFieldEditor while the field editor is placed. drawingRectForBounds
 * and drawInteriorWithFrame read those flags, and textRectForFrame gives the drawn text and the
 * field editor the same rectangle.
 */
#include "Lintel/Tables/StyledTextFieldCell.h"

#include "Lintel/Extensions/ImageOperations.h"
#include "Lintel/Extensions/TextAndContextDrawing.h"
#include "Lintel/Styles/CellControlState.h"
#include "Lintel/Styles/Styles.h"
#include "Lintel/Tables/FieldEditorStyling.h"
#include "Lintel/Controls/FocusRing.h"

#include "AppKit/NSControl.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSText.h"
#include "AppKit/NSWindow.h"

namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

namespace {

// The focus ring lies this far inside the mask bounds.
constexpr CGFloat ringInset = 2;

} // namespace

StyledControlState textFieldCellControlState(const StyledTextFieldCell& cell)
{
    // The closure supplies the cell's own selected flag to the shared cell state computation.
    return cellControlState(cell, [&cell] { return cell.isSelected(); });
}

std::shared_ptr<TextFieldCellStyle> StyledTextFieldCell::style()
{
    static const auto shared = std::make_shared<TextFieldCellStyle>();
    return shared;
}

StyledControlState StyledTextFieldCell::controlState() const { return textFieldCellControlState(*this); }

void StyledTextFieldCell::initTextCell(const std::string& string)
{
    // The flags are reset before the base initialiser runs, so controlState and applyStyle see an
    // unselected cell that is not being edited.
    selected = false;
    centred = true;
    beingEdited = false;
    beingSelected = false;
    NSTextFieldCell::initTextCell(string);
    // The system focus ring is turned off because drawWithFrame draws the style's ring instead.
    setFocusRingType(AppKit::NSFocusRingType::none);
    applyStyle();
}

void StyledTextFieldCell::applyStyle()
{
    const auto style = classStyle();
    const StyledControlState state = controlState();
    setFont(style->font());
    setTextColor(style->textColorFor(state));
    setBackgroundColor(style->backgroundColorFor(state));
    NSTextFieldCell::setBackgroundStyle(style->backgroundStyle());
}

void StyledTextFieldCell::setBackgroundStyle(AppKit::NSBackgroundStyle style)
{
    NSTextFieldCell::setBackgroundStyle(style);
    // After the base stores the background style, the text colour is set again from the style for
    // the current state.
    setTextColor(classStyle()->textColorFor(controlState()));
}

AppKit::NSBackgroundStyle StyledTextFieldCell::interiorBackgroundStyle() const { return classStyle()->interiorBackgroundStyle(); }

CGRect StyledTextFieldCell::drawingRectForBounds(CGRect rect) const
{
    // While editing or selecting, the padded rectangle is computed differently for the field
    // editor.
    return paddedDrawingRect(*this, beingEdited || beingSelected, rect, classStyle()->padding());
}

CGRect StyledTextFieldCell::titleRectForBounds(CGRect rect) const
{
    CGRect title = NSTextFieldCell::titleRectForBounds(rect);
    if (centred) {
        const CGFloat height = attributedStringValue().size().height;
        // Example: a title rectangle 22 high and text 16 high moves down 3 points and becomes 16
        // high.
        title.origin.y += (title.size.height - height) * 0.5;
        title.size.height = height;
    }
    return title;
}

void StyledTextFieldCell::drawWithFrame(CGRect frame, AppKit::NSView& view)
{
    const auto context = AppKit::NSGraphicsContext::current();
    // With no graphics context, nothing is drawn at all, the interior included.
    if (!context)
        return;
    CoreGraphics::CGContext& cg = context->cgContext();
    const auto style = classStyle();
    const StyledControlState state = controlState();
    if (drawsBackground()) {
        // Saving and restoring the state keeps the flip inside the background drawing, so the
        // focus ring and the text use the view's own coordinates.
        AppKit::NSGraphicsContext::saveGraphicsState();
        if (view.isFlipped())
            flipCurrentContext(frame);
        const auto bezel = isBezeled() || isBordered() ? style->bezelImageFor(state) : nullptr;
        if (bezel) {
            // The bezel is tinted with the control text colour and drawn over a clear fill of the
            // frame, widened by 2 points on each side.
            const auto image = tinted(bezel, *AppKit::NSColor::controlTextColor());
            cg.setFillColor(CoreGraphics::CGColor::clear());
            cg.fill(frame.insetBy(-2, 0));
            image->draw(frame, 1.0, false);
        } else if (const auto color = backgroundColor()) {
            cg.setFillColor(color->cgColor());
            cg.fill(frame);
        }
        AppKit::NSGraphicsContext::restoreGraphicsState();
    }
    // Only a control view gets the focus ring.
    if (dynamic_cast<AppKit::NSControl*>(&view) != nullptr) {
        const CGRect mask = focusRingMaskBoundsForFrame(frame, view);
        // An empty mask (the field does not show the keyboard focus) draws nothing.
        if (!mask.isEmpty())
            drawFocusRing(mask, ringInset, *style->focusRingColorFor(state));
    }
    drawInteriorWithFrame(frame, view);
}

void StyledTextFieldCell::drawInteriorWithFrame(CGRect frame, AppKit::NSView& view)
{
    // While the cell shows first responder or is being edited or selected, the field editor draws
    // the text, so nothing is drawn here.
    if (showsFirstResponder() || beingEdited || beingSelected)
        return;
    AppKit::NSAttributedString text;
    // A non-empty value wins over the placeholder. An empty value with no placeholder draws
    // nothing.
    if (!stringValue().empty())
        text = attributedString(stringValue(), nullptr);
    else if (placeholderString())
        text = attributedString(*placeholderString(), Styles::TextInput::placeholderTextColor());
    else
        return;
    text.drawInRect(textRectForFrame(frame, view));
}

CGRect StyledTextFieldCell::textRectForFrame(CGRect frame, const AppKit::NSView& view) const
{
    CGRect rect = titleRectForBounds(frame);
    if (isBezeled() || isBordered()) {
        rect.origin.x += 2;
    } else {
        const auto window = view.window();
        // The text moves left by one device pixel. Example: a backing scale of 2 gives 0.5 point,
        // and a view with no window moves 1 point.
        rect.origin.x -= 1 / (window ? window->backingScaleFactor() : 1);
    }
    return rect;
}

void StyledTextFieldCell::editWithFrame(CGRect rect, AppKit::NSView& view, AppKit::NSText& editor,
                                        const std::shared_ptr<AppKit::NSObject>& delegate, const AppKit::NSEvent* event)
{
    const CGRect text = textRectForFrame(rect, view);
    // The editor is placed in the same rectangle the text is drawn in, so the text does not shift
    // when editing starts. The flag is handed to whilePlacingFieldEditor along with the base call.
    whilePlacingFieldEditor(beingEdited, [&] { NSTextFieldCell::editWithFrame(text, view, editor, delegate, event); });
}

void StyledTextFieldCell::selectWithFrame(CGRect rect, AppKit::NSView& view, AppKit::NSText& editor,
                                          const std::shared_ptr<AppKit::NSObject>& delegate, std::size_t start, std::size_t length)
{
    const CGRect text = textRectForFrame(rect, view);
    whilePlacingFieldEditor(beingSelected, [&] { NSTextFieldCell::selectWithFrame(text, view, editor, delegate, start, length); });
}

AppKit::NSText& StyledTextFieldCell::setUpFieldEditorAttributes(AppKit::NSText& textObject)
{
    AppKit::NSText& result = NSTextFieldCell::setUpFieldEditorAttributes(textObject);
    const auto style = classStyle();
    // Only a text view gets the style's font. Every editor gets applyFieldEditorStyle with the
    // text background colour.
    if (auto* textView = dynamic_cast<AppKit::NSTextView*>(&textObject))
        textView->setFont(style->font());
    applyFieldEditorStyle(textObject, *style, style->textBackgroundColor());
    return result;
}

AppKit::NSAttributedString StyledTextFieldCell::attributedString(const std::string& text, std::shared_ptr<AppKit::NSColor> color) const
{
    // A cell with no font uses the style's font. A null colour falls back to the style's text
    // colour for the current state.
    return cellText(*this, text, font() ? font() : classStyle()->font(), color ? color : classStyle()->textColorFor(controlState()));
}

} // namespace Lintel

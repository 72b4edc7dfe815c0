/*
 * Draws a text field cell's background and its text or placeholder, and passes its colours to the
 * field editor. The background shows only when drawsBackground is set and a colour exists, both
 * here and in the editor.
 */
#include "AppKit/NSTextFieldCell.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSText.h"

namespace AppKit {

using CoreGraphics::CGRect;

NSAttributedString NSTextFieldCell::attributedStringValue() const
{
    NSAttributedString string = NSCell::attributedStringValue();
    string.attributes.foregroundColor = color;
    return string;
}

void NSTextFieldCell::drawWithFrame(CGRect frame, NSView& view)
{
    const auto context = NSGraphicsContext::current();
    if (!context)
        return;
    CoreGraphics::CGContext& cg = context->cgContext();
    if (backgroundDrawn && fill) {
        cg.setFillColor(fill->cgColor());
        cg.fill(frame);
    }
    drawInteriorWithFrame(frame, view);
}

void NSTextFieldCell::drawInteriorWithFrame(CGRect frame, NSView& view)
{
    // The field editor draws the text meanwhile; drawing it here too would show it twice.
    if (showsFirstResponder())
        return;
    if (!stringValue().empty()) {
        NSCell::drawInteriorWithFrame(frame, view);
    } else if (attributedPlaceholder) {
        attributedPlaceholder->drawInRect(titleRectForBounds(frame));
    } else if (const auto text = placeholderString()) {
        NSAttributedString shown = attributedStringValue();
        shown.string = *text;
        shown.attributes.foregroundColor = std::make_shared<NSColor>(0.5, 0.5, 0.5, 1);
        shown.drawInRect(titleRectForBounds(frame));
    }
}

NSText& NSTextFieldCell::setUpFieldEditorAttributes(NSText& textObject)
{
    textObject.setTextColor(color);
    textObject.setBackgroundColor(fill);
    textObject.setDrawsBackground(backgroundDrawn && fill);
    return textObject;
}

} // namespace AppKit

/*
 * Keeps a row's selected flag and highlight style, and marks the view for redrawing when either is
 * set. drawRect fills the whole row through drawSelectionInRect, which a subclass may override to
 * change the selection's look.
 */
#include "AppKit/NSTableRowView.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSGraphicsContext.h"

namespace AppKit {

void NSTableRowView::setSelected(bool isSelected)
{
    // An unchanged value costs no redraw; the table sets this on every row view it makes.
    if (selected == isSelected)
        return;
    selected = isSelected;
    setNeedsDisplay(true);
}

void NSTableRowView::setSelectionHighlightStyle(NSTableViewSelectionHighlightStyle style)
{
    // Unlike setSelected, this redraws even when the style is unchanged.
    highlightStyle = style;
    setNeedsDisplay(true);
}

void NSTableRowView::drawSelectionInRect(CoreGraphics::CGRect dirtyRect)
{
    // With no current context, nothing is drawn.
    if (const auto context = NSGraphicsContext::current()) {
        context->cgContext().setFillColor(NSColor::selectedContentBackgroundColor()->cgColor());
        context->cgContext().fill(dirtyRect);
    }
}

void NSTableRowView::drawRect(CoreGraphics::CGRect)
{
    // The whole row, whatever part is redrawn: its shape may depend on its neighbours.
    if (isSelected() && highlightStyle != NSTableViewSelectionHighlightStyle::none)
        drawSelectionInRect(bounds());
}

} // namespace AppKit

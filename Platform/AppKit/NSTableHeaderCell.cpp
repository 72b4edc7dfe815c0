/*
 * Gives a table column's header cell its look on top of NSTextFieldCell. An optional attributed
 * title, when set, replaces the plain string value for drawing. Plain string values clear it. The
 * title rectangle is inset and centred vertically, and a short separator is drawn after the base
 * cell draws.
 */
#include "AppKit/NSTableHeaderCell.h"

#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

namespace {

// The title keeps this far from the cell's left and right edges.
constexpr CGFloat titleInset = 4;

} // namespace

void NSTableHeaderCell::initTextCell(const std::string& string)
{
    // The base init runs first; the header's font and colours then replace whatever it set.
    NSTextFieldCell::initTextCell(string);
    setFont(NSFont::systemFont(11));
    setTextColor(NSColor::controlTextColor());
    setBackgroundColor(NSColor::controlBackgroundColor());
    setDrawsBackground(true);
}

std::shared_ptr<NSTableHeaderCell> NSTableHeaderCell::copy() const
{
    // The copy constructor is protected, so std::make_shared cannot reach it; new is called from
    // inside the class instead.
    return std::shared_ptr<NSTableHeaderCell>(new NSTableHeaderCell(*this));
}

NSAttributedString NSTableHeaderCell::attributedStringValue() const
{
    return attributedTitle ? *attributedTitle : NSTextFieldCell::attributedStringValue();
}

void NSTableHeaderCell::setAttributedStringValue(NSAttributedString string)
{
    // The base setter is used because this class's own override would discard the attributed
    // title. The plain text still matches the title's text.
    NSTextFieldCell::setStringValue(string.string);
    attributedTitle = std::move(string);
}

void NSTableHeaderCell::setStringValue(const std::string& string)
{
    attributedTitle.reset();
    NSTextFieldCell::setStringValue(string);
}

CGRect NSTableHeaderCell::titleRectForBounds(CGRect rect) const
{
    const CGFloat height = attributedStringValue().size().height;
    // With a 28-point-high cell and a 14-point title, the title starts 7 points down. Its width is
    // the cell's less 8, never below 0.
    return {{rect.origin.x + titleInset, rect.origin.y + (rect.size.height - height) * 0.5},
            {std::max<CGFloat>(0, rect.size.width - 2 * titleInset), height}};
}

void NSTableHeaderCell::drawWithFrame(CGRect frame, NSView& view)
{
    NSTextFieldCell::drawWithFrame(frame, view);
    if (const auto context = NSGraphicsContext::current()) {
        context->cgContext().setFillColor(NSColor::separatorColor()->cgColor());
        // A 1-point line at the right edge, 4 points short of the top and bottom: 20 points long
        // in a 28-point-high cell.
        context->cgContext().fill({{frame.maxX() - 1, frame.minY() + 4}, {1, std::max<CGFloat>(0, frame.size.height - 8)}});
    }
}

} // namespace AppKit

/*
 * Lays out a search field's cell as a search button strip at the left, a cancel button strip at
 * the right and the text between them. Both button rects come from strip, and betweenButtons
 * narrows the text field cell's drawing rect to the space the strips leave, which the title and
 * search text rects then use. Drawing puts the search button first, then the text, then the cancel
 * button only while there is text.
 */
#include "AppKit/NSSearchFieldCell.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSColor.h"

#include <algorithm>
#include <cmath>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

namespace {

// The widest a button's strip gets.
constexpr CGFloat buttonSide = 22;

// The layer's own pictures of the two buttons, drawn in the middle of the frame in the control
// text colour (the cancel disc at half strength, its cross cut out of it).
class SearchButtonCell final : public NSButtonCell {
public:
    void drawInteriorWithFrame(CGRect frame, NSView&) override
    {
        const CGPoint centre{frame.midX() - 1, frame.midY() - 1};
        CoreGraphics::CGMutablePath lens;
        // A lens 7 points across with a handle from 2.5 to 5.5 points out along its diagonal,
        // stroked at 0.6 of the text colour when enabled and 0.3 when not.
        lens.addEllipse({{centre.x - 3.5, centre.y - 3.5}, {7, 7}});
        lens.move({centre.x + 2.5, centre.y + 2.5});
        lens.addLine({centre.x + 5.5, centre.y + 5.5});
        NSBezierPath path(lens);
        path.setLineWidth(1.5);
        path.setLineCapStyle(CoreGraphics::CGLineCap::round);
        NSColor::controlTextColor()->withAlphaComponent(isEnabled() ? 0.6 : 0.3)->setStroke();
        path.stroke();
    }
};

class CancelButtonCell final : public NSButtonCell {
public:
    void drawInteriorWithFrame(CGRect frame, NSView&) override
    {
        const CGPoint centre{frame.midX(), frame.midY()};
        CoreGraphics::CGMutablePath disc;
        disc.addEllipse({{centre.x - 6, centre.y - 6}, {12, 12}});
        // A disc 12 points across, darker while pressed; the cross is stroked in the text
        // background colour so it reads as cut out.
        NSColor::controlTextColor()->withAlphaComponent(isHighlighted() ? 0.7 : 0.45)->setFill();
        NSBezierPath(disc).fill();
        CoreGraphics::CGMutablePath cross;
        cross.move({centre.x - 2.5, centre.y - 2.5});
        cross.addLine({centre.x + 2.5, centre.y + 2.5});
        cross.move({centre.x + 2.5, centre.y - 2.5});
        cross.addLine({centre.x - 2.5, centre.y + 2.5});
        NSBezierPath strokes(cross);
        strokes.setLineWidth(1.5);
        strokes.setLineCapStyle(CoreGraphics::CGLineCap::round);
        NSColor::textBackgroundColor()->setStroke();
        strokes.stroke();
    }
};

template <class Cell>
std::shared_ptr<NSButtonCell> makeButtonCell()
{
    // No image and no border of its own; what shows is what the cell class draws.
    auto cell = makeImageCell<Cell>(nullptr);
    cell->setImagePosition(NSCellImagePosition::imageOnly);
    cell->setBordered(false);
    return cell;
}

CGRect strip(CGRect rect, CGFloat x)
{
    // Negative x picks the right end, otherwise the left. E.g. bounds of 200 by 22 at the origin
    // give a search strip at x 0 to 22 and a cancel strip at 178 to 200; a 30-point height keeps
    // the side at 22.
    const CGFloat side = std::min(rect.size.height, buttonSide);
    return {{x < 0 ? rect.maxX() - side : rect.minX(), rect.minY()}, {side, rect.size.height}};
}

} // namespace

void NSSearchFieldCell::initTextCell(const std::string& string)
{
    NSTextFieldCell::initTextCell(string);
    searchButton = makeButtonCell<SearchButtonCell>();
    cancelButton = makeButtonCell<CancelButtonCell>();
}

// A null button gets an empty rect, which betweenButtons treats as no button.
CGRect NSSearchFieldCell::searchButtonRectForBounds(CGRect rect) const { return searchButton ? strip(rect, 0) : CGRect{}; }

CGRect NSSearchFieldCell::cancelButtonRectForBounds(CGRect rect) const { return cancelButton ? strip(rect, -1) : CGRect{}; }

CGRect NSSearchFieldCell::betweenButtons(CGRect drawing, CGRect bounds) const
{
    const CGRect search = searchButtonRectForBounds(bounds);
    const CGRect cancel = cancelButtonRectForBounds(bounds);
    const CGFloat left = search.isEmpty() ? drawing.minX() : std::max(drawing.minX(), search.maxX());
    const CGFloat right = cancel.isEmpty() ? drawing.maxX() : std::min(drawing.maxX(), cancel.minX());
    // E.g. a drawing rect from x 2 to 198 between those strips becomes 22 to 178, width 156; the
    // width never drops below 0.
    return {{left, drawing.minY()}, {std::max<CGFloat>(0, right - left), drawing.size.height}};
}

// The drawing rect already lies between the buttons, so narrowing it again changes nothing.
CGRect NSSearchFieldCell::searchTextRectForBounds(CGRect rect) const { return betweenButtons(drawingRectForBounds(rect), rect); }

CGRect NSSearchFieldCell::drawingRectForBounds(CGRect rect) const
{
    return betweenButtons(NSTextFieldCell::drawingRectForBounds(rect), rect);
}

CGRect NSSearchFieldCell::titleRectForBounds(CGRect rect) const { return searchTextRectForBounds(rect); }

void NSSearchFieldCell::drawInteriorWithFrame(CGRect frame, NSView& view)
{
    if (searchButton)
        searchButton->drawWithFrame(searchButtonRectForBounds(frame), view);
    NSTextFieldCell::drawInteriorWithFrame(frame, view);
    if (cancelButton && !stringValue().empty())
        cancelButton->drawWithFrame(cancelButtonRectForBounds(frame), view);
}

} // namespace AppKit

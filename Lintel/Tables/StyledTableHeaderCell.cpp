/*
 * Draws a column header by hand: make builds the cell, and drawWithFrame and highlight both call
 * drawHeader. drawHeader fills the tint, then draws the title, then the image over it. Because a
 * press draws the same way, no pressed look exists. The style returned by style() and the control
 * state are offered to users but play no part in drawing.
 */
#include "Lintel/Tables/StyledTableHeaderCell.h"

#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "Foundation/MainActor.h"

#include <cmath>

namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledTableHeaderCell";

} // namespace

std::shared_ptr<StyledTableHeaderCell> StyledTableHeaderCell::make(const std::string& title, std::shared_ptr<AppKit::NSImage> image)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // The tint is set first, then initTextCell, then the image, so the image given here is the
    // last thing set on the new cell.
    auto cell = std::make_shared<StyledTableHeaderCell>();
    cell->tint = AppKit::NSColor::controlBackgroundColor();
    cell->initTextCell(title);
    cell->setImage(std::move(image));
    return cell;
}

std::shared_ptr<TableViewStyle> StyledTableHeaderCell::style()
{
    static const auto shared = std::make_shared<TableViewStyle>();
    return shared;
}

StyledControlState StyledTableHeaderCell::controlState() const
{
    return viewControlState(isEnabled(), isHighlighted());
}

std::shared_ptr<AppKit::NSTableHeaderCell> StyledTableHeaderCell::copy() const
{
    // This uses new rather than make_shared because the copy constructor is protected. The copied
    // shared_ptr means the copy and the original point at the same tint colour object.
    return std::shared_ptr<StyledTableHeaderCell>(new StyledTableHeaderCell(*this));
}

void StyledTableHeaderCell::drawWithFrame(CGRect frame, AppKit::NSView&)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    drawHeader(frame);
}

// The flag is ignored, so a highlighted header is drawn exactly like a plain one.
void StyledTableHeaderCell::highlight(bool, CGRect frame, AppKit::NSView&)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    drawHeader(frame);
}

void StyledTableHeaderCell::drawHeader(CGRect frame)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const auto context = AppKit::NSGraphicsContext::current();
    // A null tint or a missing graphics context skips the fill, but the title and image are still
    // drawn.
    if (tint && context) {
        tint->setFill();
        context->cgContext().fill(frame);
    }
    const auto cellFont = font();
    // With no font the line height is 0, so the text rectangle takes the whole frame height less
    // any inset. Example: ascender 12 and descender -3 give a line height of 15.
    const CGFloat lineHeight = cellFont ? cellFont->ascender() - cellFont->descender() : 0;
    // Example: frame height 17 and line height 15 give floor(1) = 1 point above and below. A line
    // taller than the frame gives a negative inset, and that lets the text rectangle grow past the
    // frame.
    const CGFloat verticalInset = std::floor((frame.size.height - lineHeight) * 0.5);
    const CGFloat horizontalInset = frame.minX() < 5 ? 4 : 1;
    // The width and height are clamped at 0. Example: a first column at x 0 and 100 wide gives x 4
    // and width 92.
    attributedStringValue().drawInRect({{frame.minX() + horizontalInset, frame.minY() + verticalInset},
                                        {std::max<CGFloat>(0, frame.size.width - 2 * horizontalInset),
                                         std::max<CGFloat>(0, frame.size.height - 2 * verticalInset)}});
    if (const auto& picture = image()) {
        const CoreGraphics::CGSize size = picture->size();
        // Header cells start at y 0 in their header view: the frame's y is not added.
        picture->draw({{frame.minX() + (frame.size.width - size.width) * 0.5, (frame.size.height - size.height) * 0.5}, size});
    }
}

} // namespace Lintel

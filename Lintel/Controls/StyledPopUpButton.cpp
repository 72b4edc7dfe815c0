/*
 * Implements the styled pop-up button and its tool variant. The three-argument initialiser stores
 * the fixed width before the platform initialiser makes the cell, then sets the 11-point menu
 * font. The two platform initialisers stop the process. Intrinsic size starts from the platform's,
 * swaps in the fixed width, then grows to the bezel image. ToolPopUpButton runs that, then repeats
 * the bezel step with the tool style's image for the cell's state.
 */
#include "Lintel/Controls/StyledPopUpButton.h"

#include "Lintel/Controls/FocusRing.h"
#include "Lintel/Controls/detail/CellDrawing.h"

#include "AppKit/NSFont.h"
#include "AppKit/NSImage.h"
#include "Foundation/FatalError.h"
#include "Foundation/MainActor.h"


namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGSize;

void StyledPopUpButton::initWithFrame(CoreGraphics::CGRect frame, bool pullsDown, std::optional<CGFloat> fixedWidth)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledPopupButton");
    buttonLabel.reset();
    // Stored before the platform initialiser, so any sizing during it already sees the fixed
    // width.
    width = fixedWidth;
    NSPopUpButton::initWithFrame(frame, pullsDown);
    setFont(AppKit::NSFont::menuFont(11));
}

// Stops the process; only the three-argument initialiser creates this button.
void StyledPopUpButton::initWithFrame(CoreGraphics::CGRect) { Foundation::unimplementedInitializer("init(frame:)", "Lintel.StyledPopUpButton"); }

void StyledPopUpButton::initWithFrame(CoreGraphics::CGRect, bool)
{
    Foundation::unimplementedInitializer("init(frame:pullsDown:)", "Lintel.StyledPopUpButton");
}

void StyledPopUpButton::setLabel(std::optional<std::string> label)
{
    buttonLabel = std::move(label);
    if (auto* cell = styledCell())
        cell->setLabel(buttonLabel);
}

AppKit::NSEdgeInsets StyledPopUpButton::alignmentRectInsets() const
{
    return styledCell() ? StyledPopUpButtonCell::style()->alignmentRectInsets() : NSPopUpButton::alignmentRectInsets();
}

CGSize StyledPopUpButton::intrinsicContentSize() const
{
    Foundation::MainActor::assertIsolated("Lintel/StyledPopupButton");
    CGSize size = NSPopUpButton::intrinsicContentSize();
    // A fixed width of 120 gives 120 whatever the platform measured; with none set, the measured
    // width stays.
    size.width = width.value_or(size.width);
    const auto* cell = styledCell();
    if (!isBordered() || !cell)
        return size;
    // Unbordered, or without a styled cell, the size with the fixed width is final.
    return detail::sizedToBezel(size, cell->styledBezelImage(), alignmentRectInsets());
}

void StyledPopUpButton::drawRect(CoreGraphics::CGRect dirtyRect)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledPopupButton");
    NSPopUpButton::drawRect(dirtyRect);
    const auto* cell = styledCell();
    if (!cell || !showsFocusRing(*this))
        return;
    // The ring is drawn after the base drawing, 1 point wide, in the cell's ring colour.
    drawFocusRing(focusRingMaskBounds(), 1, *cell->styledFocusRingColor());
}

AppKit::NSEdgeInsets ToolPopUpButton::alignmentRectInsets() const
{
    // The tool style's insets apply only while the cell really is a tool cell.
    return dynamic_cast<ToolPopUpButtonCell*>(cell().get()) ? ToolPopUpButtonCell::style()->alignmentRectInsets()
                                                             : StyledPopUpButton::alignmentRectInsets();
}

CGSize ToolPopUpButton::intrinsicContentSize() const
{
    Foundation::MainActor::assertIsolated("Lintel/ToolPopUpButton");
    // The first pass calls alignmentRectInsets() virtually, so with a tool cell both passes
    // subtract the tool style's insets.
    const CGSize size = StyledPopUpButton::intrinsicContentSize();
    const auto* cell = dynamic_cast<ToolPopUpButtonCell*>(this->cell().get());
    if (!isBordered() || !cell)
        return size;
    // The tool style's bezel image for the cell's current state; the second pass can only widen or
    // reshape the first pass's result.
    return detail::sizedToBezel(size, ToolPopUpButtonCell::style()->bezelImageFor(cell->controlState()), alignmentRectInsets());
}

} // namespace Lintel

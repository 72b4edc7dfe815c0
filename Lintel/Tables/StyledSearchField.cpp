/*
 * Makes the platform search field take only a StyledSearchFieldCell or no cell, and sizes, aligns
 * and rings it from that cell's shared style. verticallyCenter is kept here and copied into the
 * cell, which does the centring. drawRect lets the cell draw, then adds the focus ring over the
 * whole bounds in the colour for the cell's state.
 */
#include "Lintel/Tables/StyledSearchField.h"

#include "Lintel/Extensions/EdgeInsetsArithmetic.h"
#include "Lintel/Controls/FocusRing.h"

#include "Foundation/FatalError.h"
#include "Foundation/MainActor.h"

#include <algorithm>

namespace Lintel {

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledSearchField";

} // namespace

void StyledSearchField::initWithFrame(CoreGraphics::CGRect frame)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Set before the base initialiser, so the field reads as centred while that runs.
    centred = true;
    NSSearchField::initWithFrame(frame);
    rotate(-1.0);
    rotate(1.0);
}

AppKit::NSCellClass StyledSearchField::cellClass() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return AppKit::NSCellClass::of<StyledSearchFieldCell>();
}

void StyledSearchField::setCellClass(AppKit::NSCellClass cellClass)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSSearchField::setCellClass(cellClass);
}

void StyledSearchField::setCell(std::shared_ptr<AppKit::NSCell> cell)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // No cell is allowed; any cell that is not a StyledSearchFieldCell ends the process.
    if (cell && dynamic_cast<StyledSearchFieldCell*>(cell.get()) == nullptr)
        Foundation::fatalError("StyledSearchField takes only a StyledSearchFieldCell");
    NSSearchField::setCell(std::move(cell));
}

void StyledSearchField::setVerticallyCenter(bool verticallyCenter)
{
    auto* cell = styledCell();
    if (!cell)
        Foundation::fatalError("StyledSearchField needs its StyledSearchFieldCell to centre its text");
    centred = verticallyCenter;
    cell->setVerticallyCenter(verticallyCenter);
    setNeedsDisplay(true);
}

AppKit::NSEdgeInsets StyledSearchField::alignmentRectInsets() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return styledCell() ? StyledSearchFieldCell::style()->alignmentRectInsets() : NSSearchField::alignmentRectInsets();
}

CoreGraphics::CGSize StyledSearchField::intrinsicContentSize() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const CoreGraphics::CGSize size = NSSearchField::intrinsicContentSize();
    const auto* cell = styledCell();
    // Unbezeled fields, and fields without a styled cell or a bezel image, keep the inherited
    // size.
    const auto image = cell && isBezeled() ? cell->currentBezelImage() : nullptr;
    if (!image)
        return size;
    const AppKit::NSEdgeInsets insets = alignmentRectInsets();
    // For example, inherited 100 × 22, a 60 × 28 bezel image and insets totalling 4 each way give
    // 96 × 24.
    return {std::max(size.width, image->size().width) - horizontal(insets), std::max(size.height, image->size().height) - vertical(insets)};
}

CoreGraphics::CGRect StyledSearchField::focusRingMaskBounds() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Unlike the combo box, the ring covers the whole field, button areas included.
    return bounds();
}

void StyledSearchField::drawRect(CoreGraphics::CGRect dirtyRect)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSSearchField::drawRect(dirtyRect);
    if (const auto* cell = styledCell(); cell && showsFocusRing(*this))
        drawFocusRing(focusRingMaskBounds(), 1, *StyledSearchFieldCell::style()->focusRingColorFor(cell->controlState()));
}

} // namespace Lintel

/*
 * Builds a text field that accepts only a StyledTextFieldCell and derives its layout from that
 * cell. The alignment insets come from verticalInset when the field is bezeled or bordered. The
 * baselines come from the cell's title rectangle combined with those insets, and the intrinsic
 * size grows to the bezel image. styledCell is the single point where the cell is checked: each
 * method falls back to the inherited behaviour when styledCell returns null.
 */
#include "Lintel/Tables/StyledTextField.h"

#include "AppKit/NSImage.h"
#include "Foundation/FatalError.h"
#include "Foundation/MainActor.h"

#include <algorithm>
#include <limits>

namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

std::shared_ptr<StyledTextField> StyledTextField::make(CGRect frame, CGFloat verticalInset)
{
    auto field = AppKit::make<StyledTextField>(frame);
    // initWithFrame sets the inset to 0, so any other inset has to be set after it runs.
    field->setVerticalInset(verticalInset);
    return field;
}

void StyledTextField::initWithFrame(CGRect frame)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledTextField");
    // Both fields are set before the base initialiser runs, so they hold their defaults during it.
    inset = 0;
    centred = true;
    FirstResponderAwareTextField::initWithFrame(frame);
    rotate(-1.0);
    rotate(1.0);
}

void StyledTextField::setCellClass(AppKit::NSCellClass cellClass) { NSTextField::setCellClass(cellClass); }

void StyledTextField::setCell(std::shared_ptr<AppKit::NSCell> cell)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledTextField");
    // A null cell also fails the cast, so passing none stops the process too.
    if (dynamic_cast<StyledTextFieldCell*>(cell.get()) == nullptr)
        Foundation::fatalError("StyledTextField takes only a StyledTextFieldCell");
    NSTextField::setCell(std::move(cell));
}

bool StyledTextField::isSelected() const { return styledCell() && styledCell()->isSelected(); }

void StyledTextField::setSelected(bool isSelected)
{
    // Without a styled cell, nothing is set.
    if (auto* cell = styledCell())
        cell->setSelected(isSelected);
}

void StyledTextField::setVerticallyCenter(bool verticallyCenter)
{
    centred = verticallyCenter;
    // The flag is kept on the field as well, so the value survives when there is no styled cell.
    if (auto* cell = styledCell())
        cell->setVerticallyCenter(verticallyCenter);
    setNeedsDisplay(true);
}

AppKit::NSEdgeInsets StyledTextField::alignmentRectInsets() const
{
    if (!isBezeled() && !isBordered())
        return FirstResponderAwareTextField::alignmentRectInsets();
    // Example: an inset of 3 gives top 3, left 2, bottom 3 and right 2.
    return {inset, 2, inset, 2};
}

CGFloat StyledTextField::firstBaselineOffsetFromTop() const
{
    const auto* cell = styledCell();
    if (cell == nullptr)
        return FirstResponderAwareTextField::firstBaselineOffsetFromTop();
    const CGRect bounds = this->bounds();
    const CGRect title = cell->titleRectForBounds(bounds);
    const AppKit::NSEdgeInsets insets = alignmentRectInsets();
    // Example: a flipped field with bounds at y 0, a title maxY of 16 and a top inset of 3 gives
    // 13.
    return isFlipped() ? bounds.minY() + title.maxY() - insets.top : bounds.maxY() - title.minY() + insets.top;
}

CGFloat StyledTextField::lastBaselineOffsetFromBottom() const
{
    const auto* cell = styledCell();
    if (cell == nullptr)
        return FirstResponderAwareTextField::lastBaselineOffsetFromBottom();
    const CGRect bounds = this->bounds();
    const CGRect title = cell->titleRectForBounds(bounds);
    const AppKit::NSEdgeInsets insets = alignmentRectInsets();
    // This mirrors firstBaselineOffsetFromTop but measures from the bottom edge and uses the
    // bottom inset.
    return isFlipped() ? bounds.maxY() - title.maxY() + insets.bottom : bounds.minY() + title.minY() - insets.bottom;
}

CGSize StyledTextField::intrinsicContentSize() const
{
    CGSize size = FirstResponderAwareTextField::intrinsicContentSize();
    const auto* cell = styledCell();
    if (cell == nullptr || !(isBezeled() || isBordered()))
        return size;
    // Example: an inherited 40×20 and a 60×22 bezel image give 60×22. Each dimension takes the
    // larger of the two values separately.
    if (const auto image = cell->classStyle()->bezelImageFor(cell->controlState())) {
        size.width = std::max(size.width, image->size().width);
        size.height = std::max(size.height, image->size().height);
    }
    return size;
}

CGSize WidthResizingTextField::intrinsicContentSize() const
{
    const CGSize inherited = StyledTextField::intrinsicContentSize();
    if (!cell())
        return inherited;
    // The cell is measured with unlimited width at the inherited height, so the result is the
    // width of the whole text on one line.
    return cell()->cellSizeForBounds({bounds().origin, {std::numeric_limits<CGFloat>::max(), inherited.height}});
}

} // namespace Lintel

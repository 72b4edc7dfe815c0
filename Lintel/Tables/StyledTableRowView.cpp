/*
 * Draws the row's selection as an inset shape whose corners depend on the neighbouring rows, and
 * passes the row's selection down to its subviews. The reuse identifier lives in one shared
 * string. setSelected and didAddSubview both call propagateSelection with the row's current state,
 * and drawSelectionInRect uses selectionCornerRadii to choose the corners.
 */
#include "Lintel/Tables/StyledTableRowView.h"

#include "Lintel/Extensions/RoundedRectPath.h"
#include "Lintel/Tables/PropagateSelection.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSTableView.h"
#include "Foundation/MainActor.h"

#include <algorithm>

namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledTableRowView";

std::string& identifierOfRowViews()
{
    // There is one string for the whole class, so setReuseIdentifier changes the identifier for
    // every row view.
    static std::string identifier = "StyledTableRowView";
    return identifier;
}

} // namespace

CornerRadii selectionCornerRadii(bool aboveSelected, bool belowSelected, CGFloat radius)
{
    // Example: the row above is selected and the row below is not, radius 3: {0, 0, 3, 3}. The
    // first two values take the top radius and the last two the bottom radius.
    const CGFloat top = aboveSelected ? 0 : radius;
    const CGFloat bottom = belowSelected ? 0 : radius;
    return {top, top, bottom, bottom};
}

StyledTableRowView::StyledTableRowView() { Foundation::MainActor::assertIsolated(sourceFile); }

const std::string& StyledTableRowView::reuseIdentifier() { return identifierOfRowViews(); }

void StyledTableRowView::setReuseIdentifier(std::string identifier) { identifierOfRowViews() = std::move(identifier); }

StyledControlState StyledTableRowView::controlState() const
{
    return isSelected() ? StyledControlState::defaultState | StyledControlState::selected : StyledControlState::defaultState;
}

void StyledTableRowView::setSelectionHorizontalInset(CGFloat inset)
{
    horizontalInset = inset;
    // The inset only affects drawSelectionInRect, so the row is redrawn to show the new value.
    setNeedsDisplay(true);
}

void StyledTableRowView::setSelected(bool isSelected)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSTableRowView::setSelected(isSelected);
    setNeedsDisplay(true);
    // This passes the value the base now reports rather than the argument, so the subviews get the
    // row's actual state.
    propagateSelection(*this, this->isSelected(), true);
}

void StyledTableRowView::didAddSubview(AppKit::NSView&)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // A subview added after a selection change would otherwise miss it, so every new subview is
    // given the row's current state.
    propagateSelection(*this, isSelected(), true);
}

void StyledTableRowView::drawSelectionInRect(CGRect dirtyRect)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const auto* table = dynamic_cast<const AppKit::NSTableView*>(superview());
    if (selectionHighlightStyle() == AppKit::NSTableViewSelectionHighlightStyle::none || !table) {
        NSTableRowView::drawSelectionInRect(dirtyRect);
        return;
    }
    // The shape is inset on both sides and its width is clamped at 0. Example: a dirty rect at x 0
    // and 100 wide with inset 8 gives x 8 and width 84.
    const CGRect shape{{dirtyRect.minX() + horizontalInset, dirtyRect.minY()},
                       {std::max<CGFloat>(0, dirtyRect.size.width - 2 * horizontalInset), dirtyRect.size.height}};
    // The fill colour is set before the branch, so all three shapes below are filled in the
    // style's colour for the row's state.
    classStyle()->rowBackgroundColorFor(controlState())->setFill();
    const int row = table->rowForView(*this);
    const bool above = table->isRowSelected(row - 1);
    const bool below = table->isRowSelected(row + 1);
    // With selected rows both above and below, the shape is square, so the run of selected rows
    // has no notches between them.
    if (above && below) {
        if (const auto context = AppKit::NSGraphicsContext::current())
            context->cgContext().fill(shape);
    } else if (!above && !below) {
        AppKit::NSBezierPath::bezierPathWithRoundedRect(shape, selectionCornerRadius, selectionCornerRadius)->fill();
    } else {
        bezierPath(shape, selectionCornerRadii(above, below, selectionCornerRadius))->fill();
    }
}

} // namespace Lintel

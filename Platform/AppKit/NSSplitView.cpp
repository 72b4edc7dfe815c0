/*
 * Lays subviews side by side (vertical) or one above another, with a divider between each pair,
 * and draws the dividers. A change of orientation or frame lays them out again, and each subview
 * keeps its share of the space along the split.
 */
#include "AppKit/NSSplitView.h"

#include "AppKit/NSGraphicsContext.h"

#include "Foundation/MainActor.h"

#include <algorithm>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

void NSSplitView::setVertical(bool isVertical)
{
    vertical = isVertical;
    adjustSubviews();
}

void NSSplitView::adjustSubviews()
{
    Foundation::MainActor::assertIsolated("AppKit/NSSplitView");
    const auto& views = subviews();
    if (views.empty())
        return;
    const auto along = [this](const CGRect& rect) { return vertical ? rect.size.width : rect.size.height; };
    CGFloat taken = 0;
    for (const auto& view : views)
        taken += along(view->frame());
    const CGFloat thickness = dividerThickness();
    const CGFloat room = std::max<CGFloat>(along(bounds()) - thickness * static_cast<CGFloat>(views.size() - 1), 0);
    CGFloat at = 0;
    for (const auto& view : views) {
        // Sizes keep their proportions. Widths 100 and 300 in 210 points, with a 10-point divider,
        // share 200 as 50 and 150, at x 0 and 60. If every size is zero, the shares are equal.
        const CGFloat share = taken > 0 ? along(view->frame()) / taken : 1.0 / static_cast<CGFloat>(views.size());
        const CGFloat size = room * share;
        view->setFrame(vertical ? CGRect{{at, 0}, {size, bounds().size.height}} : CGRect{{0, at}, {bounds().size.width, size}});
        at += size + thickness;
    }
}

void NSSplitView::setFrame(CGRect frame)
{
    NSView::setFrame(frame);
    adjustSubviews();
}

void NSSplitView::drawDividerInRect(CGRect rect)
{
    const auto color = dividerColor();
    if (!color || rect.isEmpty())
        return;
    color->setFill();
    NSGraphicsContext::current()->cgContext().fill(rect);
}

void NSSplitView::drawRect(CGRect)
{
    const auto& views = subviews();
    const CGFloat thickness = dividerThickness();
    // Each divider sits at the far edge of the view before it, where adjustSubviews left a gap.
    for (std::size_t index = 1; index < views.size(); ++index) {
        const CGRect before = views[index - 1]->frame();
        drawDividerInRect(vertical ? CGRect{{before.maxX(), 0}, {thickness, bounds().size.height}}
                                   : CGRect{{0, before.maxY()}, {bounds().size.width, thickness}});
    }
}

} // namespace AppKit

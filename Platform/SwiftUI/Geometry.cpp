/*
 * Builds the infinite proposal, fills a proposal's open dimensions from a size, and places a box
 * inside bounds by its alignment.
 */
#include "SwiftUI/Geometry.h"

#include <limits>

namespace SwiftUI {

ProposedViewSize ProposedViewSize::infinity()
{
    constexpr CGFloat infinite = std::numeric_limits<CGFloat>::infinity();
    return {infinite, infinite};
}

CGSize ProposedViewSize::replacingUnspecifiedDimensions(CGSize by) const
{
    return {width.value_or(by.width), height.value_or(by.height)};
}

CGPoint Alignment::origin(CGSize size, CGRect bounds) const
{
    // Per axis, -1 puts the box at the start, 1 flush with the end and 0 centred: a 20-wide box in
    // bounds at x 10, 100 wide, lands at 10, 90 or 50.
    const auto place = [](CGFloat start, CGFloat room, CGFloat length, int where) {
        return where < 0 ? start : where > 0 ? start + room - length : start + (room - length) / 2;
    };
    const int x = horizontal == HorizontalAlignment::leading ? -1 : horizontal == HorizontalAlignment::trailing ? 1 : 0;
    const int y = vertical == VerticalAlignment::top ? -1 : vertical == VerticalAlignment::bottom ? 1 : 0;
    return {place(bounds.origin.x, bounds.size.width, size.width, x),
            place(bounds.origin.y, bounds.size.height, size.height, y)};
}

} // namespace SwiftUI

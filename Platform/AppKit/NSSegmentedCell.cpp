/*
 * Keeps a segmented control's segments as label, width and enabled flag, with the selected, key
 * and pressed indices beside them. Each per-segment accessor checks isSegment first, so an index
 * outside the segments reads as no label, width 0 or disabled, and writes nothing. Hit testing,
 * the cell's size and drawing all lay segments out through segmentFrames, so they always agree.
 */
#include "AppKit/NSSegmentedCell.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"

#include <algorithm>
#include <cmath>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

namespace {

// Around a label in a segment sized to it, and above and below the text in the cell's size.
constexpr CGFloat labelPadding = 6;
constexpr CGFloat verticalPadding = 4;

} // namespace

void NSSegmentedCell::initTextCell(const std::string& string)
{
    NSActionCell::initTextCell(string);
    // Segments sized to their labels are measured in this font, so it is set when the cell is
    // made.
    setFont(NSFont::systemFont(13));
}

void NSSegmentedCell::setSegmentCount(long count)
{
    // A negative count empties the cell. The selection is cleared when it no longer names a
    // segment: selected 4, then shrunk to 3 segments, gives -1.
    segments.resize(static_cast<std::size_t>(std::max(0L, count)));
    if (!isSegment(selected))
        selected = -1;
}

std::optional<std::string> NSSegmentedCell::labelForSegment(long segment) const
{
    return isSegment(segment) ? segments[static_cast<std::size_t>(segment)].label : std::nullopt;
}

void NSSegmentedCell::setLabel(std::string label, long segment)
{
    if (isSegment(segment))
        segments[static_cast<std::size_t>(segment)].label = std::move(label);
}

CGFloat NSSegmentedCell::widthForSegment(long segment) const
{
    return isSegment(segment) ? segments[static_cast<std::size_t>(segment)].width : 0;
}

void NSSegmentedCell::setWidth(CGFloat width, long segment)
{
    if (isSegment(segment))
        segments[static_cast<std::size_t>(segment)].width = width;
}

bool NSSegmentedCell::isEnabledForSegment(long segment) const
{
    return isSegment(segment) && segments[static_cast<std::size_t>(segment)].enabled;
}

void NSSegmentedCell::setEnabled(bool enabled, long segment)
{
    if (isSegment(segment))
        segments[static_cast<std::size_t>(segment)].enabled = enabled;
}

void NSSegmentedCell::setSelectedSegment(long segment) { selected = isSegment(segment) ? segment : -1; }

long NSSegmentedCell::segmentHighlightState(long segment) const
{
    // Pressing wins over resting. With 2 selected and 3 pressed, segment 3 answers 2 and segment 2
    // answers 4. Pressing 2 itself gives 3.
    const bool isSelected = segment == selected;
    if (segment == pressed)
        return isSelected ? 3 : 2;
    return isSelected ? 4 : 1;
}

NSAttributedString NSSegmentedCell::labelText(long segment) const
{
    // A missing label becomes the empty string, and a missing font becomes the 13-point system
    // font. Tail truncation shortens a label that is wider than a fixed-width segment.
    auto paragraph = std::make_shared<NSParagraphStyle>(NSParagraphStyle{NSTextAlignment::center, NSLineBreakMode::byTruncatingTail, false});
    return {labelForSegment(segment).value_or(""), {font() ? font() : NSFont::systemFont(13), NSColor::controlTextColor(), paragraph}};
}

std::vector<CGRect> NSSegmentedCell::segmentFrames(CGRect frame) const
{
    std::vector<CGRect> frames;
    CGFloat x = frame.minX();
    for (long segment = 0; segment < segmentCount(); ++segment) {
        CGFloat width = widthForSegment(segment);
        // A zero or negative width sizes the segment to its label. A label 40.3 points wide gives
        // ceil 41 plus 6 on each side, 53.
        if (width <= 0)
            width = std::ceil(labelText(segment).size().width) + 2 * labelPadding;
        frames.push_back({{x, frame.minY()}, {width, frame.height()}});
        x += width;
    }
    return frames;
}

long NSSegmentedCell::segmentAtPoint(CoreGraphics::CGPoint point, CGRect frame) const
{
    const std::vector<CGRect> frames = segmentFrames(frame);
    for (std::size_t segment = 0; segment < frames.size(); ++segment)
        if (frames[segment].contains(point))
            return static_cast<long>(segment);
    return -1;
}

CGSize NSSegmentedCell::cellSizeForBounds(CGRect rect) const
{
    CGFloat width = 0;
    for (const CGRect& segment : segmentFrames(rect))
        width += segment.width();
    // Only the segments' widths are summed, so the rectangle's origin does not matter. Height
    // comes from the first segment's label: a 15.5-point line gives 16 + 8 = 24.
    return {width, std::ceil(labelText(0).size().height) + 2 * verticalPadding};
}

void NSSegmentedCell::drawWithFrame(CGRect frame, NSView& view)
{
    if (NSGraphicsContext::current()) {
        // The interior is drawn even without a context; each segment then returns early.
        const auto border = NSBezierPath::bezierPathWithRoundedRect(frame.insetBy(0.5, 0.5), 4, 4);
        NSColor(0.05, 0.05, 0.05, 1).setStroke();
        border->stroke();
    }
    drawInteriorWithFrame(frame, view);
}

void NSSegmentedCell::drawInteriorWithFrame(CGRect frame, NSView& view)
{
    const std::vector<CGRect> frames = segmentFrames(frame);
    for (std::size_t segment = 0; segment < frames.size(); ++segment)
        drawSegment(static_cast<long>(segment), frames[segment], view);
}

void NSSegmentedCell::drawSegment(long segment, CGRect frame, NSView&)
{
    const auto context = NSGraphicsContext::current();
    if (!context)
        return;
    const long highlight = segmentHighlightState(segment);
    // State 1 gets no fill. Selected at rest (4) is a lighter grey than pressed (2 or 3).
    if (highlight != 1) {
        const CGFloat grey = highlight == 4 ? 0.35 : 0.18;
        NSColor(grey, grey, grey, 1).setFill();
        context->cgContext().fill(frame.insetBy(1, 1));
    }
    const NSAttributedString label = labelText(segment);
    const CGFloat height = label.size().height;
    // The label spans the segment's full width, so the centred alignment centres it across.
    label.drawInRect({{frame.minX(), frame.midY() - height / 2}, {frame.width(), height}});
}

} // namespace AppKit

#pragma once

#include "AppKit/NSCell.h"

#include <optional>
#include <string>
#include <vector>

namespace AppKit {

// The cell of a segmented control: its segments, each with an optional label, a width (0: sized
// to its label), an enabled flag, and the selected one; which segment is pressed and which one
// has the keyboard. Frames are in the control view's space. Main thread.
//
// The layer's own decisions, where the platform leaves them open:
// - a segment of width 0 is as wide as its label in the cell's font (the 13-point system font
//   when none) plus 6 points each side; the segments lie left to right from the frame's left at
//   its full height;
// - segmentHighlightState answers 1 for a segment at rest, 2 while pressed, 3 while pressed and
//   selected, and 4 selected; keySegment is the segment the arrow keys reached, the selected one
//   (else the first) when the control takes the keyboard;
// - the cell's size is the segments' widths by the font's line height plus 4 points above and
//   below.
class NSSegmentedCell : public NSActionCell {
public:
    void initTextCell(const std::string& string) override;

    long segmentCount() const { return static_cast<long>(segments.size()); }
    // New segments have no label, width 0 and are enabled.
    void setSegmentCount(long count);
    // None when the segment has no label (or there is no such segment).
    std::optional<std::string> labelForSegment(long segment) const;
    void setLabel(std::string label, long segment);
    // Points; 0 sizes the segment to its label.
    CoreGraphics::CGFloat widthForSegment(long segment) const;
    virtual void setWidth(CoreGraphics::CGFloat width, long segment);
    bool isEnabledForSegment(long segment) const;
    void setEnabled(bool enabled, long segment);
    // -1 when none is selected.
    long selectedSegment() const { return selected; }
    // An index outside the segments selects none.
    void setSelectedSegment(long segment);

    // How the segment is drawn pressed or selected (see above).
    virtual long segmentHighlightState(long segment) const;
    // The segment that has the keyboard.
    virtual long keySegment() const { return key; }
    void setKeySegment(long segment) { key = segment; }
    // The segment being pressed; -1 when none.
    void setPressedSegment(long segment) { pressed = segment; }

    // Where each segment lies in the frame, left to right.
    std::vector<CoreGraphics::CGRect> segmentFrames(CoreGraphics::CGRect frame) const;
    // The segment at the point; -1 when none.
    long segmentAtPoint(CoreGraphics::CGPoint point, CoreGraphics::CGRect frame) const;
    CoreGraphics::CGSize cellSizeForBounds(CoreGraphics::CGRect rect) const override;

    // A rounded frame round the segments, then the interior.
    void drawWithFrame(CoreGraphics::CGRect frame, NSView& view) override;
    // Each segment in its frame, left to right.
    void drawInteriorWithFrame(CoreGraphics::CGRect frame, NSView& view) override;
    // The segment's label centred, over a darker fill while pressed or selected.
    virtual void drawSegment(long segment, CoreGraphics::CGRect frame, NSView& view);

private:
    struct Segment {
        std::optional<std::string> label;
        CoreGraphics::CGFloat width = 0;
        bool enabled = true;
    };

    NSAttributedString labelText(long segment) const;
    bool isSegment(long segment) const { return segment >= 0 && segment < segmentCount(); }

    std::vector<Segment> segments;
    long selected = -1;
    long key = 0;
    long pressed = -1;
};

} // namespace AppKit

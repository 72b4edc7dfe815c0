#pragma once

#include "Lintel/Styles/ControlStyle.h"

namespace Lintel {

// The look of a segmented control: tab type and colours on a clear background, window-tab bezels
// per segment, and the space inside and around each segment. Main thread.
class SegmentedCellStyle : public ControlStyle {
public:
    SegmentedCellStyle();

    // Points, top, left, bottom, right.
    AppKit::NSEdgeInsets segmentPadding() const { return stored.segmentPadding; }
    void setSegmentPadding(AppKit::NSEdgeInsets insets) { stored.segmentPadding = insets; }
    AppKit::NSEdgeInsets segmentMargin() const { return stored.segmentMargin; }
    void setSegmentMargin(AppKit::NSEdgeInsets insets) { stored.segmentMargin = insets; }

private:
    struct {
        AppKit::NSEdgeInsets segmentPadding;
        AppKit::NSEdgeInsets segmentMargin;
    } stored;
};

} // namespace Lintel

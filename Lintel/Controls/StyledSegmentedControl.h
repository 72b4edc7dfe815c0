#pragma once

#include "Lintel/Styles/SegmentedCellStyle.h"
#include "Lintel/Styles/StyledControl.h"

#include "AppKit/NSSegmentedControl.h"

#include <map>
#include <memory>
#include <string>

namespace Lintel {

// The cell of the library's segmented control: each segment draws the bezel image of its own
// state (as tall as the image, centred on its frame, never faded), its label centred in the
// style's font and the state's colour, and, for the key segment while the control has the
// keyboard, the library's focus ring. Its class style is one SegmentedCellStyle. Main thread.
class StyledSegmentedCell : public AppKit::NSSegmentedCell, public StyledControl<SegmentedCellStyle> {
public:
    static std::shared_ptr<SegmentedCellStyle> style();
    std::shared_ptr<SegmentedCellStyle> classStyle() const override { return style(); }

    // Hides the selection and forgets the segments' frames, then runs the segmented cell's.
    void initTextCell(const std::string& string) override;

    // The shared cell rule; it colours the focus ring and sizes the control.
    StyledControlState controlState() const override;
    // Default (with disabled for a disabled cell), highlighted while the segment's highlight state
    // is 2, 3 or 5, selected for the selected segment unless the selection is hidden.
    StyledControlState segmentState(long segment) const;
    // The segment as drawn in the frame: the frame's width by its state image's height (less the
    // margins), centred on the frame.
    CoreGraphics::CGRect segmentRect(long segment, CoreGraphics::CGRect frame) const;

    // True when created; setting it does not redraw.
    bool hideSelection() const { return hidden; }
    void setHideSelection(bool hide) { hidden = hide; }
    // The frame each segment was last drawn in; never cleared.
    const std::map<long, CoreGraphics::CGRect>& cachedSegmentFrames() const { return cachedFrames; }

    AppKit::NSBackgroundStyle interiorBackgroundStyle() const override;
    AppKit::NSBackgroundStyle interiorBackgroundStyleForSegment(long segment) const;
    // A labelled segment (with the cell's font) is as wide as its label in the cell's font plus
    // the style's horizontal padding, whatever width is given. The cell's font (13 points) is not
    // the style's it draws in (12 points), so a segment is a little wider than its drawn label.
    void setWidth(CoreGraphics::CGFloat width, long segment) override;
    // The key segment's rectangle in the frame it was last drawn in; the zero rectangle before.
    CoreGraphics::CGRect focusRingMaskBoundsForFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) const override;

    // The interior only: no bezel of the segmented cell's own.
    void drawWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    void drawSegment(long segment, CoreGraphics::CGRect frame, AppKit::NSView& view) override;

private:
    bool hidden = true;
    std::map<long, CoreGraphics::CGRect> cachedFrames;
};

// The library's segmented control, drawn by a StyledSegmentedCell, at least as large as its
// bezel image. Main thread.
class StyledSegmentedControl : public AppKit::NSSegmentedControl {
public:
    void initWithFrame(CoreGraphics::CGRect frame) override;

    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<StyledSegmentedCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { NSSegmentedControl::setCellClass(cellClass); }
    StyledSegmentedCell* styledCell() const { return dynamic_cast<StyledSegmentedCell*>(cell().get()); }

    // The styled cell's; false without one. Setting stores it there and always redraws.
    bool hideSelection() const;
    void setHideSelection(bool hide);

    // The segmented control's size, raised to the bezel image of the cell's state.
    CoreGraphics::CGSize intrinsicContentSize() const override;
};

} // namespace Lintel

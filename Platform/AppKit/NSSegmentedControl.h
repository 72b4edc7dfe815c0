#pragma once

#include "AppKit/NSControl.h"
#include "AppKit/NSSegmentedCell.h"

#include <optional>
#include <string>

namespace AppKit {

// A row of segments, one of which the user selects: drawn and kept by its NSSegmentedCell (see
// there). A press on an enabled segment shows it pressed until the release; a release on the same
// segment selects it and sends the action. It takes the keyboard: the left and right arrows move
// the key segment, Space selects it. Made with make<NSSegmentedControl>(frame). Main thread.
class NSSegmentedControl : public NSControl {
public:
    using NSControl::NSControl;

    NSCellClass cellClass() const override { return NSCellClass::of<NSSegmentedCell>(); }
    // The cell as a segmented cell; null when it is another.
    NSSegmentedCell* segmentedCell() const { return dynamic_cast<NSSegmentedCell*>(cell().get()); }

    // The cell's, each; nothing without a segmented cell.
    long segmentCount() const;
    void setSegmentCount(long count);
    std::optional<std::string> labelForSegment(long segment) const;
    void setLabel(std::string label, long segment);
    CoreGraphics::CGFloat widthForSegment(long segment) const;
    void setWidth(CoreGraphics::CGFloat width, long segment);
    using NSControl::setEnabled;
    void setEnabled(bool enabled, long segment);
    long selectedSegment() const;
    void setSelectedSegment(long segment);

    // The cell's size.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    // Laid out from the top left, as buttons are.
    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() const override { return true; }
    // The selected segment (else the first) takes the keyboard.
    bool becomeFirstResponder() override;
    void keyDown(const NSEvent& event) override;
    void mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;

private:
    // The segment under the event, if enabled; -1 otherwise.
    long segmentUnder(const NSEvent& event) const;
    void choose(long segment);

    long pressedOn = -1;
};

} // namespace AppKit

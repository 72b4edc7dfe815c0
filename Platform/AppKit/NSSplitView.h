#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"

#include <memory>

namespace AppKit {

// A view that fills itself with its subviews side by side: one above the other with horizontal
// dividers between them (the default), or in a row with vertical dividers. As it is resized, and
// when asked to adjust them, the subviews keep their shares of the room along its axis. Flipped.
// Main thread.
class NSSplitView : public NSView {
public:
    using NSView::NSView;

    bool isFlipped() const override { return true; }
    // False when created: the subviews are stacked from the top.
    bool isVertical() const { return vertical; }
    void setVertical(bool isVertical);

    // 1 point of the separator colour.
    virtual CoreGraphics::CGFloat dividerThickness() const { return 1; }
    virtual std::shared_ptr<NSColor> dividerColor() const { return NSColor::separatorColor(); }
    // Fills the divider's rectangle with the divider colour.
    virtual void drawDividerInRect(CoreGraphics::CGRect rect);

    // Lays the subviews out along the axis, each taking the share of the room that its size took
    // of the room the subviews took before; equal shares when they took none.
    void adjustSubviews();

    void setFrame(CoreGraphics::CGRect frame) override;
    // Draws a divider between each two subviews.
    void drawRect(CoreGraphics::CGRect dirtyRect) override;

private:
    bool vertical = false;
};

} // namespace AppKit

#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"

#include <memory>

namespace AppKit {

// The view a scroll view shows its document through: the document view is its one subview, with
// its frame's origin at (0, 0), and the clip view's bounds origin is the point of the document
// shown at its corner. It is flipped when the document is. Main thread.
class NSClipView : public NSView {
public:
    using NSView::NSView;

    std::shared_ptr<NSView> documentView() const { return document; }
    // Replaces the document view (null: none) and shows it from its origin.
    void setDocumentView(std::shared_ptr<NSView> view);
    bool isFlipped() const override { return document && document->isFlipped(); }

    // Shows the document from the point (in its space), kept where the document still fills the
    // clip view; each move is posted as a bounds change, then the document prepares what comes
    // into sight and the enclosing scroll view follows.
    void scrollToPoint(CoreGraphics::CGPoint point);
    // The bounds proposed, moved so that they lie within the document where it is larger, and at
    // its origin along an axis where it is not.
    CoreGraphics::CGRect constrainBoundsRect(CoreGraphics::CGRect proposedBounds) const;
    // The part of the document shown, in the document's space.
    CoreGraphics::CGRect documentVisibleRect() const;

    // Fills the bounds with the background colour behind the document when set; true and the
    // text background colour when created.
    bool drawsBackground() const { return backgroundDrawn; }
    void setDrawsBackground(bool draws);
    const std::shared_ptr<NSColor>& backgroundColor() const { return background; }
    void setBackgroundColor(std::shared_ptr<NSColor> color);

    void setFrame(CoreGraphics::CGRect frame) override;
    void drawRect(CoreGraphics::CGRect dirtyRect) override;

private:
    // Keeps the shown point within the document after a change of either size.
    void reflectDocumentChange();

    std::shared_ptr<NSView> document;
    std::shared_ptr<Foundation::AnyObject> documentFrameObservation;
    bool backgroundDrawn = true;
    std::shared_ptr<NSColor> background = NSColor::textBackgroundColor();
};

} // namespace AppKit

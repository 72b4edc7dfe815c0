#pragma once

#include "AppKit/NSClipView.h"
#include "AppKit/NSView.h"

#include <memory>

namespace AppKit {

// A view that shows part of a larger document view through its content view, a clip view that
// fills it, and scrolls it by the wheel (or a touchpad's swipe) over it and by the keyboard (Page
// Up and Down, Home and End, the arrows). A document with a header view (a table) gets it in a
// second clip view along the top, which follows the content's sideways scrolling. The views
// inside find it as their enclosing scroll view. Not flipped; no scrollers are drawn. Main thread.
class NSScrollView : public NSView {
public:
    // Makes the content view.
    explicit NSScrollView(CoreGraphics::CGRect frame = {});

    const std::shared_ptr<NSClipView>& contentView() const { return content; }
    std::shared_ptr<NSView> documentView() const { return content->documentView(); }
    void setDocumentView(std::shared_ptr<NSView> view);
    // The part of the document shown, in the document's space.
    CoreGraphics::CGRect documentVisibleRect() const { return content->documentVisibleRect(); }

    // The content view's background.
    bool drawsBackground() const { return content->drawsBackground(); }
    void setDrawsBackground(bool draws) { content->setDrawsBackground(draws); }
    const std::shared_ptr<NSColor>& backgroundColor() const { return content->backgroundColor(); }
    void setBackgroundColor(std::shared_ptr<NSColor> color) { content->setBackgroundColor(std::move(color)); }

    // Places the header's clip view along the top, at the header view's height, and the content
    // view under it.
    void tile();
    // Brings the header's clip view to the content view's sideways position; the content view
    // calls it after each scroll.
    void reflectScrolledClipView(NSClipView& clipView);

    void setFrame(CoreGraphics::CGRect frame) override;
    // Its whole bounds: a document that shows its focus ring around the scroll view (a table)
    // gets the ring along its edges.
    CoreGraphics::CGRect focusRingMaskBounds() const override { return bounds(); }
    void drawFocusRingMask() override;
    void keyDown(const NSEvent& event) override;
    // Scrolls by the event's deltas: points when they are precise, else lines. Without a document
    // the event goes on up the responder chain.
    void scrollWheel(const NSEvent& event) override;

private:
    // The header view the document carries, null when none.
    std::shared_ptr<NSView> documentHeaderView() const;
    // Scrolls the content by the distance, in the document's space.
    void scrollBy(CoreGraphics::CGFloat dx, CoreGraphics::CGFloat dy);

    std::shared_ptr<NSClipView> content;
    std::shared_ptr<NSClipView> header;
    // Points scrolled by an arrow key and by each line of a wheel that scrolls by lines, and kept
    // in sight from the page before by Page Up and Down.
    static constexpr CoreGraphics::CGFloat line = 10;
    static constexpr CoreGraphics::CGFloat pageOverlap = 10;
};

} // namespace AppKit

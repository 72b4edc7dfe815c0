/*
 * Shows one document view placed at its own origin and scrolls by moving the clip view's bounds
 * origin, clamped so that the shown area stays inside the document. A new document, a change to
 * the document's frame (heard through a notification) and a change to the clip view's own frame
 * all run scrollToPoint at the current origin. scrollToPoint clamps the origin again, asks the
 * document to prepare its visible part and tells any enclosing scroll view. An optional background
 * colour fills the dirty area.
 */
#include "AppKit/NSClipView.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSScrollView.h"

#include "Foundation/MainActor.h"
#include "Foundation/NotificationCenter.h"

#include <algorithm>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

void NSClipView::setDocumentView(std::shared_ptr<NSView> view)
{
    Foundation::MainActor::assertIsolated("AppKit/NSClipView");
    // Setting the same view again does nothing, which keeps its scroll position and its
    // observation.
    if (view == document)
        return;
    // The old observation is dropped first, so frame changes of the old document stop calling
    // back.
    documentFrameObservation.reset();
    if (document)
        document->removeFromSuperview();
    document = std::move(view);
    setBoundsOrigin({});
    if (!document)
        return;
    // The document keeps its size but is moved to the clip view's origin.
    document->setFrame({{}, document->frame().size});
    addSubview(document);
    // A document that grows or shrinks keeps the clip view within it; the observation ends with
    // its token.
    documentFrameObservation = Foundation::NotificationCenter::defaultCenter().addObserver(
        NSViewFrameDidChangeNotification, document.get(), [this](const Foundation::Notification&) { reflectDocumentChange(); });
    reflectDocumentChange();
}

CGRect NSClipView::constrainBoundsRect(CGRect proposedBounds) const
{
    // With no document, the origin is forced to zero.
    if (!document)
        return {{}, proposedBounds.size};
    const CoreGraphics::CGSize content = document->frame().size;
    const auto constrain = [](CGFloat origin, CGFloat shown, CGFloat whole) {
        // For a document 500 wide shown 200 wide, the origin stays within 0 to 300, so 350 becomes
        // 300. A document narrower than the view pins the origin at 0.
        return std::clamp<CGFloat>(origin, 0, std::max<CGFloat>(0, whole - shown));
    };
    return {{constrain(proposedBounds.origin.x, proposedBounds.size.width, content.width),
             constrain(proposedBounds.origin.y, proposedBounds.size.height, content.height)},
            proposedBounds.size};
}

void NSClipView::scrollToPoint(CGPoint point)
{
    Foundation::MainActor::assertIsolated("AppKit/NSClipView");
    setBoundsOrigin(constrainBoundsRect({point, bounds().size}).origin);
    if (document)
        document->prepareContentInRect(documentVisibleRect());
    if (auto* scrollView = dynamic_cast<NSScrollView*>(superview()))
        scrollView->reflectScrolledClipView(*this);
}

CGRect NSClipView::documentVisibleRect() const
{
    if (!document)
        return {};
    // The visible rectangle is in the clip view's bounds coordinates, cut down to the document's
    // frame.
    return bounds().intersection(document->frame());
}

void NSClipView::reflectDocumentChange() { scrollToPoint(bounds().origin); }

void NSClipView::setFrame(CGRect frame)
{
    NSView::setFrame(frame);
    // After a resize the old origin may lie past the new maximum, so it is clamped again.
    reflectDocumentChange();
}

void NSClipView::setDrawsBackground(bool draws)
{
    backgroundDrawn = draws;
    setNeedsDisplay(true);
}

void NSClipView::setBackgroundColor(std::shared_ptr<NSColor> color)
{
    background = std::move(color);
    setNeedsDisplay(true);
}

void NSClipView::drawRect(CGRect dirtyRect)
{
    // Nothing is filled unless drawing is on and a colour is set.
    if (!backgroundDrawn || !background)
        return;
    CoreGraphics::CGContext& cg = NSGraphicsContext::current()->cgContext();
    cg.setFillColor(background->cgColor());
    // Only the dirty rectangle is filled, not the whole bounds.
    cg.fill(dirtyRect);
}

} // namespace AppKit

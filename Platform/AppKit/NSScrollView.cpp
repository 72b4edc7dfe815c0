/*
 * Keeps a content clip view and, once a document has a header, a header clip view, both laid out
 * by tile: the header along the top, the content below. setDocumentView and setFrame both end in
 * tile, which ends in reflectScrolledClipView, so the header's sideways position follows the
 * content's. Wheel and key events become scrollBy or scrollToPoint calls on the content clip view.
 */
#include "AppKit/NSScrollView.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSTableHeaderView.h"
#include "AppKit/NSTableView.h"

#include "Foundation/MainActor.h"

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

NSScrollView::NSScrollView(CGRect frame)
    : NSView(frame)
    , content(std::make_shared<NSClipView>(CGRect{{}, frame.size}))
{
    addSubview(content);
}

void NSScrollView::setDocumentView(std::shared_ptr<NSView> view)
{
    Foundation::MainActor::assertIsolated("AppKit/NSScrollView");
    content->setDocumentView(std::move(view));
    const auto headerView = documentHeaderView();
    // The header clip view is made only the first time a document with a header arrives and is
    // kept afterwards; a later document without one leaves it with no document view and zero
    // height.
    if (headerView && !header) {
        header = std::make_shared<NSClipView>();
        header->setDrawsBackground(false);
        addSubview(header);
    }
    if (header)
        header->setDocumentView(headerView);
    tile();
}

std::shared_ptr<NSView> NSScrollView::documentHeaderView() const
{
    const auto* table = dynamic_cast<const NSTableView*>(content->documentView().get());
    return table ? table->headerView() : nullptr;
}

void NSScrollView::tile()
{
    const CGRect whole = bounds();
    const auto headerView = header ? header->documentView() : nullptr;
    // Clamped so the content height never goes negative. E.g. bounds of 300 by 200 and a 24-point
    // header give a header at y 176, 300 by 24, and content 300 by 176 at the origin (y up, so the
    // top strip is the header).
    const CGFloat headerHeight = headerView ? std::min(headerView->frame().size.height, whole.size.height) : 0;
    if (header)
        header->setFrame({{0, whole.size.height - headerHeight}, {whole.size.width, headerHeight}});
    content->setFrame({{}, {whole.size.width, whole.size.height - headerHeight}});
    reflectScrolledClipView(*content);
}

void NSScrollView::reflectScrolledClipView(NSClipView& clipView)
{
    // Only the content clip view drives the header, and only its x; the header stays at y 0.
    if (&clipView == content.get() && header)
        header->scrollToPoint({content->bounds().origin.x, 0});
}

void NSScrollView::setFrame(CGRect frame)
{
    NSView::setFrame(frame);
    tile();
}

void NSScrollView::scrollBy(CGFloat dx, CGFloat dy)
{
    const CGRect shown = content->bounds();
    content->scrollToPoint({shown.origin.x + dx, shown.origin.y + dy});
}

void NSScrollView::scrollWheel(const NSEvent& event)
{
    Foundation::MainActor::assertIsolated("AppKit/NSScrollView");
    if (!documentView()) {
        NSView::scrollWheel(event);
        return;
    }
    // E.g. a line-based wheel with delta y 3 in an unflipped clip view moves the origin by +30
    // points, towards the document's top; a flipped one moves it by -30.
    const CGFloat unit = event.hasPreciseScrollingDeltas() ? 1 : line;
    // Positive deltas move the content down and right: the part shown moves towards the
    // document's top and left.
    const CGFloat up = content->isFlipped() ? -1 : 1;
    scrollBy(-event.scrollingDeltaX() * unit, up * event.scrollingDeltaY() * unit);
}

void NSScrollView::drawFocusRingMask()
{
    NSColor::black()->setFill();
    NSBezierPath::bezierPathWithRoundedRect(bounds(), 0, 0)->fill();
}

void NSScrollView::keyDown(const NSEvent& event)
{
    const auto key = event.specialKey();
    const CGRect shown = content->bounds();
    const auto document = documentView();
    // Towards the document's top, in its space.
    const CGFloat up = content->isFlipped() ? -1 : 1;
    // At least one line: a 176-point view pages by 166, a 15-point one by 10 rather than 5.
    const CGFloat page = std::max<CGFloat>(shown.size.height - pageOverlap, line);
    if (!document || !key) {
        NSView::keyDown(event);
        return;
    }
    switch (*key) {
    case NSEventSpecialKey::pageUp:
        scrollBy(0, up * page);
        return;
    case NSEventSpecialKey::pageDown:
        scrollBy(0, -up * page);
        return;
    case NSEventSpecialKey::upArrow:
        scrollBy(0, up * line);
        return;
    case NSEventSpecialKey::downArrow:
        scrollBy(0, -up * line);
        return;
    case NSEventSpecialKey::leftArrow:
        scrollBy(-line, 0);
        return;
    case NSEventSpecialKey::rightArrow:
        scrollBy(line, 0);
        return;
    case NSEventSpecialKey::home:
        // Home goes to the document's top edge in its own space (y 0 when flipped, its height when
        // not) and End to the bottom; x is kept.
        content->scrollToPoint({shown.origin.x, content->isFlipped() ? 0 : document->frame().size.height});
        return;
    case NSEventSpecialKey::end:
        content->scrollToPoint({shown.origin.x, content->isFlipped() ? document->frame().size.height : 0});
        return;
    default:
        NSView::keyDown(event);
        return;
    }
}

} // namespace AppKit

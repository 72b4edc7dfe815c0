/*
 * Keeps a tree of views: each holds its subviews by shared pointer and points back to its
 * superview with a plain pointer, so the destructor clears those back pointers. Moving a view in
 * or out of the tree hands back the keyboard, sends will-move hooks, detaches, then sends did-move
 * hooks, in that order. convert and hitTest walk frames up or down the tree, flipping y where a
 * view and its superview disagree, and drawHierarchy recurses the same way. Layout resolves each
 * subview's constraints against its superview and earlier siblings in constrainedFrame and
 * recurses through every child.
 */
#include "AppKit/NSView.h"

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSGestureRecognizer.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSMenu.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSWindow.h"
#include "AppKit/detail/SystemFocusRing.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/FatalError.h"
#include "Foundation/MainActor.h"
#include "Foundation/NotificationCenter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

NSView::NSView(CGRect frame) : viewFrame(frame)
{
    Foundation::MainActor::assertIsolated("AppKit/NSView");
}

NSView::~NSView()
{
    // Subviews may outlive this view through other owners, so they must not keep pointing at it.
    for (const auto& child : children) {
        child->parent = nullptr;
    }
    // Each recognizer's attachedTo points back here and is cleared the same way.
    for (const auto& recognizer : recognizers)
        recognizer->attachedTo = nullptr;
}

void NSView::setFrame(CGRect frame)
{
    Foundation::MainActor::assertIsolated("AppKit/NSView");
    // An unchanged frame redraws nothing and posts nothing.
    if (frame == viewFrame)
        return;
    // A move alone redraws and notifies but runs no layout, and updates neither tracking areas nor
    // cursor rectangles.
    const bool resized = frame.size != viewFrame.size;
    viewFrame = frame;
    setNeedsDisplay(true);
    if (resized) {
        layout();
        updateTrackingAreas();
        invalidateCursorRects();
    }
    if (postsFrameChanges)
        postNotification(NSViewFrameDidChangeNotification);
    // Bounds follow the frame's size, so they change only on a resize.
    if (resized && postsBoundsChanges)
        postNotification(NSViewBoundsDidChangeNotification);
}

void NSView::setBoundsOrigin(CGPoint origin)
{
    if (origin == boundsOrigin)
        return;
    boundsOrigin = origin;
    setNeedsDisplay(true);
    invalidateCursorRects();
    if (postsBoundsChanges)
        postNotification(NSViewBoundsDidChangeNotification);
}

void NSView::rotate(CGFloat byDegrees)
{
    // Only adds to the angle and notifies; nothing is redrawn here.
    rotation += byDegrees;
    if (postsBoundsChanges)
        postNotification(NSViewBoundsDidChangeNotification);
}

void NSView::postNotification(const std::string& name)
{
    // A view that is not held by a shared pointer has no object to post.
    if (const auto self = weak_from_this().lock())
        Foundation::NotificationCenter::defaultCenter().post(name, self);
}

void NSView::tellWillMoveToWindow(NSWindow* newWindow)
{
    viewWillMoveToWindow(newWindow);
    // A copy, so hooks that add or remove subviews do not disturb the loop.
    for (const auto& child : std::vector(children))
        child->tellWillMoveToWindow(newWindow);
}

void NSView::tellDidMoveToWindow()
{
    viewDidMoveToWindow();
    // Tracking areas and cursor rectangles are refreshed only where there is a window.
    if (window()) {
        updateTrackingAreas();
        invalidateCursorRects();
    }
    for (const auto& child : std::vector(children))
        child->tellDidMoveToWindow();
}

void NSView::addSubview(std::shared_ptr<NSView> view)
{
    Foundation::MainActor::assertIsolated("AppKit/NSView");
    // Already a subview: moving it to the end of the list draws it last and hits it first, with no
    // move hooks.
    if (view->parent == this) {
        // Brought to the front.
        std::erase(children, view);
        children.push_back(std::move(view));
        setNeedsDisplay(true);
        return;
    }
    const auto oldWindow = view->window();
    const auto newWindow = window();
    // Within one window, no window hooks run and the keyboard stays.
    const bool changesWindow = oldWindow != newWindow;
    // The keyboard is taken back before any hook hears of the move.
    if (changesWindow && oldWindow)
        view->giveUpKeyboard(*oldWindow);
    view->viewWillMoveToSuperview(this);
    if (changesWindow)
        view->tellWillMoveToWindow(newWindow.get());
    // Detaching from the old superview comes after the will-move hooks, so they still see the old
    // place.
    view->detachFromSuperview();
    view->parent = this;
    children.push_back(view);
    view->viewDidMoveToSuperview();
    if (changesWindow)
        view->tellDidMoveToWindow();
    didAddSubview(*view);
    setNeedsDisplay(true);
}

void NSView::setNextKeyView(const std::shared_ptr<NSView>& view)
{
    // The old next view's back link is cleared only if it still points here.
    if (const auto old = nextKey.lock(); old && old->previousKey.lock().get() == this)
        old->previousKey.reset();
    nextKey = view;
    // Held weakly; it stays empty when this view is not held by a shared pointer.
    if (view)
        view->previousKey = std::static_pointer_cast<NSView>(weak_from_this().lock());
}

void NSView::invalidateCursorRects()
{
    if (const auto shownIn = window())
        shownIn->invalidateCursorRectsForView(*this);
}

void NSView::giveUpKeyboard(NSWindow& window)
{
    // A view leaving its window takes the keyboard with it: the window gets it back, before the
    // views hear of the move.
    const auto responder = std::dynamic_pointer_cast<NSView>(window.firstResponder());
    // Skipped while the window is already changing its first responder, so makeFirstResponder does
    // not nest.
    if (responder && responder->isDescendantOf(*this) && !window.isChangingFirstResponder())
        window.makeFirstResponder(nullptr);
}

void NSView::detachFromSuperview()
{
    if (parent == nullptr)
        return;
    parent->setNeedsDisplay(true);
    auto& siblings = parent->children;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [this](const auto& view) { return view.get() == this; }));
    parent = nullptr;
}

void NSView::removeFromSuperview()
{
    Foundation::MainActor::assertIsolated("AppKit/NSView");
    if (parent == nullptr) {
        return;
    }
    // Keeps the view alive while its superview lets go of it.
    const auto self = weak_from_this().lock();
    // Read before detaching, since afterwards the view finds no window through its superviews.
    const auto oldWindow = window();
    if (oldWindow) {
        giveUpKeyboard(*oldWindow);
        tellWillMoveToWindow(nullptr);
    }
    viewWillMoveToSuperview(nullptr);
    detachFromSuperview();
    viewDidMoveToSuperview();
    if (oldWindow)
        tellDidMoveToWindow();
}

NSScrollView* NSView::enclosingScrollView() const
{
    // Starts at the superview, so a scroll view never finds itself.
    for (NSView* view = parent; view != nullptr; view = view->parent)
        if (auto* scrollView = dynamic_cast<NSScrollView*>(view))
            return scrollView;
    return nullptr;
}

bool NSView::isDescendantOf(const NSView& view) const
{
    // A view counts as its own descendant.
    for (const NSView* current = this; current != nullptr; current = current->parent)
        if (current == &view)
            return true;
    return false;
}

// The responder chain goes to the superview, and from the root view to its window.
std::shared_ptr<NSResponder> NSView::nextResponder() const
{
    if (parent != nullptr)
        return parent->weak_from_this().lock();
    if (owningWindow != nullptr)
        return owningWindow->weak_from_this().lock();
    return nullptr;
}

std::shared_ptr<NSMenu> NSView::menuForEvent(const NSEvent&) { return nullptr; }

void NSView::rightMouseDown(const NSEvent& event)
{
    const auto menu = menuForEvent(event);
    if (!menu) {
        NSResponder::rightMouseDown(event);
        return;
    }
    // The menu pops up at the event's location converted into this view's space.
    menu->popUp(nullptr, convertPoint(event.locationInWindow(), nullptr), std::static_pointer_cast<NSView>(shared_from_this()));
}

NSView* NSView::hitTest(CGPoint point)
{
    if (hidden)
        return nullptr;
    const bool outerFlipped = parent != nullptr && parent->isFlipped();
    // point is in the superview's space. Example: frame origin (10, 20), height 50, a flipped view
    // in an unflipped superview, point (15, 30): local is (5, 10), then y becomes 50 − 10 = 40,
    // before the bounds origin is added.
    CGPoint local{point.x - viewFrame.origin.x, point.y - viewFrame.origin.y};
    if (isFlipped() != outerFlipped)
        local.y = viewFrame.size.height - local.y;
    local.x += boundsOrigin.x;
    local.y += boundsOrigin.y;
    if (!bounds().contains(local))
        return nullptr;
    // Last subviews are frontmost, so they are tried first.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (NSView* hit = (*child)->hitTest(local))
            return hit;
    return this;
}

void NSView::removeTrackingArea(const NSTrackingArea& area)
{
    std::erase_if(areas, [&area](const auto& known) { return known.get() == &area; });
}

void NSView::addCursorRect(CGRect rect, std::shared_ptr<NSCursor> cursor)
{
    cursorAreas.push_back({rect, std::move(cursor)});
}

void NSView::addGestureRecognizer(std::shared_ptr<NSGestureRecognizer> recognizer)
{
    Foundation::MainActor::assertIsolated("AppKit/NSView");
    recognizer->attachedTo = this;
    recognizers.push_back(std::move(recognizer));
}

void NSView::setHidden(bool isHidden)
{
    if (hidden == isHidden)
        return;
    hidden = isHidden;
    invalidateCursorRects();
    if (hidden) {
        // A hidden view cannot keep the keyboard.
        const auto window = this->window();
        const auto responder = window ? std::dynamic_pointer_cast<NSView>(window->firstResponder()) : nullptr;
        if (responder && responder->isDescendantOf(*this))
            window->makeFirstResponder(nullptr);
    }
    if (parent)
        parent->setNeedsDisplay(true);
    setNeedsDisplay(true);
}

void NSView::setAlphaValue(CGFloat alphaValue)
{
    // Values outside 0 to 1 are clamped, so 1.5 gives 1.
    backing.setOpacity(std::clamp<CGFloat>(alphaValue, 0, 1));
    setNeedsDisplay(true);
}

void NSView::setNeedsDisplay(bool needsDisplay)
{
    if (!needsDisplay) {
        displayNeeded = false;
        return;
    }
    // A ring that shows may change with the view (a slider's follows its knob).
    setNeedsDisplayInRect(showsSystemFocusRing() ? focusRingArea() : bounds());
}

void NSView::setNeedsDisplayInRect(CGRect invalidRect)
{
    displayNeeded = true;
    // The window is told in its own coordinates; a view outside a window only sets its flag.
    if (const auto window = this->window())
        window->invalidate(convert(invalidRect, nullptr));
}

void NSView::invalidateIntrinsicContentSize()
{
    // Only the superviews are marked, since they place this view; layoutSubtreeIfNeeded then lays
    // them out again.
    for (NSView* view = parent; view != nullptr; view = view->parent)
        view->layoutNeeded = true;
    setNeedsDisplay(true);
}

void NSView::layoutSubtreeIfNeeded()
{
    // Cleared before layout, so layout may mark the view again for a later pass.
    if (layoutNeeded) {
        layoutNeeded = false;
        layout();
    }
    for (const auto& child : children)
        child->layoutSubtreeIfNeeded();
}

void NSView::drawHierarchy(const std::shared_ptr<CoreGraphics::CGContext>& context, CGRect dirty)
{
    displayNeeded = false;
    // dirty is in this view's space with the bounds origin at zero; it is moved into bounds space
    // and cut to the bounds. Example: dirty (0, 0, 50, 50), bounds origin (0, 30), bounds height
    // 60 gives (0, 30, 50, 30).
    const CGRect visible = dirty.offsetBy(boundsOrigin.x, boundsOrigin.y).intersection(bounds());
    if (visible.isNull() || visible.isEmpty())
        return;
    CoreGraphics::CGContext& cg = *context;
    cg.saveGState();
    cg.translateBy(-boundsOrigin.x, -boundsOrigin.y);
    cg.clip(bounds());
    NSGraphicsContext::saveGraphicsState();
    // drawRect sees a current context with this view's own flippedness.
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(context, isFlipped()));
    drawRect(visible);
    NSGraphicsContext::restoreGraphicsState();
    for (const auto& child : std::vector(children)) {
        // drawsSubviewItself lets the view keep a subview out of this pass and draw it on its own.
        if (child->hidden || drawsSubviewItself(*child))
            continue;
        const CGRect frame = child->frame();
        cg.saveGState();
        cg.translateBy(frame.origin.x, frame.origin.y);
        CGRect childDirty = visible.offsetBy(-frame.origin.x, -frame.origin.y);
        // The child's space runs the other way: the context is mirrored across the child's height,
        // and so is its dirty rectangle. Example: height 50, dirty y 10 and height 5 (maxY 15)
        // gives y 35.
        if (child->isFlipped() != isFlipped()) {
            cg.translateBy(0, frame.size.height);
            cg.scaleBy(1, -1);
            childDirty.origin.y = frame.size.height - childDirty.maxY();
        }
        // Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
        cg.setAlpha(cg.state().alpha * child->alphaValue());
        child->drawHierarchy(context, childDirty);
        // Outside the child's clip: the ring lies around it.
        if (child->showsSystemFocusRing()) {
            cg.translateBy(-child->boundsOrigin.x, -child->boundsOrigin.y);
            detail::drawSystemFocusRing(*child, cg);
        }
        cg.restoreGState();
    }
    cg.restoreGState();
}

bool NSView::showsSystemFocusRing() const
{
    const auto window = this->window();
    // Rings show only in the key window.
    if (ringType == NSFocusRingType::none || !window || !window->isKeyWindow())
        return false;
    const auto responder = std::dynamic_pointer_cast<const NSView>(window->firstResponder());
    // focusRingView lets the first responder have another view show its ring.
    return responder && responder->ringType != NSFocusRingType::none && &responder->focusRingView() == this;
}

namespace {

// How far a focus ring reaches outside its mask, as the platform's exterior rings do.
constexpr CGFloat focusRingReach = 4;

} // namespace

CGRect NSView::focusRingArea() const
{
    const CGRect mask = focusRingMaskBounds();
    // Example: bounds (0, 0, 100, 20) and an empty mask give (−4, −4, 108, 28).
    return (mask.isEmpty() ? bounds() : bounds().unionWith(mask)).insetBy(-focusRingReach, -focusRingReach);
}

void NSView::displayRectIgnoringOpacity(CGRect rect, const std::shared_ptr<NSGraphicsContext>& context)
{
    // Shares ownership of the NSGraphicsContext while pointing at its CoreGraphics context, so the
    // latter lives as long as the former.
    const std::shared_ptr<CoreGraphics::CGContext> cg(context, &context->cgContext());
    cg->saveGState();
    // drawHierarchy expects bottom-up space; a flipped view mirrors the context across its frame
    // height first.
    if (isFlipped()) {
        cg->translateBy(0, viewFrame.size.height);
        cg->scaleBy(1, -1);
    }
    cg->clip(rect.offsetBy(-boundsOrigin.x, -boundsOrigin.y));
    drawHierarchy(cg, rect.offsetBy(-boundsOrigin.x, -boundsOrigin.y));
    cg->restoreGState();
}

std::shared_ptr<NSBitmapImageRep> NSView::bitmapImageRepForCachingDisplayInRect(CGRect rect) const
{
    if (rect.isEmpty())
        return nullptr;
    const auto window = this->window();
    const CGFloat scale = window ? window->backingScaleFactor() : 1;
    // A blank bitmap sized in points at the window's scale, or 1 without a window.
    const CoreGraphics::CGBitmapContext blank(rect.size, scale);
    auto bitmap = std::make_shared<NSBitmapImageRep>(blank.makeImage());
    bitmap->setSize(rect.size);
    return bitmap;
}

void NSView::cacheDisplayInRect(CGRect rect, NSBitmapImageRep& bitmap)
{
    // The pixel scale is the image's width over the rectangle's: 200 pixels over 100 points gives
    // 2, rounded and at least 1.
    const CGFloat scale = bitmap.cgImage() && rect.size.width > 0 ? bitmap.cgImage()->width() / rect.size.width : 1;
    auto context = std::make_shared<CoreGraphics::CGBitmapContext>(rect.size, std::max<CGFloat>(1, std::round(scale)));
    // The rectangle's origin goes to the bitmap's bottom left; the display's user space starts at
    // the bounds' origin.
    context->translateBy(boundsOrigin.x - rect.origin.x, boundsOrigin.y - rect.origin.y);
    displayRectIgnoringOpacity(rect, std::make_shared<NSGraphicsContext>(context, false));
    bitmap.setCGImage(context->makeImage("view snapshot"));
}

std::shared_ptr<NSWindow> NSView::window() const
{
    const NSView* view = this;
    // Only the root view's owningWindow counts.
    while (view->parent != nullptr) {
        view = view->parent;
    }
    if (view->owningWindow == nullptr) {
        return nullptr;
    }
    return std::static_pointer_cast<NSWindow>(view->owningWindow->weak_from_this().lock());
}

CGPoint NSView::convertPoint(CGPoint point, const NSView* fromView) const
{
    // Both points go through window coordinates: a null fromView means point is already in the
    // window.
    const CGPoint inWindow = fromView != nullptr ? fromView->convert(CGRect{point, {}}, nullptr).origin : point;
    const CGPoint origin = convert(CGRect{}, nullptr).origin;
    // A flipped view measures y down from its origin in the window.
    return {inWindow.x - origin.x, isFlipped() ? origin.y - inWindow.y : inWindow.y - origin.y};
}

CGRect NSView::convert(CGRect rect, const NSView* to) const
{
    // Up to the window: each step moves into the superview's space, flipping y where the view
    // and the space it sits in disagree. The window's own space is not flipped.
    for (const NSView* view = this; view != nullptr; view = view->parent) {
        const bool outerFlipped = view->parent != nullptr && view->parent->isFlipped();
        const CGRect frame = view->frame();
        rect.origin.x -= view->boundsOrigin.x;
        rect.origin.y -= view->boundsOrigin.y;
        // Example: frame height 50, rect y 10 and height 5 becomes y 35.
        if (view->isFlipped() != outerFlipped)
            rect.origin.y = frame.size.height - rect.origin.y - rect.size.height;
        rect.origin.x += frame.origin.x;
        rect.origin.y += frame.origin.y;
    }
    if (to == nullptr)
        return rect;
    const CGRect origin = to->convert(CGRect{{}, {}}, nullptr);
    rect.origin.x -= origin.origin.x;
    // The inverse for the target: a flipped target measures down to the rectangle's top.
    rect.origin.y = to->isFlipped() ? origin.origin.y - rect.origin.y - rect.size.height
                                    : rect.origin.y - origin.origin.y;
    return rect;
}

NSLayoutPriority NSView::contentHuggingPriority(NSLayoutConstraintOrientation orientation) const
{
    return hugging[static_cast<int>(orientation)];
}

void NSView::setContentHuggingPriority(NSLayoutPriority priority, NSLayoutConstraintOrientation orientation)
{
    hugging[static_cast<int>(orientation)] = priority;
}

NSLayoutPriority NSView::contentCompressionResistancePriority(NSLayoutConstraintOrientation orientation) const
{
    return compressionResistance[static_cast<int>(orientation)];
}

void NSView::setContentCompressionResistancePriority(NSLayoutPriority priority,
                                                     NSLayoutConstraintOrientation orientation)
{
    compressionResistance[static_cast<int>(orientation)] = priority;
}

void NSLayoutConstraint::activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints)
{
    for (const auto& constraint : constraints) {
        // addConstraint checks each one and stores it on its first item.
        constraint->firstItem.addConstraint(constraint);
    }
}

void NSView::addConstraint(std::shared_ptr<NSLayoutConstraint> constraint)
{
    const NSView* second = constraint->secondItem;
    // True only if second comes before this view among the superview's children; finding this view
    // first ends the search.
    const auto isEarlierSibling = [this, second] {
        if (parent == nullptr || second == nullptr)
            return false;
        for (const auto& child : parent->children) {
            if (child.get() == this)
                return false;
            if (child.get() == second)
                return true;
        }
        return false;
    };
    // A width or height with no second item is a fixed length.
    const bool constantLength = second == nullptr && (constraint->firstAttribute == NSLayoutAttribute::width ||
                                                      constraint->firstAttribute == NSLayoutAttribute::height);
    // Any other rule must relate to the superview or an earlier sibling. With no superview, a rule
    // with no second item also passes, since both are null.
    if (second != parent && !constantLength && !isEarlierSibling()) {
        Foundation::fatalError("a constraint relates a view to its superview or to a sibling before it only");
    }
    ownConstraints.push_back(std::move(constraint));
}

CGRect NSView::constrainedFrame(const NSView& subview) const
{
    // Edges measured from this view's left and top, as constraints measure them. Siblings come
    // before the subview, so their frames are already this pass's.
    const auto topDown = [this](const NSView& view) -> CGRect {
        // The superview itself starts at zero in this measure.
        if (&view == this)
            return {{0, 0}, viewFrame.size};
        const CGRect frame = view.frame();
        // An unflipped superview's y is turned top-down: height 100, frame y 10 and height 20
        // gives top 70.
        return isFlipped() ? frame : CGRect{{frame.origin.x, viewFrame.size.height - frame.maxY()}, frame.size};
    };
    const auto value = [&topDown](const NSLayoutConstraint& constraint) {
        // No second item: the constant is the value itself.
        if (!constraint.secondItem)
            return constraint.constant;
        const CGRect other = topDown(*constraint.secondItem);
        switch (constraint.secondAttribute) {
        case NSLayoutAttribute::leading:
            return other.minX() + constraint.constant;
        case NSLayoutAttribute::trailing:
            return other.maxX() + constraint.constant;
        case NSLayoutAttribute::top:
            return other.minY() + constraint.constant;
        case NSLayoutAttribute::bottom:
            return other.maxY() + constraint.constant;
        case NSLayoutAttribute::centerY:
            return other.midY() + constraint.constant;
        case NSLayoutAttribute::width:
            return other.width() + constraint.constant;
        case NSLayoutAttribute::height:
            return other.height() + constraint.constant;
        }
        // Attributes outside the switch give just the constant.
        return constraint.constant;
    };
    // What the rules give, by attribute; the last rule for an attribute wins.
    std::array<std::optional<CGFloat>, static_cast<std::size_t>(NSLayoutAttribute::height) + 1> given;
    for (const auto& constraint : subview.ownConstraints)
        given.at(static_cast<std::size_t>(constraint->firstAttribute)) = value(*constraint);
    const auto rule = [&given](NSLayoutAttribute attribute) { return given.at(static_cast<std::size_t>(attribute)); };
    const auto leading = rule(NSLayoutAttribute::leading), trailing = rule(NSLayoutAttribute::trailing),
               width = rule(NSLayoutAttribute::width), top = rule(NSLayoutAttribute::top),
               bottom = rule(NSLayoutAttribute::bottom), centerY = rule(NSLayoutAttribute::centerY),
               height = rule(NSLayoutAttribute::height);
    // A length no rule gives is the view's intrinsic one, or else the one it has.
    const CGRect current = topDown(subview);
    const CoreGraphics::CGSize intrinsic = subview.intrinsicContentSize();
    const auto open = [](CGFloat intrinsicLength, CGFloat currentLength) {
        return intrinsicLength != NSViewNoIntrinsicMetric ? intrinsicLength : currentLength;
    };
    // Example: leading 10 and trailing 110 give width 100; otherwise the width rule, then the
    // intrinsic width, then the current one.
    const CGFloat w = leading && trailing ? *trailing - *leading : width.value_or(open(intrinsic.width, current.width()));
    const CGFloat x = leading ? *leading : trailing ? *trailing - w : current.minX();
    const CGFloat h = top && bottom ? *bottom - *top : height.value_or(open(intrinsic.height, current.height()));
    // The top wins, then the bottom less the height, then the centre less half the height, then
    // the current top.
    const CGFloat y = top ? *top : bottom ? *bottom - h : centerY ? *centerY - h / 2 : current.minY();
    // Back to bottom-up origins when this view is not flipped.
    return {{x, isFlipped() ? y : viewFrame.size.height - y - h}, {w, h}};
}

void NSView::layout()
{
    Foundation::MainActor::assertIsolated("AppKit/NSView");
    for (const auto& child : children) {
        // Only subviews that do not translate their mask and have constraints are placed; setFrame
        // on a resize also runs their layout.
        if (!child->translatesMask && !child->ownConstraints.empty()) {
            child->setFrame(constrainedFrame(*child));
        }
        // Every subview is laid out in turn, after its frame is set; a resized one thus runs
        // layout twice.
        child->layout();
    }
}

} // namespace AppKit

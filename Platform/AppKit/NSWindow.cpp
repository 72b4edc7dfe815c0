/*
 * Implements the window: it places its content view in the area under an optional 28-point title
 * bar, tracks which responder holds the keyboard, and routes mouse, key and pointer-tracking
 * events to its views. It also keeps a marked rectangle of what must be drawn again. Responder
 * changes all pass through makeFirstResponder, which asks the old responder to resign and the new
 * one to become, and publishes each change to observers. Drawing goes through displayContent,
 * which lays out first and maps the area into the content's bounds space. Child windows draw over
 * it at their offset, and a shown sheet takes its clicks and keys.
 */
#include "AppKit/NSWindow.h"

#include "AppKit/MenuDriver.h"
#include "AppKit/NSAnimation.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSCursor.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSTrackingArea.h"
#include "AppKit/detail/Display.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/MainActor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

// frameRect reads only `style`, which is declared, and so initialised, before windowFrame; the
// stored frame is the content rectangle plus the title bar, unless the content fills the frame.
NSWindow::NSWindow(CGRect contentRect, unsigned styleMask) : style(styleMask), windowFrame(frameRect(contentRect))
{
    Foundation::MainActor::assertIsolated("AppKit/NSWindow");
}

CGFloat NSWindow::titleBarThickness() const
{
    // For example, a titled 400×300 frame gives a 400×272 content area; a borderless window has no
    // bar.
    return (style & NSWindowStyleMask::titled) != 0 ? 28 : 0;
}

void NSWindow::setContentView(std::shared_ptr<NSView> view)
{
    Foundation::MainActor::assertIsolated("AppKit/NSWindow");
    // If the keyboard sits inside the outgoing content, the window takes it back first, so that no
    // view outside the window stays first responder; only then is the view told it leaves.
    if (content) {
        const auto responder = std::dynamic_pointer_cast<NSView>(firstResponder());
        if (responder && responder->isDescendantOf(*content))
            makeFirstResponder(nullptr);
        content->tellWillMoveToWindow(nullptr);
        content->owningWindow = nullptr;
        content->tellDidMoveToWindow();
    }
    content = std::move(view);
    if (content) {
        // The view becomes the root of this window's tree, so it is detached from any former
        // superview first.
        content->removeFromSuperview();
        content->tellWillMoveToWindow(this);
        content->owningWindow = this;
        // The view fills the content area from origin zero: a titled 400×300 frame gives a 400×272
        // view.
        content->setFrame({{}, contentRect(windowFrame).size});
        content->layout();
        content->tellDidMoveToWindow();
    }
    // New content, or none, means everything is drawn again.
    setViewsNeedDisplay(true);
}

void NSWindow::setContentViewController(std::shared_ptr<NSViewController> viewController)
{
    Foundation::MainActor::assertIsolated("AppKit/NSWindow");
    // The window keeps the controller. Asking for its view loads it on first use; a null
    // controller clears the content view.
    controller = std::move(viewController);
    setContentView(controller ? controller->view() : nullptr);
}

void NSWindow::setFrame(CGRect frame, bool)
{
    Foundation::MainActor::assertIsolated("AppKit/NSWindow");
    // A child window moving uncovers what it covered in its parent.
    if (const auto parent = parentOfChild.lock(); parent && frame != windowFrame)
        parent->invalidate(parent->childArea(*this));
    windowFrame = frame;
    // Only the size follows the frame; the content view's origin stays at zero.
    if (content)
        content->setFrame({{}, contentRect(windowFrame).size});
    // Only a visible window with a current display tells the display of the change.
    if (detail::Display* display = detail::Display::current(); display && visible)
        display->windowDidChange(*this);
}

void NSWindow::setFrameOrigin(CGPoint origin)
{
    setFrame({origin, windowFrame.size}, false);
}

CGRect NSWindow::contentLayoutRect() const
{
    // The height loses the title bar even for full-size content, so the rectangle is the part
    // below the bar.
    return {{}, {windowFrame.size.width, windowFrame.size.height - titleBarThickness()}};
}

CGRect NSWindow::contentRect(CGRect forFrameRect) const
{
    // The two conversions are inverses: a titled window gives frame height 328 for content height
    // 300, and 300 back again.
    if ((style & NSWindowStyleMask::fullSizeContentView) == 0)
        forFrameRect.size.height -= titleBarThickness();
    return forFrameRect;
}

CGRect NSWindow::frameRect(CGRect forContentRect) const
{
    if ((style & NSWindowStyleMask::fullSizeContentView) == 0)
        forContentRect.size.height += titleBarThickness();
    return forContentRect;
}

CGRect NSWindow::convertToScreen(CGRect rect) const
{
    // This is a plain offset, because the window's own space has its origin at the frame's bottom
    // left.
    return {{rect.origin.x + windowFrame.origin.x, rect.origin.y + windowFrame.origin.y}, rect.size};
}

std::shared_ptr<NSResponder> NSWindow::firstResponder() const
{
    // An unset or expired weak pointer means the window itself holds the keyboard.
    if (auto responder = keyboardResponder.lock()) {
        return responder;
    }
    return std::const_pointer_cast<NSResponder>(shared_from_this());
}

void NSWindow::markFocusRing(const NSResponder* responder)
{
    // Only views of this window have a ring to mark here; the window itself and any foreign
    // responder mark nothing.
    const auto* view = dynamic_cast<const NSView*>(responder);
    if (view == nullptr || view->window().get() != this)
        return;
    invalidate(view->convert(view->focusRingArea(), nullptr));
    // When another view draws the ring, for example an enclosing one, its ring area is marked as
    // well, in window space.
    if (const NSView& ringView = view->focusRingView(); &ringView != view)
        invalidate(ringView.convert(ringView.focusRingArea(), nullptr));
}

void NSWindow::setResponder(const std::shared_ptr<NSResponder>& responder)
{
    // The ring leaves the old responder and shows around the new one.
    markFocusRing(keyboardResponder.lock().get());
    markFocusRing(responder.get());
    // The window is never stored in keyboardResponder; it is represented by the pointer being
    // empty, which firstResponder relies on.
    if (responder.get() == this)
        keyboardResponder.reset();
    else
        keyboardResponder = responder;
    // Observers get the responder as it now stands: the window itself when none is held.
    firstResponderChanges->send(firstResponder());
}

bool NSWindow::makeFirstResponder(const std::shared_ptr<NSResponder>& responder)
{
    Foundation::MainActor::assertIsolated("AppKit/NSWindow");
    const std::shared_ptr<NSResponder> current = keyboardResponder.lock();
    // No change means nothing is asked: the same responder, or the window already holding the
    // keyboard and null or itself requested.
    if (current == responder || (!current && (!responder || responder.get() == this))) {
        return true;
    }
    // Done lowers the count on every return, the early false ones included, so
    // isChangingFirstResponder is true only during the change.
    ++changingResponder;
    struct Done {
        int& count;
        ~Done() { --count; }
    } done{changingResponder};
    // A responder refusing to resign leaves everything as it was.
    if (current && !current->resignFirstResponder()) {
        return false;
    }
    // Set before becomeFirstResponder so that the responder already counts as first responder
    // while it is asked. On refusal the keyboard goes to the window itself, because the old
    // responder has already resigned.
    setResponder(responder);
    if (responder && responder.get() != this && !responder->becomeFirstResponder()) {
        setResponder(nullptr);
        return false;
    }
    return true;
}

std::shared_ptr<Combine::Publisher<std::shared_ptr<NSResponder>, Combine::Never>> NSWindow::publisherForFirstResponder(
    Foundation::NSKeyValueObservingOptions options)
{
    // The getter holds the window weakly, so the publisher does not keep it alive; once the window
    // is gone it yields null.
    const std::weak_ptr<NSResponder> window = weak_from_this();
    return std::make_shared<Combine::KeyValueObservingPublisher<std::shared_ptr<NSResponder>>>(
        [window] {
            const auto self = std::static_pointer_cast<NSWindow>(window.lock());
            return self ? self->firstResponder() : nullptr;
        },
        firstResponderChanges, (options & Foundation::NSKeyValueObservingOptionInitial) != 0,
        (options & Foundation::NSKeyValueObservingOptionNew) != 0);
}

const std::shared_ptr<NSText>& NSWindow::fieldEditor()
{
    // Made once and then shared by every field that edits through this window.
    if (!editor)
        editor = std::make_shared<NSTextView>();
    return editor;
}

namespace {

// The view and the shown views inside it, at any depth.
void collectShownViews(NSView& view, std::vector<std::shared_ptr<NSView>>& into)
{
    // A hidden view hides its whole subtree, so nothing below it is collected.
    if (view.isHidden())
        return;
    into.push_back(std::static_pointer_cast<NSView>(view.shared_from_this()));
    for (const auto& subview : view.subviews())
        collectShownViews(*subview, into);
}

// The views top to bottom, and left to right along a row: a view whose top lies above the middle
// of a row's first view is in that row.
void orderByPlace(std::vector<std::shared_ptr<NSView>>& views)
{
    // Each view is paired with its bounds in window space, so that views at any depth compare in
    // one space.
    std::vector<std::pair<CGRect, std::shared_ptr<NSView>>> placed;
    for (auto& view : views)
        placed.emplace_back(view->convert(view->bounds(), nullptr), std::move(view));
    // Highest top edge first, because y grows upward; the stable sort keeps tree order among equal
    // tops.
    std::ranges::stable_sort(placed, std::ranges::greater{}, [](const auto& entry) { return entry.first.maxY(); });
    for (auto row = placed.begin(); row != placed.end();) {
        const CGFloat middle = row->first.midY();
        // For example, tops of 100, 95 and 80, with the first view's middle at 90: the row holds
        // the first two, sorted by left edge, and the third view starts the next row.
        const auto rowEnd = std::find_if(row, placed.end(), [middle](const auto& entry) { return entry.first.maxY() <= middle; });
        std::stable_sort(row, rowEnd, [](const auto& a, const auto& b) { return a.first.minX() < b.first.minX(); });
        // A row's first view of zero height has its top at its middle, so the row ends at that
        // view itself; stepping one on avoids looping forever.
        row = rowEnd == row ? row + 1 : rowEnd;
    }
    // The loop above moved the pointers out, so the list is rebuilt from the pairs.
    views.clear();
    for (auto& entry : placed)
        views.push_back(std::move(entry.second));
}

} // namespace

std::vector<std::shared_ptr<NSView>> NSWindow::keyViewLoop(NSView* from, bool forward) const
{
    std::vector<std::shared_ptr<NSView>> views;
    if (content)
        collectShownViews(*content, views);
    // The chain of next key views is used only while the window does not recalculate and at least
    // one shown view names a next view.
    const bool linked = !recalculatesKeyViewLoop && std::ranges::any_of(views, [](const auto& view) { return view->nextKeyView() != nullptr; });
    if (linked && from != nullptr) {
        // As the links run, forwards or backwards, until they come round.
        std::vector<std::shared_ptr<NSView>> loop;
        const auto step = [forward](const NSView& view) { return forward ? view.nextKeyView() : view.previousKeyView(); };
        // The walk stops at the end of the chain, on getting back to `from`, or on a view already
        // listed, so a cycle that misses `from` still ends. Views met this way may be hidden or in
        // another window; selectKeyView checks each one.
        for (auto view = step(*from); view && view.get() != from && std::ranges::find(loop, view) == loop.end(); view = step(*view))
            loop.push_back(view);
        return loop;
    }
    // Only the views that can take the keyboard make the rows: a view holding others would make
    // one row of them all.
    std::erase_if(views, [from](const auto& view) { return !view->acceptsFirstResponder() && view.get() != from; });
    orderByPlace(views);
    // From the view after `from` round to the one before it.
    const auto at = std::ranges::find_if(views, [from](const auto& view) { return view.get() == from; });
    if (at != views.end()) {
        // With [A, B, C, D] and `from` B, rotating gives [C, D, A, B], and popping B leaves [C, D,
        // A]. Reversed, that is [A, D, C], starting at the view before B. A null or unlisted
        // `from` keeps the whole list.
        std::rotate(views.begin(), at + 1, views.end());
        views.pop_back();
    }
    if (!forward)
        std::ranges::reverse(views);
    return views;
}

void NSWindow::selectKeyView(NSView* from, bool forward, bool textOnly)
{
    const auto takes = [this](const NSView& view) {
        // The linked chain can name views that are hidden, even through an ancestor, or that are
        // outside this window, so every candidate is checked here.
        if (view.window().get() != this || !view.acceptsFirstResponder())
            return false;
        for (const NSView* shown = &view; shown != nullptr; shown = shown->superview())
            if (shown->isHidden())
                return false;
        return true;
    };
    // Only the first view that takes the keyboard gets it; when none does, nothing changes.
    for (const auto& candidate : keyViewLoop(from, forward))
        if (takes(*candidate) && (!textOnly || candidate->editsText())) {
            // The direction holds only while makeFirstResponder runs, so that becomeFirstResponder
            // can read it; afterwards it is direct selection again.
            selectionDirection = forward ? NSSelectionDirection::selectingNext : NSSelectionDirection::selectingPrevious;
            makeFirstResponder(candidate);
            selectionDirection = NSSelectionDirection::directSelection;
            return;
        }
}

void NSWindow::selectKeyViewFollowingView(NSView& view) { selectKeyView(&view, true); }

void NSWindow::selectKeyViewPrecedingView(NSView& view) { selectKeyView(&view, false); }

void NSWindow::sendEvent(const NSEvent& event)
{
    // Holds the window alive through dispatch, so that a handler releasing its other owners cannot
    // destroy it midway.
    const auto keep = shared_from_this();
    // Only presses and keys are redirected; moves, drags, releases and scrolls are still handled
    // by this window.
    if (sheet && sheet->isVisible()) {
        // The sheet keeps the keyboard: a click here brings it back, keys go to it.
        switch (event.type()) {
        case NSEventType::leftMouseDown:
        case NSEventType::rightMouseDown:
        case NSEventType::otherMouseDown:
            sheet->makeKeyAndOrderFront();
            return;
        case NSEventType::keyDown:
        case NSEventType::keyUp:
            sheet->sendEvent(event);
            return;
        default:
            break;
        }
    }
    const NSApplication::CurrentEventScope current(event);
    NSEvent::noteModifierFlags(event.eventModifierFlags());
    switch (event.type()) {
    case NSEventType::leftMouseDown:
    case NSEventType::rightMouseDown: {
        // Worked out before makeKey, which changes what isKeyWindow reports.
        const bool activates = canBecomeKeyWindow() && !isKeyWindow();
        makeKey();
        NSView* hit = content ? content->hitTest(event.locationInWindow()) : nullptr;
        // An activating click that no view accepts still makes the window key, but reaches no
        // view.
        if (hit == nullptr || (activates && !acceptsFirstMouse(*hit, event)))
            return;
        const auto view = std::static_pointer_cast<NSView>(hit->shared_from_this());
        const auto editing = std::dynamic_pointer_cast<NSText>(firstResponder());
        // A press on a field whose text is being edited keeps its editing session.
        const bool editsView = editing && editing->delegateObject() == view;
        if (view->acceptsFirstResponder() && !editsView) {
            makeFirstResponder(view);
        } else if (editing) {
            const auto field = std::dynamic_pointer_cast<NSView>(editing->delegateObject());
            if (!view->isDescendantOf(*editing) && !(field && view->isDescendantOf(*field)))
                makeFirstResponder(nullptr);
        }
        // Drags and the release go to this view through a weak reference, even if the pointer
        // leaves it.
        mouseTarget = view;
        if (event.type() == NSEventType::leftMouseDown) {
            // Left-button events go through pressRecognition; each event it returns is delivered
            // by its type.
            pressRecognition.begin(*view, event);
            for (const NSEvent& passed : pressRecognition.pass(event))
                deliverLeftMouse(*view, passed);
        } else {
            view->rightMouseDown(event);
        }
        return;
    }
    case NSEventType::otherMouseDown: {
        // Other-button presses neither make the window key nor move the keyboard.
        NSView* hit = content ? content->hitTest(event.locationInWindow()) : nullptr;
        if (hit == nullptr)
            return;
        const auto view = std::static_pointer_cast<NSView>(hit->shared_from_this());
        mouseTarget = view;
        view->otherMouseDown(event);
        return;
    }
    case NSEventType::leftMouseDragged:
        if (const auto view = mouseTarget.lock())
            for (const NSEvent& passed : pressRecognition.pass(event))
                deliverLeftMouse(*view, passed);
        return;
    case NSEventType::rightMouseDragged:
        if (const auto view = mouseTarget.lock())
            view->rightMouseDragged(event);
        return;
    case NSEventType::otherMouseDragged:
        if (const auto view = mouseTarget.lock())
            view->otherMouseDragged(event);
        return;
    case NSEventType::leftMouseUp:
        if (const auto view = mouseTarget.lock()) {
            // The target is cleared before delivery; the locked pointer still reaches the view
            // that took the press.
            mouseTarget.reset();
            for (const NSEvent& passed : pressRecognition.pass(event))
                deliverLeftMouse(*view, passed);
        }
        return;
    case NSEventType::rightMouseUp:
    case NSEventType::otherMouseUp:
        if (const auto view = mouseTarget.lock()) {
            mouseTarget.reset();
            if (event.type() == NSEventType::rightMouseUp)
                view->rightMouseUp(event);
            else
                view->otherMouseUp(event);
        }
        return;
    case NSEventType::mouseMoved:
        trackPointer(event, event.locationInWindow());
        return;
    case NSEventType::mouseEntered:
    case NSEventType::mouseExited:
        // The pointer came into or left the window itself; an area's own events are this
        // window's to make.
        if (!event.trackingArea())
            trackPointer(event, event.type() == NSEventType::mouseEntered ? std::optional(event.locationInWindow()) : std::nullopt);
        return;
    case NSEventType::scrollWheel:
        // The scroll goes to the deepest view under the pointer; the keyboard does not move.
        if (NSView* hit = content ? content->hitTest(event.locationInWindow()) : nullptr)
            hit->scrollWheel(event);
        return;
    case NSEventType::keyDown:
        // With no view holding the keyboard, the window itself is the first responder, so the key
        // ends up in NSWindow::keyDown.
        firstResponder()->keyDown(event);
        return;
    case NSEventType::keyUp:
        firstResponder()->keyUp(event);
        return;
    case NSEventType::applicationDefined:
        return;
    }
}

bool NSWindow::acceptsFirstMouse(const NSView& hit, const NSEvent& event)
{
    // The click that makes the window key reaches a view only when it, or a view it lies in (a
    // table for its cells), accepts the first mouse.
    for (const NSView* view = &hit; view != nullptr; view = view->superview())
        if (view->acceptsFirstMouse(&event))
            return true;
    return false;
}

void NSWindow::deliverLeftMouse(NSView& view, const NSEvent& event)
{
    // Any event that is neither a press nor a drag is delivered as a release.
    if (event.type() == NSEventType::leftMouseDown)
        view.mouseDown(event);
    else if (event.type() == NSEventType::leftMouseDragged)
        view.mouseDragged(event);
    else
        view.mouseUp(event);
}

void NSWindow::trackPointer(const NSEvent& event, std::optional<CGPoint> location)
{
    // The areas under the point, of the shown views, front views last, and the cursor of the
    // front-most cursor rect there. The views' cursor rects are made again only once invalid.
    std::vector<std::shared_ptr<NSTrackingArea>> under;
    std::shared_ptr<NSCursor> rectCursor;
    // Reads whether the rects were invalid and marks them valid in one step, so they are remade at
    // most once per invalidation.
    const bool remakeCursorRects = !std::exchange(cursorRectsValid, true);
    // Depth first, with subviews after their view: later matches lie in front, so the last
    // matching cursor rect wins.
    const auto visit = [&](const auto& self, NSView& view) -> void {
        if (view.isHidden())
            return;
        for (const auto& area : view.trackingAreas()) {
            // inVisibleRect areas follow the view's current bounds instead of the rectangle they
            // were made with.
            const CGRect rect = (area->options() & NSTrackingAreaOptions::inVisibleRect) != 0 ? view.bounds() : area->rect();
            // Without a location nothing is under the pointer, so every area is left.
            if (location && view.convert(rect, nullptr).contains(*location))
                under.push_back(area);
        }
        if (remakeCursorRects) {
            view.discardCursorRects();
            view.resetCursorRects();
        }
        for (const auto& [rect, cursor] : view.cursorRects())
            if (location && cursor && view.convert(rect, nullptr).contains(*location))
                rectCursor = cursor;
        for (const auto& subview : view.subviews())
            self(self, *subview);
    };
    if (content)
        visit(visit, *content);

    const auto self = std::static_pointer_cast<NSWindow>(shared_from_this());
    const auto isUnder = [&under](const std::shared_ptr<NSTrackingArea>& area) {
        return std::find(under.begin(), under.end(), area) != under.end();
    };
    const auto crossing = [&](NSEventType type, const std::shared_ptr<NSTrackingArea>& area) {
        const auto owner = area->owner();
        // Areas whose owner is gone, or that did not ask for enter and exit events, get no
        // crossing.
        if (!owner || (area->options() & NSTrackingAreaOptions::mouseEnteredAndExited) == 0)
            return;
        // An exit from the window itself carries the event's own location, since no point is
        // given.
        const NSEvent crossed = NSEvent::enterExitEvent(type, location.value_or(event.locationInWindow()),
                                                        event.eventModifierFlags(), event.timestamp(), self, area);
        if (type == NSEventType::mouseEntered)
            owner->mouseEntered(crossed);
        else
            owner->mouseExited(crossed);
    };
    // The pointer crossing into a cursor rect shows its cursor; leaving the last one, the arrow.
    if (rectCursor != cursorShownByRect.lock()) {
        if (rectCursor)
            rectCursor->set();
        else
            NSCursor::arrowCursor()->set();
        cursorShownByRect = rectCursor;
    }
    // Exits are sent before entries. The list is rebuilt from the areas now under the pointer, and
    // expired areas are dropped without an exit.
    const std::vector<std::weak_ptr<NSTrackingArea>> before = std::exchange(pointerInside, {});
    for (const auto& weak : before)
        if (const auto area = weak.lock(); area && !isUnder(area))
            crossing(NSEventType::mouseExited, area);
    for (const auto& area : under) {
        pointerInside.push_back(area);
        const bool wasInside = std::any_of(before.begin(), before.end(), [&area](const auto& weak) { return weak.lock() == area; });
        if (!wasInside)
            crossing(NSEventType::mouseEntered, area);
    }
    // Moved events go to the areas only for a real move, not for the window's own enter or exit.
    if (event.type() != NSEventType::mouseMoved)
        return;
    for (const auto& area : under)
        if (const auto owner = area->owner(); owner && (area->options() & NSTrackingAreaOptions::mouseMoved) != 0)
            owner->mouseMoved(event);
}

// Whichever view asks, the rects of every view are remade.
void NSWindow::invalidateCursorRectsForView(NSView&) { cursorRectsValid = false; }

void NSWindow::keyDown(const NSEvent& event)
{
    const auto key = event.specialKey();
    const bool backwards = (event.eventModifierFlags() & NSEventModifierFlagShift) != 0;
    // With no view holding the keyboard, Tab starts at the loop's first view, Shift-Tab at its last.
    if (key == NSEventSpecialKey::tab || key == NSEventSpecialKey::backTab) {
        // backTab counts as backwards even without Shift; Shift-Tab also arrives as tab with Shift
        // held.
        selectKeyView(std::dynamic_pointer_cast<NSView>(firstResponder()).get(), key == NSEventSpecialKey::tab && !backwards);
        return;
    }
    const bool commandHeld = (event.eventModifierFlags() & (NSEventModifierFlagControl | NSEventModifierFlagCommand)) != 0;
    // Either the escape character, or a period with Control or Command held.
    if (event.characters() == "\x1b" || (commandHeld && event.characters() == "."))
        cancelOperation();
}

void NSWindow::setBackgroundColor(std::shared_ptr<NSColor> color)
{
    // A new colour shows under all content, so everything is marked.
    background = std::move(color);
    setViewsNeedDisplay(true);
}

void NSWindow::setViewsNeedDisplay(bool needed)
{
    displayPending = needed;
    // An infinite rectangle stands for "everything"; a null one for "nothing marked".
    marked = needed ? CGRect::infinite() : CGRect::null();
}

void NSWindow::invalidate(CGRect rect)
{
    // With nothing pending, the stale rectangle is replaced rather than joined: after
    // setViewsNeedDisplay(false), invalidate(r) leaves exactly r.
    marked = displayPending ? marked.unionWith(rect) : rect;
    displayPending = true;
}

CGRect NSWindow::dirtyRect() const
{
    // A marked child adds its whole area, because it draws over its parent as a whole.
    CGRect dirty = displayPending ? marked : CGRect::null();
    // A child window draws over its parent as a whole.
    for (const auto& child : children)
        if (child->viewsNeedDisplay())
            dirty = dirty.unionWith(childArea(*child));
    return dirty;
}

CGRect NSWindow::childArea(const NSWindow& child) const
{
    // Screen frames made relative to this window: parent at (100, 200) and child at (150, 260) of
    // size 50×40 give (50, 60, 50, 40).
    return child.frame().offsetBy(-windowFrame.minX(), -windowFrame.minY());
}

void NSWindow::layoutIfNeeded()
{
    // Child windows lay out too, recursively, whether or not this window has content.
    if (content)
        content->layoutSubtreeIfNeeded();
    for (const auto& child : children)
        child->layoutIfNeeded();
}

void NSWindow::displayContent(const std::shared_ptr<NSGraphicsContext>& context)
{
    displayContent(context, content ? content->frame() : CGRect::null());
}

void NSWindow::displayContent(const std::shared_ptr<NSGraphicsContext>& context, CGRect area)
{
    // Drawn anywhere else, a window on the display keeps what the display has still to draw.
    if (!isOnDisplay())
        setViewsNeedDisplay(false);
    if (!content)
        return;
    content->layoutSubtreeIfNeeded();
    // Only the part that lies within the content view is drawn; a null or empty remainder draws
    // nothing.
    area = area.intersection(content->frame());
    if (area.isNull() || area.isEmpty())
        return;
    // The area in the content's bounds space, flipped or not.
    const CGPoint corner = content->convertPoint(area.origin, nullptr);
    const CGPoint opposite = content->convertPoint({area.maxX(), area.maxY()}, nullptr);
    const CGRect inContent{{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)},
                           {std::abs(opposite.x - corner.x), std::abs(opposite.y - corner.y)}};
    content->displayRectIgnoringOpacity(inContent, context);
}

bool NSWindow::writePNG(const std::string& path, CGFloat scale)
{
    if (!content)
        return false;
    // The bitmap has the content's size at the given scale; the child windows are drawn only where
    // they fall inside it.
    auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(content->frame().size, scale);
    displayContentAndChildWindows(std::make_shared<NSGraphicsContext>(bitmap, false));
    return bitmap->writePNG(path);
}

void NSWindow::displayContentAndChildWindows(const std::shared_ptr<NSGraphicsContext>& context)
{
    // An infinite area skips the clip and draws everything.
    displayContentAndChildWindows(context, CGRect::infinite());
}

void NSWindow::displayContentAndChildWindows(const std::shared_ptr<NSGraphicsContext>& context, CGRect area)
{
    CoreGraphics::CGContext& cg = context->cgContext();
    // Save and restore keep the clip and the translations from leaking into the caller's context.
    cg.saveGState();
    if (!area.isInfinite())
        cg.clip(area);
    displayContent(context, area);
    for (const auto& child : children) {
        const CGRect place = childArea(*child);
        cg.saveGState();
        // Translating to the child's place lets it draw in its own space; the area is shifted into
        // that space to match.
        cg.translateBy(place.minX(), place.minY());
        child->displayContent(context, area.offsetBy(-place.minX(), -place.minY()));
        cg.restoreGState();
    }
    cg.restoreGState();
}

void NSWindow::addChildWindow(const std::shared_ptr<NSWindow>& child)
{
    children.push_back(child);
    // The child's place is marked so that it is drawn over this window; the parent link is weak,
    // so child and parent do not own each other.
    invalidate(childArea(*child));
    child->parentOfChild = std::static_pointer_cast<NSWindow>(shared_from_this());
}

void NSWindow::removeChildWindow(NSWindow& child)
{
    // What it covered shows again.
    invalidate(childArea(child));
    std::erase_if(children, [&child](const auto& known) { return known.get() == &child; });
    child.parentOfChild.reset();
}

void NSWindow::beginSheet(const std::shared_ptr<NSWindow>& attached, std::function<void(NSModalResponse)> completionHandler)
{
    Foundation::MainActor::assertIsolated("AppKit/NSWindow");
    // The sheet takes over from any menu open.
    MenuDriver::cancelCurrentTracking();
    const auto self = std::static_pointer_cast<NSWindow>(shared_from_this());
    sheet = attached;
    sheetCompletion = std::move(completionHandler);
    attached->parentOfSheet = self;
    // As transient parent, this window keeps the sheet in front of it.
    attached->setTransientParent(self);
    // Its content hangs from the top of this window's content, centred across it.
    const CGRect frame = attached->frame();
    // The sheet's content top meets the top of this window's content, in screen space. A titled
    // 400×300 window at (0, 100) has its content top at 372; a borderless 200×150 sheet goes to
    // (100, 222).
    const CGFloat contentTop = windowFrame.minY() + contentLayoutRect().maxY();
    attached->setFrameOrigin({std::round(windowFrame.midX() - frame.width() / 2),
                              contentTop - attached->contentRect(frame).height()});
    attached->makeKeyAndOrderFront();
}

void NSWindow::endSheet(NSWindow& attached)
{
    Foundation::MainActor::assertIsolated("AppKit/NSWindow");
    // A window that is not this window's sheet is ignored.
    if (sheet.get() != &attached)
        return;
    // Held until its handler has run.
    const std::shared_ptr<NSWindow> ended = std::exchange(sheet, nullptr);
    // Taken out before the call, so a handler that begins a new sheet keeps that sheet's own
    // handler.
    const std::function<void(NSModalResponse)> completion = std::exchange(sheetCompletion, {});
    attached.parentOfSheet.reset();
    attached.orderOut();
    // Without a window manager nothing else hands the keyboard back.
    if (visible)
        makeKeyAndOrderFront();
    if (completion)
        completion(NSModalResponseStop);
}

namespace {

// Moves a window's origin along keyframes, evenly spaced in time, then to where it ends. The
// window holds it while it runs.
class OriginAnimation final : public NSAnimation {
public:
    // The window is held by reference; its originAnimation member owns this animation, which must
    // not outlive it.
    OriginAnimation(double duration, NSWindow& window, std::vector<CGPoint> keyframes, CGPoint end)
        : NSAnimation(duration), window(window), keyframes(std::move(keyframes)), end(end)
    {}

    void setCurrentProgress(double progress) override
    {
        // At the end, or with fewer than two keyframes, the origin jumps straight to `end`.
        if (progress >= 1 || keyframes.size() < 2) {
            window.setFrameOrigin(end);
            return;
        }
        // With 3 keyframes and progress 0.75: along is 1.5, so segment 1 and share 0.5, halfway
        // from keyframe 1 to keyframe 2. Progress below 1 keeps segment + 1 inside the list.
        const double along = progress * static_cast<double>(keyframes.size() - 1);
        const auto segment = static_cast<std::size_t>(along);
        const double share = along - static_cast<double>(segment);
        const CGPoint from = keyframes[segment];
        const CGPoint to = keyframes[segment + 1];
        window.setFrameOrigin({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
    }

private:
    NSWindow& window;
    std::vector<CGPoint> keyframes;
    CGPoint end;
};

// The points a path runs through: each move's and line's end, and a subpath's start again where
// it closes.
std::vector<CGPoint> keyframesOf(const CoreGraphics::CGPath& path)
{
    std::vector<CGPoint> points;
    CGPoint subpathStart;
    for (const auto& element : path.elements()) {
        switch (element.type) {
        case CoreGraphics::CGPathElementType::moveToPoint:
            subpathStart = element.points[0];
            points.push_back(element.points[0]);
            break;
        case CoreGraphics::CGPathElementType::addLineToPoint:
            points.push_back(element.points[0]);
            break;
        case CoreGraphics::CGPathElementType::closeSubpath:
            points.push_back(subpathStart);
            break;
        // Any other element type adds no point.
        default:
            break;
        }
    }
    return points;
}

} // namespace

void NSWindowAnimator::setFrameOrigin(CGPoint origin)
{
    Foundation::MainActor::assertIsolated("AppKit/NSWindow");
    // Drops the animation the window held, so that only the newest drives the origin.
    window.originAnimation = nullptr;
    const auto found = window.animations().find("frameOrigin");
    // No entry, a null entry, or an entry without a path: the origin is set at once.
    if (found == window.animations().end() || !found->second || !found->second->path()) {
        window.setFrameOrigin(origin);
        return;
    }
    // The keyframe animation gives the duration and the path; `origin` is where the motion ends.
    window.originAnimation = std::make_shared<OriginAnimation>(found->second->duration(), window, keyframesOf(*found->second->path()), origin);
    window.originAnimation->startAnimation();
}

} // namespace AppKit

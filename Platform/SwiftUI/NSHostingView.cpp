/*
 * Implements the hosting view, which owns a ViewGraph whose change callback schedules layout, and
 * an EventRouter over that graph whose menus pop up through the process's menu driver.
 * setNeedsLayout coalesces requests into at most one queued main-queue task. layoutSubtreeIfNeeded
 * runs update and layout rounds while anything is pending, then marks the graph's damage for
 * display. Each mouse and key handler records the event's modifier flags, passes the event to the
 * router and lays out again, so what the event changed shows.
 */
#include "SwiftUI/NSHostingView.h"

#include "SwiftUI/detail/ModifierKeys.h"
#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewGraph.h"

#include "AppKit/MenuDriver.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSWindow.h"
#include "Dispatch/DispatchQueue.h"
#include "AppKit/NSGraphicsContext.h"
#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/MainActor.h"

namespace SwiftUI {

namespace {

// Layout that keeps changing what it shows would otherwise go on for ever.
constexpr int maximumLayoutRounds = 8;

} // namespace

// The graph's change callback is setNeedsLayout; router can take *viewGraph here because viewGraph
// is declared, and so built, before it.
NSHostingView::NSHostingView(View rootView)
    : viewGraph(std::make_unique<detail::ViewGraph>([this] { setNeedsLayout(); }))
    , router(*viewGraph)
{
    // The router hears of each node about to leave the hierarchy.
    viewGraph->setDetachObserver([this](detail::Node& node) { router.nodeWillDetach(node); });
    viewGraph->setHostView(this);
    viewGraph->setRootView(rootView);
    router.setMenuPresenter([this](const std::vector<std::string>& titles, CGPoint point) { return popUpMenu(titles, point); });
}

std::optional<std::size_t> NSHostingView::popUpMenu(const std::vector<std::string>& titles, CGPoint point)
{
    const std::shared_ptr<AppKit::MenuDriver> driver = AppKit::MenuDriver::current();
    const std::shared_ptr<AppKit::NSWindow> shownIn = window();
    // With no menu driver or no window nothing pops up, and the menu chooses nothing.
    if (!driver || !shownIn)
        return std::nullopt;
    std::vector<AppKit::MenuEntry> entries;
    for (const std::string& title : titles)
        entries.push_back({title});
    // The point goes from the view's flipped space to window coordinates (a null target view)
    // before the driver shows the menu in the window.
    return driver->popUpMenu(entries, std::nullopt, convert(CGRect{point, {}}, nullptr).origin, 0, shownIn);
}

NSHostingView::~NSHostingView()
{
    // A drag under way ends, and the hierarchy goes while the view is still whole.
    router.cancelMouse();
    // Clearing the observer first means destroying the graph reports no detaches to the router.
    viewGraph->setDetachObserver({});
    viewGraph.reset();
}

void NSHostingView::setRootView(View rootView)
{
    Foundation::MainActor::assertIsolated("SwiftUI/NSHostingView");
    viewGraph->setRootView(rootView);
}

void NSHostingView::setFrame(CGRect frame)
{
    NSView::setFrame(frame);
    setNeedsLayout();
    setNeedsDisplay(true);
}

void NSHostingView::setNeedsLayout()
{
    // layoutPending stays set across repeated calls, so the one queued task still finds layout to
    // do however many calls came before it ran.
    layoutPending = true;
    if (layoutScheduled)
        return;
    layoutScheduled = true;
    // The task holds only a weak pointer to alive, which expires with the view, so a task queued
    // before the view was destroyed does nothing.
    Dispatch::DispatchQueue::main().async([view = this, alive = std::weak_ptr<const int>(alive)] {
        if (alive.expired())
            return;
        view->layoutScheduled = false;
        view->layoutSubtreeIfNeeded();
    });
}

CGSize NSHostingView::fittingSize() const
{
    Foundation::MainActor::assertIsolated("SwiftUI/NSHostingView");
    // The graph is brought up to date first, so the ideal size reflects the latest root view and
    // state.
    viewGraph->update();
    return viewGraph->sizeThatFits(ProposedViewSize::unspecified());
}

void NSHostingView::layoutSubtreeIfNeeded()
{
    Foundation::MainActor::assertIsolated("SwiftUI/NSHostingView");
    // At most maximumLayoutRounds rounds: a layout that marks the graph dirty again gets another
    // round, but one that never settles stops there, leaving needsLayout true.
    for (int round = 0; round < maximumLayoutRounds && needsLayout(); ++round) {
        // Cleared before the update, so a change made during this round sets it again and earns
        // another round.
        layoutPending = false;
        viewGraph->update();
        viewGraph->layout(bounds());
    }
    // Its window draws again what looks different now: also what changed without a new layout,
    // as a field being typed in whose binding nothing observes.
    if (const CGRect damaged = viewGraph->takeDamage(); !damaged.isNull())
        setNeedsDisplayInRect(damaged);
}

void NSHostingView::draw() const { viewGraph->draw(); }

void NSHostingView::drawRect(CGRect dirtyRect)
{
    // Pending changes are laid out first, so the window never draws a stale layout, and then only
    // dirtyRect is drawn.
    layoutSubtreeIfNeeded();
    viewGraph->draw(dirtyRect);
}

std::shared_ptr<CoreGraphics::CGBitmapContext> NSHostingView::bitmap(CGFloat scale)
{
    // The bitmap is the frame's size at scale pixels per point, and the hosting view draws its
    // bounds into it through a graphics context on it.
    const auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(frame().size, scale);
    // Represented AppKit views draw as the hosting view's subviews.
    displayRectIgnoringOpacity(bounds(), std::make_shared<AppKit::NSGraphicsContext>(bitmap, false));
    return bitmap;
}

bool NSHostingView::writePNG(const std::string& path, CGFloat scale) { return bitmap(scale)->writePNG(path); }

CGPoint NSHostingView::hostPoint(const AppKit::NSEvent& event) const
{
    return convertPoint(event.locationInWindow(), nullptr);
}

void NSHostingView::mouseDown(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("SwiftUI/NSHostingView");
    AppKit::NSEvent::noteModifierFlags(event.eventModifierFlags());
    // Layout before routing gives the router current frames, and the layout after shows what the
    // click changed.
    layoutSubtreeIfNeeded();
    router.mouseDown(hostPoint(event), detail::eventModifiers(event.eventModifierFlags()), event.clickCount());
    layoutSubtreeIfNeeded();
}

void NSHostingView::mouseDragged(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("SwiftUI/NSHostingView");
    AppKit::NSEvent::noteModifierFlags(event.eventModifierFlags());
    router.mouseDragged(hostPoint(event));
    layoutSubtreeIfNeeded();
}

void NSHostingView::mouseUp(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("SwiftUI/NSHostingView");
    AppKit::NSEvent::noteModifierFlags(event.eventModifierFlags());
    router.mouseUp(hostPoint(event));
    layoutSubtreeIfNeeded();
}

void NSHostingView::cancelMouseTracking()
{
    Foundation::MainActor::assertIsolated("SwiftUI/NSHostingView");
    router.cancelMouse();
    layoutSubtreeIfNeeded();
}

// Keys the hierarchy leaves go on along the responder chain: Escape reaches the window.
void NSHostingView::keyDown(const AppKit::NSEvent& event)
{
    if (!keyEvent(event))
        NSView::keyDown(event);
}

void NSHostingView::keyUp(const AppKit::NSEvent& event)
{
    if (!keyEvent(event))
        NSView::keyUp(event);
}

bool NSHostingView::keyEvent(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("SwiftUI/NSHostingView");
    AppKit::NSEvent::noteModifierFlags(event.eventModifierFlags());
    // A key-up is the up phase whether or not it repeats; otherwise a repeat or a first press.
    const KeyPress::Phases phase = event.type() == AppKit::NSEventType::keyUp ? KeyPress::Phases::up()
                                   : event.isARepeat()                        ? KeyPress::Phases::repeat()
                                                                              : KeyPress::Phases::down();
    // Both the key and the typed characters come from the event's characters.
    const bool handled =
        router.keyPress({{event.characters()}, event.characters(), detail::eventModifiers(event.eventModifierFlags()), phase});
    layoutSubtreeIfNeeded();
    return handled;
}

bool NSHostingView::editsText() const
{
    Foundation::MainActor::assertIsolated("SwiftUI/NSHostingView");
    viewGraph->update();
    // Any field found in the forward direction means a text field is inside.
    return viewGraph->endTextField(false) != nullptr;
}

bool NSHostingView::becomeFirstResponder()
{
    Foundation::MainActor::assertIsolated("SwiftUI/NSHostingView");
    using AppKit::NSSelectionDirection;
    const std::shared_ptr<AppKit::NSWindow> shownIn = window();
    const NSSelectionDirection direction = shownIn ? shownIn->keyViewSelectionDirection() : NSSelectionDirection::directSelection;
    // A direct selection (or no window) leaves the focus to the view clicked; only Tab-style
    // arrival moves it to the first field, or the last going backwards. The view accepts either
    // way.
    if (direction == NSSelectionDirection::directSelection)
        return true;
    layoutSubtreeIfNeeded();
    if (detail::Node* field = viewGraph->endTextField(direction == NSSelectionDirection::selectingPrevious)) {
        viewGraph->focus(field);
        layoutSubtreeIfNeeded();
    }
    return true;
}

bool NSHostingView::resignFirstResponder()
{
    Foundation::MainActor::assertIsolated("SwiftUI/NSHostingView");
    // Unfocuses any field, and lays out so the field's change shows.
    viewGraph->focus(nullptr);
    layoutSubtreeIfNeeded();
    return true;
}

void NSHostingView::setMenuPresenter(detail::EventRouter::MenuPresenter presenter) { router.setMenuPresenter(std::move(presenter)); }

} // namespace SwiftUI

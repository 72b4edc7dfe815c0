/*
 * Drives one titled window without a display by building events and handing them to the window,
 * then running the main run loop to let queued work happen. Each event gets a time 0.05 s after
 * the one before, so the window sees clicks in quick succession. Points given in a view's space
 * become window points first. record() draws the content into a recording context at the tester's
 * scale.
 */
#include "AppKit/testing/WindowTester.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSScreen.h"
#include "CoreGraphics/TextBoundaries.h"

#include "Foundation/RunLoop.h"

namespace AppKit {

using CoreGraphics::CGPoint;

WindowTester::WindowTester(CoreGraphics::CGSize size, CoreGraphics::CGFloat scale)
    : testWindow(std::make_shared<NSWindow>(CoreGraphics::CGRect{{0, 0}, size}, NSWindowStyleMask::titled))
    , scale(scale)
{
    // A 2560 by 1600 screen at the tester's scale gives the window its backing scale.
    testWindow->setScreen(std::make_shared<NSScreen>(CoreGraphics::CGRect{{0, 0}, {2560, 1600}}, CoreGraphics::CGRect{{0, 0}, {2560, 1600}}, scale));
    testWindow->setContentView(std::make_shared<FlippedView>());
    testWindow->makeKey();
}

CGPoint WindowTester::inWindow(const NSView& view, CGPoint point) const
{
    // A zero-sized rectangle converted to the window's space (a null view) yields the point in
    // window coordinates.
    return view.convert(CoreGraphics::CGRect{point, {}}, nullptr).origin;
}

void WindowTester::send(const NSEvent& event)
{
    testWindow->sendEvent(event);
    // Running the run loop after every event lets work that the event queued finish before the
    // next event.
    settle();
}

void WindowTester::click(const NSView& view, CGPoint point, NSEventModifierFlags modifiers, int clickCount)
{
    const CGPoint at = inWindow(view, point);
    // Press and release carry the same click count, so a count of 2 makes both halves the second
    // click.
    send(NSEvent::mouseEvent(NSEventType::leftMouseDown, at, modifiers, nextTime(), clickCount));
    send(NSEvent::mouseEvent(NSEventType::leftMouseUp, at, modifiers, nextTime(), clickCount));
}

void WindowTester::click(const NSView& view, NSEventModifierFlags modifiers)
{
    // Clicks the middle of the view's bounds, with a click count of 1.
    click(view, {view.bounds().midX(), view.bounds().midY()}, modifiers);
}

void WindowTester::drag(const NSView& view, CGPoint from, CGPoint to, int clickCount)
{
    send(NSEvent::mouseEvent(NSEventType::leftMouseDown, inWindow(view, from), 0, nextTime(), clickCount));
    constexpr int steps = 4;
    for (int step = 1; step <= steps; ++step) {
        // Each step covers a quarter of the way. From (0, 0) to (40, 20) the drags go to (10, 5),
        // (20, 10), (30, 15) and (40, 20), and the release follows at (40, 20).
        const CGPoint at{from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps};
        send(NSEvent::mouseEvent(NSEventType::leftMouseDragged, inWindow(view, at), 0, nextTime(), clickCount));
    }
    send(NSEvent::mouseEvent(NSEventType::leftMouseUp, inWindow(view, to), 0, nextTime(), clickCount));
}

void WindowTester::moveTo(const NSView& view, CGPoint point)
{
    send(NSEvent::mouseEvent(NSEventType::mouseMoved, inWindow(view, point), 0, nextTime(), 0));
}

void WindowTester::leaveWindow()
{
    // The point (-1, -1) lies outside the window's content.
    send(NSEvent::enterExitEvent(NSEventType::mouseExited, {-1, -1}, 0, nextTime(), testWindow, nullptr));
}

void WindowTester::scrollWheel(const NSView& view, CGPoint point, CoreGraphics::CGFloat deltaX, CoreGraphics::CGFloat deltaY,
                               bool precise, bool isDirectionInvertedFromDevice)
{
    send(NSEvent::scrollEvent(inWindow(view, point), 0, nextTime(), deltaX, deltaY, precise, testWindow, isDirectionInvertedFromDevice));
}

void WindowTester::type(std::string_view text)
{
    // One key per character, as a keyboard or an input method sends a cluster.
    for (const std::string_view character : CoreGraphics::characters(text))
        press(std::string(character));
}

void WindowTester::press(NSEventSpecialKey key, NSEventModifierFlags modifiers)
{
    // The special key becomes the characters a key event carries for it, then goes through the
    // same key-down and key-up pair.
    press(NSEvent::characters(key), modifiers);
}

void WindowTester::press(const std::string& characters, NSEventModifierFlags modifiers)
{
    // A key-down then a key-up, each with its own later time and the same characters and
    // modifiers.
    send(NSEvent::keyEvent(NSEventType::keyDown, modifiers, nextTime(), characters, false));
    send(NSEvent::keyEvent(NSEventType::keyUp, modifiers, nextTime(), characters, false));
}

// A zero interval runs what is already due and returns without waiting for more.
void WindowTester::settle() { Foundation::RunLoop::main().runFor(0); }

std::vector<CoreGraphics::CGRecordedCall> WindowTester::record()
{
    // Settling first lets pending work, such as layout or marking views for display, happen before
    // the content is drawn.
    settle();
    auto context = std::make_shared<CoreGraphics::CGRecordingContext>(scale);
    // The graphics context is not flipped, so the window's content draws in its own y-up space.
    testWindow->displayContent(std::make_shared<NSGraphicsContext>(context, false));
    return context->calls();
}

} // namespace AppKit

/*
 * Tests of tool-button presses sent through the shared application's event queue, plus the
 * button's drawing. The fixture makes the fixture's log the primary target with press:, and a
 * second log the secondary target with more:. Its press() queues the mouse-up before the down for
 * a click, or after the down is handled for a hold. Each case then checks which log received an
 * action, the state left behind, and that the highlight is off. The last test checks the
 * background image chosen by state, the tinted more indicator, the intrinsic size against the
 * bezel art, and that one construction path dies.
 */
#include "ControlTesting.h"

#include "Lintel/Controls/ToolButton.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"
#include "Dispatch/testing/VirtualClock.h"

#include <algorithm>

namespace Lintel {
namespace {

using AppKit::NSEvent;
using AppKit::NSEventType;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// Tool buttons pressed through the application's event queue on a virtual clock: a press waits
// for its release there, so a hold is a stretch of the clock with no release queued.
class ToolButtons : public test::ControlTest {
protected:
    // Target and actions are wired before the button joins the view tree, so the first press
    // already reaches both logs.
    ToolButtons()
    {
        button->setTarget(log);
        button->setAction("press:");
        button->setSecondaryTarget(secondary);
        button->setSecondaryAction("more:");
        tester.content().addSubview(button);
    }

    // The press sent while the release is queued (a click) or not yet (a hold); then the release.
    void press(NSEventType type, bool released, AppKit::NSEventModifierFlags modifiers = 0, int clicks = 1)
    {
        // Converting to the window (nullptr) turns the button-local point (12, 12), the middle of
        // its 24 by 24 frame, into window coordinates for the event.
        const CGPoint at = button->convert(CGRect{{12, 12}, {}}, nullptr).origin;
        // Right-button events carry button number 1, everything else 0.
        const int buttonNumber = type == NSEventType::rightMouseDown ? 1 : 0;
        // Every event advances the timestamp by one, so each up always comes after its down.
        const auto event = [&](NSEventType kind) {
            return NSEvent::mouseEvent(kind, at, modifiers, ++time, clicks, tester.sharedWindow(), buttonNumber);
        };
        const NSEventType up = buttonNumber == 1 ? NSEventType::rightMouseUp : NSEventType::leftMouseUp;
        // For a click, the release is queued before the down is handled, so the button finds it
        // waiting.
        if (released)
            application->postEvent(event(up), false);
        // The optional is cleared so a value from an earlier press cannot be read if sendEvent
        // throws.
        highlightedAfterPress.reset();
        application->sendEvent(event(type));
        // This is the highlight the button has once the down has been handled, before any queued
        // release is processed.
        highlightedAfterPress = button->isHighlighted();
        // For a hold, the release is queued only after the down returns.
        if (!released)
            application->postEvent(event(up), false);
        // The loop dequeues and sends whatever is still queued, without waiting past now, until
        // the queue is empty.
        while (const auto queued = application->nextEvent(AppKit::NSEventMaskAny, Foundation::Date::now(), Foundation::RunLoop::Mode::defaultMode, true))
            application->sendEvent(*queued);
    }

    Dispatch::VirtualClock clock;
    std::shared_ptr<AppKit::NSApplication> application = AppKit::NSApplication::shared();
    std::shared_ptr<ToolButton> button = AppKit::make<ToolButton>(CGRect{{10, 10}, {24, 24}});
    std::shared_ptr<test::ActionLog> secondary = std::make_shared<test::ActionLog>();
    // Empty until the first press() records the highlight.
    std::optional<bool> highlightedAfterPress;
    double time = 0;
};

TEST_F(ToolButtons, tellAClickFromAHoldAndFromASecondaryClick)
{
    const struct {
        const char* name;
        NSEventType type;
        bool released;
        AppKit::NSEventModifierFlags modifiers;
        int clicks;
        std::vector<AppKit::Selector> actions;
        std::vector<AppKit::Selector> secondaryActions;
        AppKit::NSControlStateValue state;
    } cases[] = {
        {"a click", NSEventType::leftMouseDown, true, 0, 1, {"press:"}, {}, AppKit::NSControlStateValueOn},
        {"a hold", NSEventType::leftMouseDown, false, 0, 1, {}, {"more:"}, AppKit::NSControlStateValueOff},
        {"a right-click", NSEventType::rightMouseDown, true, 0, 1, {}, {"more:"}, AppKit::NSControlStateValueOff},
        {"a control-click", NSEventType::leftMouseDown, true, AppKit::NSEventModifierFlagControl, 1, {}, {"more:"}, AppKit::NSControlStateValueOff},
        {"a held control-click", NSEventType::leftMouseDown, false, AppKit::NSEventModifierFlagControl, 1, {}, {"more:"}, AppKit::NSControlStateValueOff},
        {"a double-click's second press never waits", NSEventType::leftMouseDown, false, 0, 2, {"press:"}, {}, AppKit::NSControlStateValueOn},
    };
    // Each case starts from an off button and empty logs, so results of earlier cases cannot leak
    // in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->setState(AppKit::NSControlStateValueOff);
        log->actions.clear();
        secondary->actions.clear();
        press(c.type, c.released, c.modifiers, c.clicks);
        EXPECT_EQ(log->actions, c.actions);
        EXPECT_EQ(secondary->actions, c.secondaryActions);
        EXPECT_EQ(button->state(), c.state);
        EXPECT_FALSE(button->isHighlighted());
    }
    // The hold takes the highlight off at once, while the button is still down.
    press(NSEventType::leftMouseDown, false);
    EXPECT_EQ(highlightedAfterPress, false);
}

TEST_F(ToolButtons, withoutASecondaryActionAHoldIsAPress)
{
    // Removing the secondary action checks the fallback when nothing can take the hold.
    button->setSecondaryAction(std::nullopt);
    press(NSEventType::leftMouseDown, false);
    EXPECT_EQ(log->actions, std::vector<AppKit::Selector>{"press:"});
    EXPECT_EQ(button->state(), AppKit::NSControlStateValueOn);
    // The right-click is released at once. The state it leaves is not checked here.
    press(NSEventType::rightMouseDown, true);
    // The log still holds only the hold's press:.
    EXPECT_EQ(log->actions.size(), 1u) << "a right-click is still taken, and sends nothing";
}

TEST_F(ToolButtons, drawTheirBackgroundByStateAndTheMoreIndicatorOnRequest)
{
    // Each call records a fresh drawing pass and lists the image names it drew.
    const auto drawn = [&] { return test::imagesDrawn(tester.record()); };
    EXPECT_EQ(drawn(), std::vector<std::string>{"corner-tool-background"});
    button->setState(AppKit::NSControlStateValueOn);
    button->setShowMoreIcon(true);
    button->setEnabled(false);
    // The indicator, a template, is drawn tinted: a picture of its own, over the background.
    const auto calls = tester.record();
    const auto* background = test::drawingOf(calls, "corner-tool-background-selected");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->alpha, 0.5) << "disabled";
    // The search runs backward from the end, so it finds the last image drawn, which must be the
    // indicator drawn over the background.
    const auto last = std::find_if(calls.rbegin(), calls.rend(), [](const auto& call) { return call.kind == test::CGRecordedCall::Kind::image; });
    ASSERT_NE(last, calls.rend());
    EXPECT_NE(last->imageName, background->imageName);
    EXPECT_EQ(last->rect, background->rect) << "over the whole frame";
    EXPECT_EQ(last->alpha, 1.0) << "the indicator stays whole on a disabled button";
    button->setShowMoreIcon(false);
    // Hiding the indicator leaves only the selected background.
    EXPECT_EQ(drawn(), std::vector<std::string>{"corner-tool-background-selected"});

    const auto image = ToolButtonCell::style()->bezelImageFor(StyledControlState::defaultState);
    ASSERT_NE(image, nullptr);
    button->setState(AppKit::NSControlStateValueOff);
    button->setTitle("a title much wider than the button");
    // A title wider than the art keeps the height at the art's height, while the width may grow to
    // fit.
    EXPECT_EQ(button->intrinsicContentSize().height, image->size().height);
    EXPECT_GE(button->intrinsicContentSize().width, image->size().width);
    // Making the button with a fixed width of 40 must stop the process with a message naming that
    // initializer. The parentheses are escaped for the death test's regular expression.
    EXPECT_DEATH(StyledButton::make<ToolButton>(CGRect{}, 40), "'init\\(frame:fixedWidth:\\)' for class 'Lintel.ToolButton'");
}

} // namespace
} // namespace Lintel

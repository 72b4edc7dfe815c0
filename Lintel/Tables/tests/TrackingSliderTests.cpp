/*
 * Checks TrackingSlider: its defaults, how it clamps and converts its value, and how drags step it
 * by velocity along its direction. It also covers how a drag is bracketed with callbacks, clicks
 * and actions, how scroll-wheel turns step it, and how its tracking area shows its cursor. Each
 * test drives the fixture slider through the window with mouse events at times the test chooses.
 * It then reads back the callbacks, the click count from the clicked publisher and the action
 * values noted by ValueLog.
 */
#include "TextFieldWindow.h"

#include "Lintel/Tables/TrackingSlider.h"

#include "AppKit/NSEvent.h"
#include "Combine/Sink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Lintel {
namespace {

using AppKit::NSEvent;
using AppKit::NSEventType;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

// Takes the slider's actions and notes the value at each.
struct ValueLog : AppKit::NSObject {
    // Notes the sender's value and reports the action as handled; the sender is taken to be an
    // NSControl.
    bool tryToPerform(const AppKit::Selector&, const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        values.push_back(static_cast<AppKit::NSControl&>(*sender).doubleValue());
        return true;
    }
    std::vector<double> values;
};

// A tracking slider 24 points square in a window, starting at 0.5, that notes its callbacks,
// clicks and actions. Drags go through the window with times of their own, on a clock that
// moves only as the test says.
class TrackingSliderTest : public TextFieldWindow {
protected:
    // The slider starts at 0.5 with the log as its action target. The callbacks note each value
    // with std::to_string, which prints six decimals, hence "0.500000".
    TrackingSliderTest()
    {
        slider->setDoubleValue(0.5);
        slider->setTarget(log);
        slider->setAction("valueChanged:");
        slider->onSlideStarted = [this](double value) { callbacks.push_back("started " + std::to_string(value)); };
        slider->onSlideComplete = [this](double value) { callbacks.push_back("complete " + std::to_string(value)); };
        // The cancellable is stored in subscriptions, so clicks are counted for the fixture's
        // whole life.
        Combine::sink(*slider->clicked, [this](std::monostate) { ++clicks; }).store(subscriptions);
        tester.content().addSubview(slider);
    }

    // The mouse at the point of the slider's own (unflipped) space, at the time.
    void mouse(NSEventType type, CGPoint point, double time)
    {
        // Converting to nullptr gives window coordinates, which is what sendEvent expects.
        const CGPoint inWindow = slider->convert(CGRect{point, {}}, nullptr).origin;
        tester.window().sendEvent(NSEvent::mouseEvent(type, inWindow, 0, time, 1));
        // Settles so the event's effects, the gesture recognizer's included, are finished before
        // the test checks.
        tester.settle();
    }

    std::shared_ptr<TrackingSlider> slider = AppKit::make<TrackingSlider>(CGRect{{20, 20}, {24, 24}});
    std::shared_ptr<ValueLog> log = std::make_shared<ValueLog>();
    std::vector<std::string> callbacks;
    int clicks = 0;
    std::vector<Combine::AnyCancellable> subscriptions;
};

TEST_F(TrackingSliderTest, aNewSliderIsAVerticalStepperOfAHundredthFromZeroToOneThatKeepsWithinItsRange)
{
    const auto fresh = AppKit::make<TrackingSlider>(CGRect{});
    EXPECT_EQ(fresh->movementDirection, TrackingSlider::MovementDirection::vertical);
    EXPECT_EQ(fresh->incrementBy, 0.01);
    EXPECT_EQ(fresh->doubleValue(), 0);
    EXPECT_FALSE(fresh->acceptsFirstResponder());

    const double nan = std::nan("");
    // A value above 1 clamps to 1 and one below 0 clamps to 0. NaN is stored as 0, and a value in
    // range is kept.
    for (const auto& [written, stored] : {std::pair{2.5, 1.0}, std::pair{-1.0, 0.0}, std::pair{nan, 0.0}, std::pair{0.25, 0.25}}) {
        SCOPED_TRACE(written);
        fresh->setDoubleValue(written);
        EXPECT_EQ(fresh->doubleValue(), stored);
    }
    // With minimum 2 and maximum 1 the value lands on the minimum.
    fresh->minimumValue = 2;
    fresh->setDoubleValue(0.5);
    EXPECT_EQ(fresh->doubleValue(), 2) << "a range whose bottom is above its top keeps the value at the bottom";
}

TEST_F(TrackingSliderTest, theIntegerValuesTruncateAndSaturateInsteadOfOverflowing)
{
    // A range wide enough that setDoubleValue keeps every case's value unclamped.
    slider->minimumValue = -1e300;
    slider->maximumValue = 1e300;
    struct Case {
        double value;
        int intValue;
        long integerValue;
    };
    // -2.75 truncates toward zero to -2. 3e9 fits a long but saturates an int, and 1e20 saturates
    // both.
    const Case cases[] = {
        {-2.75, -2, -2},
        {3e9, std::numeric_limits<int>::max(), 3'000'000'000},
        {-3e9, std::numeric_limits<int>::min(), -3'000'000'000},
        {1e20, std::numeric_limits<int>::max(), std::numeric_limits<long>::max()},
        {-1e20, std::numeric_limits<int>::min(), std::numeric_limits<long>::min()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.value);
        slider->setDoubleValue(test.value);
        EXPECT_EQ(slider->intValue(), test.intValue);
        EXPECT_EQ(slider->integerValue(), test.integerValue);
    }
}

TEST_F(TrackingSliderTest, onlyDragEventsFasterThanFivePointsASecondAlongItsDirectionStep)
{
    // Continuous, so each step sends the action.
    slider->setContinuous(true);
    // Each event a quarter second after the last: 1.25 points make 5 points a second exactly.
    mouse(NSEventType::leftMouseDown, {12, 2}, 0);
    // 5 points up in a quarter second begins the pan, without a step of its own.
    mouse(NSEventType::leftMouseDragged, {12, 7}, 0.25); // the pan begins
    EXPECT_EQ(callbacks, std::vector<std::string>{"started 0.500000"});
    EXPECT_EQ(clicks, 1) << "the beginning drag publishes one click";
    // 1.25 points in 0.25 s is 5 points a second, the threshold itself, which must be exceeded
    // before a step.
    mouse(NSEventType::leftMouseDragged, {12, 8.25}, 0.5);
    EXPECT_EQ(slider->doubleValue(), 0.5) << "exactly 5 points a second does not step";
    // 1.5 points in 0.25 s is 6 points a second upward, giving one increment of 0.01.
    mouse(NSEventType::leftMouseDragged, {12, 9.75}, 0.75);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 0.51) << "6 points a second up steps once";
    // 10 points sideways in 0.25 s is fast, but only y counts for a vertical slider.
    mouse(NSEventType::leftMouseDragged, {2, 9.75}, 1.0);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 0.51) << "sideways does not move a vertical slider";
    // 8 points down in 0.25 s is 32 points a second: still only one step down.
    mouse(NSEventType::leftMouseDragged, {2, 1.75}, 1.25);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 0.5) << "32 points a second down steps once, however fast";
    EXPECT_TRUE(slider->valueWasEdited);
    mouse(NSEventType::leftMouseUp, {2, 1.75}, 1.5);

    ASSERT_EQ(callbacks.size(), 2u);
    EXPECT_EQ(callbacks.back(), "complete 0.500000");
    // Two steps, then one final action on release.
    ASSERT_EQ(log->values.size(), 3u) << "continuous: at each step, and once at the end";
    EXPECT_DOUBLE_EQ(log->values[0], 0.51);
    EXPECT_EQ(clicks, 1) << "a drag is no click";

    // A short drag, released near its press: still one click, from the drag's beginning.
    mouse(NSEventType::leftMouseDown, {12, 2}, 5);
    // 2 points in 0.25 s begins the pan, and the release comes before any step.
    mouse(NSEventType::leftMouseDragged, {12, 4}, 5.25);
    mouse(NSEventType::leftMouseUp, {12, 4}, 5.5);
    EXPECT_EQ(clicks, 2);
    // And a plain click, one.
    mouse(NSEventType::leftMouseDown, {12, 2}, 10);
    // No drag at all: the click comes from the press and release alone.
    mouse(NSEventType::leftMouseUp, {12, 2}, 10.25);
    EXPECT_EQ(clicks, 3);
}

TEST_F(TrackingSliderTest, aHorizontalSliderThatIsNotContinuousSendsItsActionOnceAtTheEnd)
{
    slider->setHorizontal(true);
    mouse(NSEventType::leftMouseDown, {2, 12}, 0);
    // The 6 points right begin the pan. The move from 8 to 14 at 24 points a second then steps
    // once. The move from {14, 12} to {14, 20} changes only y.
    mouse(NSEventType::leftMouseDragged, {8, 12}, 0.25);
    mouse(NSEventType::leftMouseDragged, {14, 12}, 0.5);
    mouse(NSEventType::leftMouseDragged, {14, 20}, 0.75);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 0.51) << "only the x velocity counts";
    // Not continuous: no action is sent during the drag.
    EXPECT_TRUE(log->values.empty());
    mouse(NSEventType::leftMouseUp, {14, 20}, 1);
    EXPECT_EQ(log->values.size(), 1u);

    // A drag too slow to step still ends with the action.
    mouse(NSEventType::leftMouseDown, {2, 12}, 10);
    // 4 points in a second begins the pan, and 1 point a second afterwards never steps. Nothing is
    // edited, but the release still sends the action.
    mouse(NSEventType::leftMouseDragged, {6, 12}, 11);
    mouse(NSEventType::leftMouseDragged, {7, 12}, 12);
    mouse(NSEventType::leftMouseUp, {7, 12}, 13);
    EXPECT_EQ(log->values.size(), 2u);
    EXPECT_FALSE(slider->valueWasEdited);
}

TEST_F(TrackingSliderTest, aCancelledDragPublishesAClickResetsTheEditAndIsClosed)
{
    mouse(NSEventType::leftMouseDown, {12, 2}, 0);
    mouse(NSEventType::leftMouseDragged, {12, 8}, 0.25);
    mouse(NSEventType::leftMouseDragged, {12, 14}, 0.5);
    EXPECT_TRUE(slider->valueWasEdited);
    // Disabling the recognizer mid-drag cancels the pan.
    slider->panGestureRecognizer()->setEnabled(false);
    EXPECT_FALSE(slider->valueWasEdited);
    EXPECT_EQ(clicks, 2) << "the beginning, and the cancellation";
    // onSlideComplete receives the value at the cancel, 0.51 after the one step.
    EXPECT_EQ(callbacks, (std::vector<std::string>{"started 0.500000", "complete 0.510000"}))
        << "an owner that brackets the drag is not left open";
}

// One turn of the wheel over the slider, from 0.5.
struct ScrollCase {
    const char* name;
    bool horizontal;
    double deltaX, deltaY;
    bool inverted;
    // The value expected after the turn.
    double value;
};

TEST_F(TrackingSliderTest, eachScrollStepsOnceAlongItsDirectionAndSendsTheAction)
{
    // Any nonzero delta along the direction steps exactly once, whether 0.2 or -3. Inversion flips
    // a vertical slider's delta but is ignored on a horizontal one. A zero delta along the
    // direction changes nothing.
    const ScrollCase cases[] = {
        {"up", false, 0, 0.2, false, 0.51},
        {"down", false, 0, -3, false, 0.49},
        {"inverted, made good", false, 0, 0.2, true, 0.49},
        {"sideways on a vertical one", false, 2, 0, false, 0.5},
        {"right", true, 0.2, 0, false, 0.51},
        {"inverted, left as it comes", true, 0.2, 0, true, 0.51},
    };
    for (const ScrollCase& test : cases) {
        SCOPED_TRACE(test.name);
        slider->setHorizontal(test.horizontal);
        // Resets the value, the edit flag and the log, so each case starts from 0.5 with nothing
        // noted.
        slider->setDoubleValue(0.5);
        slider->valueWasEdited = false;
        log->values.clear();
        tester.scrollWheel(*slider, {12, 12}, test.deltaX, test.deltaY, true, test.inverted);
        EXPECT_DOUBLE_EQ(slider->doubleValue(), test.value);
        const bool stepped = test.value != 0.5;
        EXPECT_EQ(slider->valueWasEdited, stepped) << "a delta of 0 does nothing at all";
        EXPECT_EQ(log->values.size(), stepped ? 1u : 0u);
    }
}

TEST_F(TrackingSliderTest, showsItsCursorWhileThePointerIsOverIt)
{
    tester.settle();
    ASSERT_TRUE(slider->trackingArea());
    // The tracking area covers the slider's bounds.
    EXPECT_EQ(slider->trackingArea()->rect(), slider->bounds());
    EXPECT_EQ(slider->trackingArea()->options(), 0x81u);
    const auto before = AppKit::NSCursor::currentCursor();
    // Mouse-moved events at window points, sent straight to the window.
    const auto move = [&](CGPoint inWindow) { tester.window().sendEvent(NSEvent::mouseEvent(NSEventType::mouseMoved, inWindow, 0, 0, 0)); };
    const CGRect shown = slider->convert(slider->bounds(), nullptr);
    move({shown.midX(), shown.midY()});
    EXPECT_EQ(AppKit::NSCursor::currentCursor(), slider->cursor());
    EXPECT_EQ(slider->cursor()->hotSpot(), (CGPoint{3, 4}));
    // 20 points right of the slider is outside its area, so the earlier cursor is restored.
    move({shown.maxX() + 20, shown.midY()});
    EXPECT_EQ(AppKit::NSCursor::currentCursor(), before);

    // A new frame must replace the tracking area rather than add a second one.
    slider->setFrame({{20, 20}, {40, 30}});
    EXPECT_EQ(slider->trackingArea()->rect(), slider->bounds()) << "made again over the new bounds";
    EXPECT_EQ(slider->trackingAreas().size(), 1u);
}

} // namespace
} // namespace Lintel

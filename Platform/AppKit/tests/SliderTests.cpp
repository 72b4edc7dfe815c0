/*
 * Checks a slider's geometry, the actions sent by a drag and by the keys, and that a disabled
 * slider ignores the mouse. The fixture places a 116-point slider whose "moved:" action goes to an
 * ActionLog. The log records the type of the application's current event with the slider's value,
 * so each entry tells whether a press, drag, release or key sent it. A point x maps to (x - 8) /
 * 100 of the range, 8 being half the knob.
 */
#include "AppKit/NSApplication.h"
#include "AppKit/NSSlider.h"
#include "AppKit/testing/WindowTester.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGRect;

// Notes each "moved:" action: the event that caused it and the slider's value then.
struct ActionLog : NSObject {
    struct Entry {
        NSEventType cause;
        double value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender) override
    {
        if (action != "moved:")
            return NSObject::tryToPerform(action, sender);
        // Reads the event being handled at the moment the action arrives.
        entries.push_back({NSApp()->currentEvent()->type(), std::static_pointer_cast<NSSlider>(sender)->doubleValue()});
        return true;
    }
    std::vector<Entry> entries;
};

// A slider 116 points long: its 16-point knob travels 100 points, so each point is 1% of the range.
struct SliderInWindow : testing::Test {
    SliderInWindow()
    {
        slider->setTarget(log);
        slider->setAction("moved:");
        tester.content().addSubview(slider);
    }

    WindowTester tester{{200, 60}};
    std::shared_ptr<NSSlider> slider = make<NSSlider>(CGRect{{20, 20}, {116, 20}});
    std::shared_ptr<ActionLog> log = std::make_shared<ActionLog>();
};

TEST_F(SliderInWindow, laysTheKnobAlongTheBarByTheValue)
{
    const auto& cell = static_cast<const NSSliderCell&>(*slider->cell());
    // The 4-point bar is centred in the 20-point height at 8, and the 16-point knob at 2.
    EXPECT_EQ(cell.barRectFlipped(true), (CGRect{{0, 8}, {116, 4}}));
    EXPECT_EQ(cell.knobRectFlipped(true), (CGRect{{0, 2}, {16, 16}}));
    slider->setMaxValue(10);
    slider->setDoubleValue(2.5);
    // 2.5 of 10 is 25% of the 100-point travel.
    EXPECT_EQ(cell.knobRectFlipped(true).origin.x, 25);
    slider->setDoubleValue(40);
    EXPECT_EQ(slider->doubleValue(), 10) << "kept within the range";
    // The clamped value of 10 puts the knob at the end of its travel: 116 - 16 = 100.
    EXPECT_EQ(cell.knobRectFlipped(true).origin.x, 100);
    slider->setDoubleValue(std::nan(""));
    EXPECT_EQ(slider->doubleValue(), 0);
    // Points past either end give the nearest end. 58 maps to (58 - 8) / 100 = 50%, which is half
    // of 10.
    EXPECT_EQ(cell.valueForPoint({-30, 0}), 0);
    EXPECT_EQ(cell.valueForPoint({58, 0}), 5);
    slider->setMinValue(4);
    EXPECT_EQ(slider->doubleValue(), 4) << "a new end moves the value into the range";
}

TEST_F(SliderInWindow, aDragSendsTheActionAtThePressEveryDragAndTheReleaseFollowingTheMouse)
{
    // With the default range ending at 1, the press at 58 gives 0.5 and each 10-point step adds
    // 0.1. The release repeats the last value.
    tester.drag(*slider, {58, 10}, {98, 10}); // jumps to the press, then four steps of 10
    EXPECT_EQ(log->entries, (std::vector<ActionLog::Entry>{{NSEventType::leftMouseDown, 0.5},
                                                           {NSEventType::leftMouseDragged, 0.6},
                                                           {NSEventType::leftMouseDragged, 0.7},
                                                           {NSEventType::leftMouseDragged, 0.8},
                                                           {NSEventType::leftMouseDragged, 0.9},
                                                           {NSEventType::leftMouseUp, 0.9}}));
    EXPECT_FALSE(slider->isHighlighted());

    log->entries.clear();
    // The knob at 0.9 spans 90 to 106, with its centre at 98. The grab offset is kept, so ending
    // at 60 puts the centre at 58, which is 0.5.
    tester.drag(*slider, {100, 10}, {60, 10}); // grabbed 2 points right of the knob's centre
    EXPECT_EQ(log->entries.front().value, 0.9) << "a press on the knob does not jump";
    EXPECT_EQ(log->entries.back().value, 0.5);

    slider->setContinuous(false);
    log->entries.clear();
    // The drag ends at 18, and (18 - 8) / 100 = 0.1.
    tester.drag(*slider, {58, 10}, {18, 10});
    EXPECT_EQ(log->entries, (std::vector<ActionLog::Entry>{{NSEventType::leftMouseUp, 0.1}})) << "only at the end";
}

TEST_F(SliderInWindow, takesTheKeyboardWhenClickedAndStepsByATwentiethOfTheRange)
{
    slider->setMaxValue(20);
    // 108 maps to the top of the range, 20. The entries this click sends are cleared next.
    tester.click(*slider, {108, 10});
    EXPECT_EQ(tester.window().firstResponder(), slider);
    log->entries.clear();
    tester.press(NSEventSpecialKey::rightArrow);
    tester.press(NSEventSpecialKey::leftArrow);
    tester.press(NSEventSpecialKey::downArrow);
    // Each key moves by 20 / 20 = 1. Right at the top still sends 20, and Down moves like Left.
    EXPECT_EQ(log->entries, (std::vector<ActionLog::Entry>{
                                {NSEventType::keyDown, 20}, {NSEventType::keyDown, 19}, {NSEventType::keyDown, 18}}));

    slider->setEnabled(false);
    tester.drag(*slider, {20, 10}, {60, 10});
    EXPECT_EQ(slider->doubleValue(), 18) << "a disabled slider ignores the mouse";
}

} // namespace
} // namespace AppKit

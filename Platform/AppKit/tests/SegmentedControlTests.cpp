/*
 * Checks a three-segment control. The tests cover how segment frames come from label widths or a
 * set width, how a press and release change the highlight and the selection, and how the arrows
 * and Space move and select the key segment. The fixture labels two segments, gives the third a
 * fixed width, and logs every action through an ActionLog target. The x positions clicked fall
 * inside the frames the first test expects: 10 in segment 0, 50 in segment 1 and 100 in segment 2.
 */
#include "AppKit/NSSegmentedControl.h"
#include "AppKit/testing/WindowTester.h"

#include "CoreGraphics/testing/FixedTextMetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGRect;

// Logs every selector it is sent and claims each one.
struct ActionLog : NSObject {
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>&) override
    {
        actions.push_back(action);
        return true;
    }
    std::vector<Selector> actions;
};

class Segments : public testing::Test {
protected:
    Segments()
    {
        control->setSegmentCount(3);
        control->setLabel("One", 0);   // 3 x 7.8 + 12 = 35.4, whole: 36
        control->setLabel("Two", 1);
        control->setWidth(50, 2);
        control->setTarget(log);
        control->setAction("choose:");
        tester.content().addSubview(control);
    }

    const CoreGraphics::FixedTextMetrics fixedMetrics;
    WindowTester tester{{200, 60}};
    std::shared_ptr<NSSegmentedControl> control = make<NSSegmentedControl>(CGRect{{10, 10}, {160, 24}});
    std::shared_ptr<ActionLog> log = std::make_shared<ActionLog>();
};

TEST_F(Segments, lieLeftToRightSizedToTheirLabelsUnlessGivenAWidth)
{
    const auto frames = control->segmentedCell()->segmentFrames(control->bounds());
    ASSERT_EQ(frames.size(), 3u);
    // Segments 0 and 1 each take 36 from their labels, and segment 2 takes its set 50. The total
    // is 36 + 36 + 50 = 122, which the intrinsic width matches though the frame is 160 wide.
    EXPECT_EQ(frames[0], (CGRect{{0, 0}, {36, 24}}));
    EXPECT_EQ(frames[1], (CGRect{{36, 0}, {36, 24}}));
    EXPECT_EQ(frames[2], (CGRect{{72, 0}, {50, 24}}));
    EXPECT_EQ(control->intrinsicContentSize(), (CoreGraphics::CGSize{122, 13 + 8}));
    // The unlabelled segment has no label, not an empty one.
    EXPECT_EQ(control->labelForSegment(2), std::nullopt);
}

TEST_F(Segments, aPressShowsThenAReleaseOnTheSameSegmentSelectsIt)
{
    auto* cell = control->segmentedCell();
    control->setSelectedSegment(0);
    const CoreGraphics::CGPoint second{50, 12};
    // Raw events let the test check the state between press and release. The point is converted
    // into the window's coordinates first.
    tester.window().sendEvent(NSEvent::mouseEvent(NSEventType::leftMouseDown, control->convert(CGRect{second, {}}, nullptr).origin, 0, 1, 1));
    EXPECT_EQ(cell->segmentHighlightState(1), 2) << "pressed";
    EXPECT_EQ(cell->segmentHighlightState(0), 4) << "selected";
    tester.window().sendEvent(NSEvent::mouseEvent(NSEventType::leftMouseUp, control->convert(CGRect{second, {}}, nullptr).origin, 0, 2, 1));
    // Only the release selects the segment, and it sends one action.
    EXPECT_EQ(control->selectedSegment(), 1);
    EXPECT_EQ(cell->segmentHighlightState(1), 4);
    EXPECT_EQ(log->actions, std::vector<Selector>{"choose:"});

    tester.window().sendEvent(NSEvent::mouseEvent(NSEventType::leftMouseDown, control->convert(CGRect{second, {}}, nullptr).origin, 0, 3, 1));
    EXPECT_EQ(cell->segmentHighlightState(1), 3) << "pressed and selected";
    // Pressing the already selected segment and releasing on segment 0 changes nothing and sends
    // no second action.
    tester.drag(*control, {50, 12}, {10, 12});
    EXPECT_EQ(control->selectedSegment(), 1) << "released on another segment";
    EXPECT_EQ(log->actions.size(), 1u);

    control->setEnabled(false, 0);
    tester.click(*control, {10, 12});
    EXPECT_EQ(control->selectedSegment(), 1) << "a disabled segment takes no click";
}

TEST_F(Segments, theArrowsMoveTheKeySegmentAndSpaceSelectsIt)
{
    control->setSelectedSegment(1);
    // Becoming first responder puts the key segment on the selected one.
    tester.window().makeFirstResponder(control);
    EXPECT_EQ(control->segmentedCell()->keySegment(), 1);
    tester.press(NSEventSpecialKey::rightArrow);
    tester.press(NSEventSpecialKey::rightArrow);
    EXPECT_EQ(control->segmentedCell()->keySegment(), 2) << "stops at the last";
    tester.press(" ");
    EXPECT_EQ(control->selectedSegment(), 2);
    // The arrows move the key segment without sending any action; only Space sends one.
    EXPECT_EQ(log->actions, std::vector<Selector>{"choose:"});
}

TEST_F(Segments, aClickMovesTheKeySegmentSoTheKeysGoOnFromTheSegmentClicked)
{
    // These clicks select segment 0, then segment 2. The key segment follows the last click, so
    // Left then goes to 1.
    tester.click(*control, {10, 12});
    tester.click(*control, {100, 12});
    EXPECT_EQ(control->segmentedCell()->keySegment(), 2);
    tester.press(NSEventSpecialKey::leftArrow);
    tester.press(" ");
    EXPECT_EQ(control->selectedSegment(), 1);
}

} // namespace
} // namespace AppKit

/*
 * Tests how gesture recognisers on an image view, or on its superview, turn presses into actions,
 * and when the view still gets the raw mouse events. It also tests how animation context groups
 * nest. A GestureLog target notes each action with the recogniser's state as a number, plus the
 * velocity for a pan. A PressLog view notes the down, dragged and up events that reach it. The
 * fixture puts that view at (20, 20) inside a flipped container that fills the 200 x 200 window.
 */
#include "AppKit/NSAnimationContext.h"
#include "AppKit/NSGestureRecognizer.h"
#include "AppKit/NSImageView.h"
#include "AppKit/testing/WindowTester.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

// Notes each action with the recogniser's state at the time, and the pan's velocity.
struct GestureLog : NSObject {
    // Takes every action and returns true. The state is written as its integer value, or as -1
    // when the sender is no recogniser.
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender) override
    {
        const auto* recognizer = dynamic_cast<const NSGestureRecognizer*>(sender.get());
        entries.push_back(action + " " + std::to_string(recognizer ? static_cast<long>(recognizer->state()) : -1));
        if (const auto* pan = dynamic_cast<const NSPanGestureRecognizer*>(sender.get()))
            velocities.push_back(pan->velocityInView(pan->view()));
        return true;
    }
    std::vector<std::string> entries;
    std::vector<CGPoint> velocities;
};

// An image view that notes the presses, drags and releases that reach it.
struct PressLog : NSImageView {
    using NSImageView::NSImageView;
    void mouseDown(const NSEvent&) override { events.push_back("down"); }
    void mouseDragged(const NSEvent&) override { events.push_back("dragged"); }
    void mouseUp(const NSEvent&) override { events.push_back("up"); }
    std::vector<std::string> events;
};

class GestureTest : public ::testing::Test {
protected:
    GestureTest()
    {
        tester.content().addSubview(container);
        container->addSubview(view);
    }

    WindowTester tester{{200, 200}};
    std::shared_ptr<NSView> container = std::make_shared<FlippedView>(CGRect{{0, 0}, {200, 200}});
    std::shared_ptr<PressLog> view = make<PressLog>(CGRect{{20, 20}, {100, 100}});
    std::shared_ptr<GestureLog> log = std::make_shared<GestureLog>();
};

TEST_F(GestureTest, aClickIsARecognisedReleaseNearThePressOnTheView)
{
    const auto click = std::make_shared<NSClickGestureRecognizer>(log, "clicked:");
    // Not delaying, so the view still gets the down and the up while the recogniser watches them.
    click->setDelaysPrimaryMouseButtonEvents(false);
    view->addGestureRecognizer(click);
    EXPECT_EQ(click->view(), view.get());

    const struct {
        const char* gesture;
        CGPoint from, to;
        std::vector<std::string> actions;
    } cases[] = {
        {"a click", {50, 50}, {50, 50}, {"clicked: 3"}},
        {"a drag of 4 points", {50, 50}, {50, 54}, {"clicked: 3"}},
        {"a drag of 6 points", {50, 50}, {50, 56}, {}},
        {"released off the view", {95, 50}, {105, 50}, {}},
    };
    // A drag of 4 points still counts as a click, but 6 does not. Released at x 105 of a 100-wide
    // view is off it, and gives no click.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gesture);
        log->entries.clear();
        view->events.clear();
        tester.drag(*view, c.from, c.to);
        EXPECT_EQ(log->entries, c.actions);
        EXPECT_EQ(view->events.front(), "down") << "not delayed: the view gets every event at once";
        EXPECT_EQ(view->events.back(), "up");
    }
}

TEST_F(GestureTest, aRecogniserOfTheSuperviewWatchesPressesOnItsSubviews)
{
    const auto click = std::make_shared<NSClickGestureRecognizer>(log, "clicked:");
    // Added to the container, not to the view that is clicked.
    container->addGestureRecognizer(click);
    tester.click(*view);
    EXPECT_EQ(log->entries, std::vector<std::string>{"clicked: 3"});
}

TEST_F(GestureTest, aDelayingRecogniserHoldsThePressBackUntilItFailsAndSwallowsItWhenItRecognises)
{
    const auto click = std::make_shared<NSClickGestureRecognizer>(log, "clicked:");
    // Delaying is on unless turned off.
    EXPECT_TRUE(click->delaysPrimaryMouseButtonEvents());
    view->addGestureRecognizer(click);
    tester.click(*view);
    EXPECT_EQ(log->entries, std::vector<std::string>{"clicked: 3"});
    EXPECT_TRUE(view->events.empty()) << "a recognised click never reaches the view";

    // A 30-point drag is too far for a click, so it fails. The held events then reach the view:
    // one down, the drags, one up.
    tester.drag(*view, {30, 30}, {60, 30});
    EXPECT_EQ(view->events, (std::vector<std::string>{"down", "dragged", "dragged", "dragged", "dragged", "up"}))
        << "a failed click hands on the whole press, in order";
}

TEST_F(GestureTest, aPanBeginsAtTheFirstMoveChangesAtEachDragAndEndsAtTheRelease)
{
    const auto pan = std::make_shared<NSPanGestureRecognizer>(log, "panned:");
    pan->setDelaysPrimaryMouseButtonEvents(false);
    view->addGestureRecognizer(pan);
    // Four drags of 5 points each, 0.05 s apart: 100 points a second, upwards in the unflipped view.
    tester.drag(*view, {50, 40}, {50, 60});
    // 1 at the first move, 2 at each later drag and 3 at the release, so four drags give five
    // actions.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"panned: 1", "panned: 2", "panned: 2", "panned: 2", "panned: 3"}));
    ASSERT_EQ(log->velocities.size(), 5u);
    // Index 1 is the first change after the begin; 5 points in 0.05 s gives the 100 along y.
    EXPECT_NEAR(log->velocities[1].y, 100, 1e-6);
    EXPECT_NEAR(log->velocities[1].x, 0, 1e-6);

    log->entries.clear();
    tester.click(*view);
    EXPECT_TRUE(log->entries.empty()) << "a press released without moving is no pan";
    // A release without movement leaves the pan failed, not still possible.
    EXPECT_EQ(pan->state(), NSGestureRecognizerState::failed);
}

TEST(NSAnimationContext, groupsNestAndStartWithTheDurationOfTheGroupAround)
{
    const double outside = NSAnimationContext::currentContext().duration();
    EXPECT_EQ(outside, 0.25);
    NSAnimationContext::beginGrouping();
    // An inner group starts with its outer group's duration, 0, and its own change to 1 is gone
    // after endGrouping.
    NSAnimationContext::currentContext().setDuration(0);
    NSAnimationContext::beginGrouping();
    EXPECT_EQ(NSAnimationContext::currentContext().duration(), 0);
    NSAnimationContext::currentContext().setDuration(1);
    NSAnimationContext::endGrouping();
    EXPECT_EQ(NSAnimationContext::currentContext().duration(), 0);
    NSAnimationContext::endGrouping();
    // This is one endGrouping more than the beginGroupings; afterwards the duration is still the
    // one from outside any group.
    NSAnimationContext::endGrouping();
    EXPECT_EQ(NSAnimationContext::currentContext().duration(), outside);
}

} // namespace
} // namespace AppKit

/*
 * Checks ClickableImageView through a WindowTester. A click publishes once and dims the view to
 * 0.5 only while the mouse is down. A drag past the click threshold publishes nothing. A disabled
 * view still publishes but keeps its own alpha. The first click into an inactive window reaches
 * the view. Finally, focusOnClick hands the keyboard to a paired control without keeping that
 * control alive.
 */
#include "Lintel/Controls/ClickableImageView.h"

#include "AppKit/NSSlider.h"
#include "AppKit/testing/WindowTester.h"
#include "Combine/Sink.h"

#include <gtest/gtest.h>

namespace {

using AppKit::NSEvent;
using AppKit::NSEventType;
using AppKit::WindowTester;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using Lintel::ClickableImageView;

// An image view in its own key window that counts its clicks, and notes its alpha at each
// mouse-down it sees.
struct ClickableFixture : testing::Test {
    void SetUp() override
    {
        view = AppKit::make<Alpha>(CGRect{{10, 10}, {24, 24}});
        tester.content().addSubview(view);
        // The subscription is stored in subscriptions, so the click count keeps running for the
        // fixture's lifetime.
        Combine::sink(*view->clicked, [this](std::monostate) { ++clicks; }).store(subscriptions);
    }

    // Notes the alpha just after the view's own mouse-down has run.
    struct Alpha : ClickableImageView {
        void mouseDown(const NSEvent& event) override
        {
            ClickableImageView::mouseDown(event);
            // Read after the base mouse-down returns, which happens while the view is still
            // dimmed.
            whilePressed.push_back(alphaValue());
        }
        std::vector<CoreGraphics::CGFloat> whilePressed;
    };

    WindowTester tester{{120, 80}};
    std::shared_ptr<Alpha> view;
    int clicks = 0;
    std::vector<Combine::AnyCancellable> subscriptions;
};

TEST_F(ClickableFixture, aClickPublishesOnceAndDimsTheViewOnlyWhileTheMouseIsDown)
{
    tester.click(*view);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->whilePressed, std::vector<CoreGraphics::CGFloat>{0.5});
    EXPECT_EQ(view->alphaValue(), 1.0);

    tester.drag(*view, {4, 4}, {20, 20});
    EXPECT_EQ(clicks, 1) << "a press that moves beyond the click's threshold is no click";
    EXPECT_EQ(view->alphaValue(), 1.0);
}

TEST_F(ClickableFixture, aDisabledViewPublishesItsClicksButKeepsItsAlpha)
{
    view->setEnabled(false);
    view->setAlphaValue(0.7);
    tester.click(*view);
    tester.click(*view);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(view->whilePressed, (std::vector<CoreGraphics::CGFloat>{0.7, 0.7}));
    EXPECT_EQ(view->alphaValue(), 0.7);
}

TEST_F(ClickableFixture, theClickThatMakesItsWindowKeyReachesTheView)
{
    // Opening a second window takes key status away from the fixture's window.
    WindowTester other{{60, 60}};
    ASSERT_FALSE(tester.window().isKeyWindow());
    EXPECT_TRUE(view->acceptsFirstMouse(nullptr));
    tester.click(*view);
    EXPECT_TRUE(tester.window().isKeyWindow());
    EXPECT_EQ(clicks, 1) << "the first click reaches the image at once";
}

TEST_F(ClickableFixture, focusOnClickGivesTheControlTheKeyboardInItsKeyWindowUntilTheControlGoes)
{
    auto control = AppKit::make<AppKit::NSSlider>(CGRect{{50, 10}, {60, 20}});
    tester.content().addSubview(control);
    std::vector<Combine::AnyCancellable> focus;
    // Pairs the view with the control; the subscriptions live in focus until the test ends.
    Lintel::focusOnClick({{view, control}}, focus);
    WindowTester other{{60, 60}};

    // A click into the window that is not key: the image takes it at once, and hands the keyboard on.
    tester.click(*view);
    EXPECT_TRUE(tester.window().isKeyWindow());
    EXPECT_EQ(tester.window().firstResponder(), control);

    // The control loses first-responder status, is removed from its superview and has its last
    // strong reference dropped, so the test can check whether the pairing holds on to it.
    tester.window().makeFirstResponder(nullptr);
    control->removeFromSuperview();
    std::weak_ptr<AppKit::NSSlider> gone = control;
    control.reset();
    ASSERT_TRUE(gone.expired()) << "the subscription does not keep the control alive";
    tester.click(*view);
    // With the control gone, the click leaves the window itself as first responder.
    EXPECT_EQ(tester.window().firstResponder(), tester.sharedWindow());
}

} // namespace

/*
 * Tests how a window sends mouse events to views, tells a view's whole subtree when it joins or
 * leaves a window, posts frame changes, and draws views, flipped or not, with alpha, skipping
 * hidden ones, redrawing only the marked area. Swatch is the test view: it fills its bounds with
 * its colour, counts its drawings, and logs the events and window moves it hears. Tests build
 * small view trees in a WindowTester window and check logs, pixels or drawing counts.
 */
#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/testing/WindowTester.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/NotificationCenter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGColor;
using CoreGraphics::CGRect;

// Fills its bounds with its colour and notes the events and moves it hears.
struct Swatch : NSView {
    Swatch(CGRect frame, CGColor color, bool flipped = false) : NSView(frame), color(color), flipped(flipped) {}
    bool isFlipped() const override { return flipped; }
    void drawRect(CGRect) override
    {
        // Counts drawRect calls so a test can tell whether this view was drawn in a partial
        // redraw.
        ++draws;
        NSGraphicsContext::current()->cgContext().setFillColor(color);
        NSGraphicsContext::current()->cgContext().fill(bounds());
    }
    void mouseDown(const NSEvent&) override
    {
        log.push_back("down");
        // Lets a test act on the view while it is handling its own press.
        if (onMouseDown)
            onMouseDown();
    }
    void mouseDragged(const NSEvent&) override { log.push_back("drag"); }
    void mouseUp(const NSEvent&) override { log.push_back("up"); }
    // The window is null when the view is leaving one.
    void viewWillMoveToWindow(NSWindow* window) override { log.push_back(window ? "will move in" : "will move out"); }
    void viewDidMoveToWindow() override { log.push_back("did move"); }

    CGColor color;
    bool flipped;
    int draws = 0;
    std::vector<std::string> log;
    std::function<void()> onMouseDown;
};

TEST(NSWindowEvents, aPressGoesToTheDeepestShownViewAndItsDragsAndReleaseFollowIt)
{
    WindowTester tester({200, 100});
    const auto outer = std::make_shared<Swatch>(CGRect{{10, 10}, {100, 60}}, CGColor::black());
    const auto inner = std::make_shared<Swatch>(CGRect{{0, 0}, {20, 20}}, CGColor::white());
    tester.content().addSubview(outer);
    outer->addSubview(inner); // at the bottom left of its unflipped superview
    // Drops the moves heard while joining the window, so only mouse events are compared.
    inner->log.clear();
    outer->log.clear();

    // {5, 5} in the outer view's space lies inside the inner view, and the drag ends outside both.
    tester.drag(*outer, {5, 5}, {150, 55});
    EXPECT_EQ(inner->log, (std::vector<std::string>{"down", "drag", "drag", "drag", "drag", "up"})) << "the release falls outside";
    EXPECT_TRUE(outer->log.empty());

    inner->setHidden(true);
    // With the inner view hidden, the same point reaches the outer view.
    tester.click(*outer, {5, 5});
    EXPECT_EQ(outer->log, (std::vector<std::string>{"down", "up"})) << "a hidden view takes no clicks";
}

TEST(NSWindowEvents, aViewThatRemovesItselfInItsOwnMouseDownGetsNoFurtherEvents)
{
    WindowTester tester({200, 100});
    auto doomed = std::make_shared<Swatch>(CGRect{{10, 10}, {50, 50}}, CGColor::black());
    // The weak pointer observes the view without keeping it alive.
    std::weak_ptr<Swatch> watch = doomed;
    doomed->onMouseDown = [&] { watch.lock()->removeFromSuperview(); };
    tester.content().addSubview(doomed);
    // Leaves the superview as the view's only owner, so removing it can destroy it.
    doomed.reset();
    // The pointer from lock() lives until the drag returns; once it is gone the view is expired,
    // so nothing else still holds it.
    tester.drag(*watch.lock(), {5, 5}, {10, 10});
    EXPECT_TRUE(watch.expired());
}

TEST(NSView, movesTellTheWholeSubtreeAndFrameChangesArePosted)
{
    WindowTester tester({200, 100});
    const auto parent = std::make_shared<Swatch>(CGRect{}, CGColor::black());
    const auto child = std::make_shared<Swatch>(CGRect{}, CGColor::black());
    parent->addSubview(child);
    // The parent is not in a window, so adding the child tells it nothing.
    EXPECT_TRUE(child->log.empty()) << "no window yet";
    tester.content().addSubview(parent);
    parent->removeFromSuperview();
    // The child hears both moves although only its parent was added and removed.
    EXPECT_EQ(child->log, (std::vector<std::string>{"will move in", "did move", "will move out", "did move"}));

    int frameChanges = 0;
    const auto token = Foundation::NotificationCenter::defaultCenter().addObserver(
        NSViewFrameDidChangeNotification, child.get(), [&](const Foundation::Notification&) { ++frameChanges; });
    // The first frame change posts; setting the same frame again does not, and the third change
    // comes after posting is off.
    child->setFrame({{1, 2}, {3, 4}});
    child->setFrame({{1, 2}, {3, 4}});
    child->setPostsFrameChangedNotifications(false);
    child->setFrame({{0, 0}, {3, 4}});
    EXPECT_EQ(frameChanges, 1) << "once per change, while posting";
    Foundation::NotificationCenter::defaultCenter().removeObserver(*token);

    const auto scrollView = std::make_shared<NSScrollView>();
    scrollView->addSubview(parent);
    // Found through the parent, since the child's own superview is not the scroll view.
    EXPECT_EQ(child->enclosingScrollView(), scrollView.get());
}

TEST(NSView, drawsSubviewsInTheirPlaceFlippedOrNotWithAlphaAndSkipsHiddenOnes)
{
    WindowTester tester({40, 40}, 2);
    const CGColor red(1, 0, 0, 1);
    const CGColor blue(0, 0, 1, 1);
    // In the flipped content view, 10 down from the top; inside it, an unflipped one at its top
    // left (a frame is in the flipped superview's space).
    const auto box = std::make_shared<Swatch>(CGRect{{10, 10}, {20, 20}}, red, true);
    const auto corner = std::make_shared<Swatch>(CGRect{{0, 0}, {10, 10}}, blue);
    const auto hidden = std::make_shared<Swatch>(CGRect{{0, 0}, {40, 40}}, CGColor::black());
    tester.content().addSubview(box);
    box->addSubview(corner);
    tester.content().addSubview(hidden);
    hidden->setHidden(true);
    box->setAlphaValue(0.5);

    auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(CoreGraphics::CGSize{40, 40}, 2);
    // Draws the window's content into a bitmap at scale 2, so 80 by 80 pixels.
    tester.window().displayContent(std::make_shared<NSGraphicsContext>(bitmap, false));
    EXPECT_FALSE(tester.window().viewsNeedDisplay());
    EXPECT_FALSE(box->needsDisplay());
    // Pixel rows count from the top at 2 pixels per point.
    EXPECT_EQ(bitmap->pixel(5, 5).alpha, 0) << "outside the box";
    // Pixel 50 is point 25, inside the box but below the corner; red at half alpha gives alpha
    // 128.
    EXPECT_EQ(bitmap->pixel(50, 50), (CoreGraphics::CGBitmapContext::Pixel{255, 0, 0, 128})) << "the box, at half alpha";
    // Half-alpha blue over half-alpha red: alpha is 0.5 + 0.5 × 0.5 = 0.75, or 192, and the colour
    // is a quarter red to half blue of that, 0.33 and 0.67, or 85 and 170.
    EXPECT_EQ(bitmap->pixel(30, 30), (CoreGraphics::CGBitmapContext::Pixel{85, 0, 170, 192}))
        << "the corner, its drawing also at the box's half alpha, over the box";
    // Point 15 across and 25 down lies below the corner, which covers only the box's top 10
    // points.
    EXPECT_EQ(bitmap->pixel(30, 50).red, 255) << "below the corner";

    box->setNeedsDisplay(true);
    // Marking one view dirty makes the window need display again.
    EXPECT_TRUE(tester.window().viewsNeedDisplay());

    const auto cached = box->bitmapImageRepForCachingDisplayInRect(box->bounds());
    ASSERT_TRUE(cached);
    // The box is 20 points wide, 40 pixels at the window's scale of 2.
    EXPECT_EQ(cached->cgImage()->width(), 40) << "at the window's scale";
    box->cacheDisplayInRect(box->bounds(), *cached);
    // The rep's size stays in points.
    EXPECT_EQ(cached->size(), (CoreGraphics::CGSize{20, 20}));
}

TEST(NSView, drawsAgainOnlyWhatWasMarkedWhereverItsViewIsAndGivesTheWholePicture)
{
    WindowTester tester({80, 60}, 2);
    // A flipped view scrolled by 10 points each way, an unflipped one inside it; a third apart.
    const auto scrolled = std::make_shared<Swatch>(CGRect{{10, 10}, {40, 40}}, CGColor(1, 0, 0, 1), true);
    // Scrolls the flipped view's contents by 10 each way, so its subview at {20, 20} shows 10
    // points in from its frame's corner.
    scrolled->setBoundsOrigin({10, 10});
    const auto inner = std::make_shared<Swatch>(CGRect{{20, 20}, {20, 20}}, CGColor(0, 0, 1, 1));
    const auto apart = std::make_shared<Swatch>(CGRect{{60, 10}, {10, 40}}, CGColor(0, 1, 0, 1));
    tester.content().addSubview(scrolled);
    scrolled->addSubview(inner);
    tester.content().addSubview(apart);
    // Draws the given area into the bitmap passed, or into a fresh 80 by 60 point one when none
    // is.
    const auto draw = [&tester](CGRect area, std::shared_ptr<CoreGraphics::CGBitmapContext> onto) {
        if (!onto)
            onto = std::make_shared<CoreGraphics::CGBitmapContext>(CoreGraphics::CGSize{80, 60}, 2);
        tester.window().displayContentAndChildWindows(std::make_shared<NSGraphicsContext>(onto, false), area);
        return onto;
    };
    // A full drawing leaves nothing marked.
    const auto picture = draw(CGRect::infinite(), nullptr);
    EXPECT_TRUE(tester.window().dirtyRect().isNull());

    // The inner view's top half: the inner view shows at x 20 to 40, y 20 to 40 from the content's
    // top, so its top half is y 30 to 40 in the window's space, which runs up from the bottom.
    inner->color = CGColor(1, 1, 0, 1);
    // The inner view is unflipped, so y 10 to 20 is its top half.
    inner->setNeedsDisplayInRect({{0, 10}, {20, 10}});
    EXPECT_EQ(tester.window().dirtyRect(), (CGRect{{20, 30}, {20, 10}}));
    const int apartDraws = apart->draws;
    draw(tester.window().dirtyRect(), picture);
    // The apart view lies outside the marked rectangle, so its draw count must not change.
    EXPECT_EQ(apart->draws, apartDraws) << "a view outside the marked part is not drawn";
    EXPECT_TRUE(tester.window().dirtyRect().isNull());
    // Only the marked half took the new colour; the whole inner view does in a full drawing.
    // Pixel rows count from the top at 2 pixels per point.
    EXPECT_EQ(picture->pixel(2 * 30, 2 * 25), (CoreGraphics::CGBitmapContext::Pixel{255, 255, 0, 255}));
    EXPECT_EQ(picture->pixel(2 * 30, 2 * 35), (CoreGraphics::CGBitmapContext::Pixel{0, 0, 255, 255}));
    inner->setNeedsDisplay(true);
    draw(tester.window().dirtyRect(), picture);
    const auto whole = draw(CGRect::infinite(), nullptr);
    // After the whole inner view is redrawn onto the old picture, its bytes must match a fresh
    // full drawing, so partial redraws give the same result as drawing everything.
    EXPECT_EQ(std::memcmp(picture->data(), whole->data(), static_cast<std::size_t>(whole->bytesPerRow() * whole->pixelsHigh())), 0);
}

} // namespace
} // namespace AppKit

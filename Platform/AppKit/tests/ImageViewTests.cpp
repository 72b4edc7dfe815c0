/*
 * Tests where, at what size and with what alpha an image view draws its image. It also tests the
 * factory that builds an image view of a chosen class at an image's size. Each row builds a fresh
 * 40 x 20 view in a 100 x 100 window and records the drawing. It then checks the call that draws
 * the named image: its rect, mapped through that call's transform, and its alpha.
 */
#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "AppKit/testing/WindowTester.h"

#include "CoreGraphics/CGBitmapContext.h"

#include <gtest/gtest.h>

namespace AppKit {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// Where an image view draws its image, and how strongly, by the image's size, the scaling and
// whether the view is enabled; the view is 40 x 20 at (10, 10) in the window's flipped content.
TEST(NSImageView, centresItsImageScaledAsAskedAndDrawsItAtHalfStrengthWhileDisabled)
{
    const struct {
        const char* name;
        CGSize image;
        NSImageScaling scaling;
        bool enabled;
        CGRect drawn; // in the window's unflipped space: the content is 100 high
        double alpha;
    } rows[] = {
        {"small, proportionally down", {10, 10}, NSImageScaling::proportionallyDown, true, {{25, 75}, {10, 10}}, 1},
        {"large, proportionally down", {80, 20}, NSImageScaling::proportionallyDown, true, {{10, 75}, {40, 10}}, 1},
        {"small, up or down", {10, 10}, NSImageScaling::proportionallyUpOrDown, true, {{20, 70}, {20, 20}}, 1},
        {"axes independently", {10, 10}, NSImageScaling::axesIndependently, true, {{10, 70}, {40, 20}}, 1},
        {"disabled", {10, 10}, NSImageScaling::proportionallyDown, false, {{25, 75}, {10, 10}}, 0.5},
    };
    // First row: the 10 x 10 image fits unscaled and is centred at x 10 + 15 = 25 and flipped y 10
    // + 5 = 15, which is 100 - 15 - 10 = 75 unflipped. The 80 x 20 image halves to 40 x 10.
    // Scaling up or down doubles the small image to 20 x 20 at x 20, unflipped y 70.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WindowTester tester({100, 100});
        const auto view = make<NSImageView>(CGRect{{10, 10}, {40, 20}});
        view->setImage(std::make_shared<NSImage>("picture", row.image, false, NSEdgeInsets{},
                                                 CoreGraphics::CGBitmapContext(row.image, 1).makeImage("picture"), nullptr));
        view->setImageScaling(row.scaling);
        view->setEnabled(row.enabled);
        tester.content().addSubview(view);
        // The intrinsic size is the image's own, whatever the scaling.
        EXPECT_EQ(view->intrinsicContentSize(), row.image);
        bool found = false;
        for (const auto& call : tester.record())
            if (call.imageName == "picture") {
                found = true;
                // The recorded rect is in the call's user space; applying its ctm gives window
                // coordinates.
                const CGRect drawn = call.rect.applying(call.ctm);
                EXPECT_NEAR(drawn.minX(), row.drawn.minX(), 1e-9);
                EXPECT_NEAR(drawn.minY(), row.drawn.minY(), 1e-9);
                EXPECT_NEAR(drawn.width(), row.drawn.width(), 1e-9);
                EXPECT_NEAR(drawn.height(), row.drawn.height(), 1e-9);
                EXPECT_EQ(call.alpha, row.alpha);
            }
        // Fails the row when no recorded call drew the image.
        EXPECT_TRUE(found);
    }
}

// Notes that the factory's view went through initWithFrame.
struct InitialisedImageView : NSImageView {
    void initWithFrame(CGRect frame) override
    {
        NSImageView::initWithFrame(frame);
        initialised = true;
    }
    bool initialised = false;
};

TEST(NSImageView, imageViewWithImageMakesAViewOfTheAskedClassAtTheImagesSize)
{
    const auto image = std::make_shared<NSImage>("icon", CGSize{14, 24}, false, NSEdgeInsets{},
                                                 CoreGraphics::CGBitmapContext({14, 24}, 1).makeImage("icon"), nullptr);
    // The template argument picks the class of view built.
    const std::shared_ptr<InitialisedImageView> view = NSImageView::imageViewWithImage<InitialisedImageView>(image);
    EXPECT_TRUE(view->initialised);
    EXPECT_EQ(view->image(), image);
    EXPECT_EQ(view->frame(), (CGRect{{0, 0}, {14, 24}}));
    // A null image gives a view with a zero frame.
    EXPECT_EQ(NSImageView::imageViewWithImage(nullptr)->frame(), CGRect{});
}

} // namespace
} // namespace AppKit

/*
 * Tests the cursor stack, cursor rects and tracking areas, and the link between a view's alpha and
 * its layer's opacity. The cursor stack is global, so the CursorTest fixture pops and resets it
 * after each test. HalfCrosshairView puts the crosshair over its right half and counts how often
 * the window asks it for cursor rects and tracking areas, which lets the tests check both the
 * cursor shown at each pointer position and when the rects are rebuilt.
 */
#include "AppKit/NSCursor.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "AppKit/testing/WindowTester.h"

#include "CoreGraphics/CGBitmapContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

std::shared_ptr<NSCursor> imageCursor(const char* name)
{
    // An unpainted 16 x 16 image with its hot spot at (3, 4).
    const CoreGraphics::CGSize size{16, 16};
    return std::make_shared<NSCursor>(
        std::make_shared<NSImage>(name, size, false, NSEdgeInsets{}, CoreGraphics::CGBitmapContext(size, 1).makeImage(name), nullptr),
        CGPoint{3, 4});
}

// Leaves the cursor stack empty (no test pushes more than a few) and the arrow showing.
class CursorTest : public ::testing::Test {
protected:
    ~CursorTest() override
    {
        // Four pops are more than any test pushes; popping an empty stack is itself checked below
        // to leave the arrow showing.
        for (int pushed = 0; pushed < 4; ++pushed)
            NSCursor::pop();
        // Sets the arrow so that the next test starts from it.
        NSCursor::arrowCursor()->set();
    }
};

TEST_F(CursorTest, pushShowsACursorAndPopShowsTheOneUnderIt)
{
    const auto first = imageCursor("first");
    const auto second = imageCursor("second");
    EXPECT_EQ(first->hotSpot().x, 3);
    EXPECT_EQ(first->hotSpot().y, 4);
    // An image cursor is expected to report no shape.
    EXPECT_FALSE(first->shape());
    EXPECT_EQ(NSCursor::currentCursor(), NSCursor::arrowCursor());

    const struct {
        const char* step;
        std::shared_ptr<NSCursor> pushed; // null: pop
        std::shared_ptr<NSCursor> showing;
    } steps[] = {
        {"push the first", first, first},
        {"push the second", second, second},
        {"pop the second", nullptr, first},
        {"pop the first", nullptr, NSCursor::arrowCursor()},
        {"pop an empty stack", nullptr, NSCursor::arrowCursor()},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        if (step.pushed)
            step.pushed->push();
        else
            NSCursor::pop();
        EXPECT_EQ(NSCursor::currentCursor(), step.showing);
    }
}

// Shows the crosshair over its right half (whatever its size now) and notes when its tracking
// areas and cursor rects are asked for.
class HalfCrosshairView : public NSView {
public:
    using NSView::NSView;
    void resetCursorRects() override
    {
        ++cursorRectResets;
        // The rect is worked out from the bounds at each reset: for a 100-wide view it covers x 50
        // to 100.
        addCursorRect({{bounds().midX(), 0}, {bounds().width() / 2, bounds().height()}}, NSCursor::crosshairCursor());
    }
    void updateTrackingAreas() override { ++trackingUpdates; }
    int trackingUpdates = 0;
    int cursorRectResets = 0;
};

TEST_F(CursorTest, thePointerInACursorRectShowsItsCursorAndLeavingEveryRectShowsTheArrow)
{
    WindowTester tester({200, 100});
    const auto view = std::make_shared<HalfCrosshairView>(CGRect{{0, 0}, {100, 50}});
    const auto front = std::make_shared<HalfCrosshairView>(CGRect{{150, 0}, {40, 50}});
    tester.content().addSubview(view);
    tester.content().addSubview(front);
    // Counted once, when the view joins the window.
    EXPECT_EQ(view->trackingUpdates, 1) << "asked on coming into the window";

    const struct {
        const char* where;
        const NSView* in;
        CGPoint at;
        // Points are given in the view named by in. The front view is 40 wide, so its right half
        // starts at 20 and 30 falls inside it; content x 120 lies between the two views and in no
        // rect.
        std::shared_ptr<NSCursor> showing;
    } moves[] = {
        {"left half", view.get(), {20, 20}, NSCursor::arrowCursor()},
        {"right half", view.get(), {70, 20}, NSCursor::crosshairCursor()},
        {"between the views", &tester.content(), {120, 20}, NSCursor::arrowCursor()},
        {"the front view's right half", front.get(), {30, 20}, NSCursor::crosshairCursor()},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.where);
        tester.moveTo(*move.in, move.at);
        EXPECT_EQ(NSCursor::currentCursor(), move.showing);
    }
    // With the pointer out of the window, the arrow is expected back.
    tester.leaveWindow();
    EXPECT_EQ(NSCursor::currentCursor(), NSCursor::arrowCursor());

    // The rects follow the view's size: at 200 wide its right half starts at 100.
    view->setFrame({{0, 0}, {200, 50}});
    // A new frame size is expected to ask for the tracking areas again.
    EXPECT_EQ(view->trackingUpdates, 2) << "asked again at the resize";
    tester.moveTo(*view, {90, 20});
    EXPECT_EQ(NSCursor::currentCursor(), NSCursor::arrowCursor());
    tester.moveTo(*view, {110, 20});
    EXPECT_EQ(NSCursor::currentCursor(), NSCursor::crosshairCursor());
}

TEST_F(CursorTest, cursorRectsAreMadeAgainOnlyOnceAViewInvalidatesThem)
{
    WindowTester tester({200, 100});
    const auto view = std::make_shared<HalfCrosshairView>(CGRect{{0, 0}, {100, 50}});
    tester.content().addSubview(view);
    for (const double x : {10, 30, 60, 80})
        tester.moveTo(*view, {x, 20});
    // Four moves inside the view are expected to build its cursor rects only once.
    EXPECT_EQ(view->cursorRectResets, 1) << "once, at the first move";

    struct Change {
        const char* what;
        std::function<void()> change;
    };
    const Change changes[] = {
        {"named to the window", [&] { tester.window().invalidateCursorRectsForView(*view); }},
        {"resized", [&] { view->setFrame({{0, 0}, {120, 50}}); }},
        {"bounds moved", [&] { view->setBoundsOrigin({5, 0}); }},
        {"shown again", [&] { view->setHidden(true), view->setHidden(false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const int before = view->cursorRectResets;
        change.change();
        // Two moves follow each change, so a count of exactly one more shows the rects are not
        // rebuilt on every move.
        tester.moveTo(*view, {70, 20});
        tester.moveTo(*view, {75, 20});
        EXPECT_EQ(view->cursorRectResets, before + 1);
    }
}

TEST(NSViewLayer, theLayersOpacityIsTheViewsAlphaAndDimsWhatTheViewDraws)
{
    struct White : NSView {
        using NSView::NSView;
        void drawRect(CGRect) override
        {
            NSGraphicsContext::current()->cgContext().setFillColor({1, 1, 1, 1});
            NSGraphicsContext::current()->cgContext().fill(bounds());
        }
    };
    WindowTester tester({20, 20});
    const auto view = std::make_shared<White>(CGRect{{0, 0}, {20, 20}});
    tester.content().addSubview(view);
    // Setting either the view's alpha or the layer's opacity is expected to show up in the other.
    view->setAlphaValue(0.25);
    EXPECT_EQ(view->layer().opacity(), 0.25);
    view->layer().setOpacity(0.5);
    EXPECT_EQ(view->alphaValue(), 0.5);

    const auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(CoreGraphics::CGSize{20, 20}, 1);
    tester.window().displayContent(std::make_shared<NSGraphicsContext>(bitmap, false));
    // White drawn at opacity 0.5 should come out with alpha near 0.5 x 255 = 127.5; the tolerance
    // of 1 allows for rounding.
    EXPECT_NEAR(bitmap->pixel(10, 10).alpha, 128, 1);
}

} // namespace
} // namespace AppKit

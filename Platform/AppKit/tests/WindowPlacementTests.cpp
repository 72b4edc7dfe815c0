/*
 * Tests of window and view geometry and window behaviour, worked through the NSWindow, NSView and
 * NSAlert calls alone: rectangles converted through flipped and unflipped views, the title bar's
 * share of a window's frame, placement within a screen's visible frame, dialogs centred over their
 * window, an origin animated along keyframes by the main run loop, sheets attached and let go, and
 * a text field edited through its window's field editor. Each placement test gives its windows an
 * NSScreen of known frames, so every expected origin follows from those numbers.
 */
#include "AppKit/NSAlert.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSScreen.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"
#include "Dispatch/testing/VirtualClock.h"
#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

// A view whose y runs down from its top, as the content views of these tests need.
struct FlippedView : NSView {
    using NSView::NSView;
    bool isFlipped() const override { return true; }
};

TEST(NSView, convertsARectangleUpToItsWindowThroughFlippedAndUnflippedSuperviews)
{
    const auto window = std::make_shared<NSWindow>(CGRect{{200, 300}, {400, 300}});
    const auto content = std::make_shared<FlippedView>();
    window->setContentView(content);
    const auto box = std::make_shared<NSView>(CGRect{{10, 20}, {100, 50}});
    content->addSubview(box);

    // The box's bottom lies 20 + 50 = 70 down the flipped content, so 300 - 70 = 230 up the
    // unflipped window.
    EXPECT_EQ(box->convert(box->bounds(), nullptr), (CGRect{{10, 230}, {100, 50}}));
    // Up the box is down the flipped content: its top edge at 5 + 10 = 15 up the box sits 70 - 15
    // = 55 down the content; x just gains the box's 10.
    EXPECT_EQ(box->convert(CGRect{{5, 5}, {10, 10}}, content.get()), (CGRect{{15, 55}, {10, 10}}));
    // Only the window's origin {200, 300} is added.
    EXPECT_EQ(window->convertToScreen({{10, 230}, {100, 50}}), (CGRect{{210, 530}, {100, 50}}));
}

TEST(NSWindow, keepsItsTitleBarOutOfTheContentUnlessTheContentFillsTheFrame)
{
    const NSWindow titled(CGRect{{0, 0}, {400, 300}}, NSWindowStyleMask::titled);
    // A titled window adds 28 points of title bar above its 300-point content.
    EXPECT_EQ(titled.frame(), (CGRect{{0, 0}, {400, 328}}));
    EXPECT_EQ(titled.contentRect(titled.frame()), (CGRect{{0, 0}, {400, 300}}));
    EXPECT_EQ(titled.contentLayoutRect(), (CGRect{{0, 0}, {400, 300}}));

    const NSWindow fullSize(CGRect{{0, 0}, {400, 300}},
                            NSWindowStyleMask::titled | NSWindowStyleMask::fullSizeContentView);
    EXPECT_EQ(fullSize.frame(), (CGRect{{0, 0}, {400, 300}}));
    EXPECT_EQ(fullSize.contentRect(fullSize.frame()), fullSize.frame());
    // The content fills the frame, but the layout rect still leaves the title bar's 28 points
    // free: 300 - 28 = 272.
    EXPECT_EQ(fullSize.contentLayoutRect(), (CGRect{{0, 0}, {400, 272}}));
}

// Keeps each origin that passes through setFrameOrigin, so the test can count the moves an
// animation makes.
struct OriginRecordingWindow : NSWindow {
    using NSWindow::NSWindow;
    void setFrameOrigin(CGPoint origin) override
    {
        origins.push_back(origin);
        NSWindow::setFrameOrigin(origin);
    }
    std::vector<CGPoint> origins;
};

TEST(NSWindow, isPlacedWithinItsScreensVisibleAreaAndAtItsTopLeftWhenLarger)
{
    // A 1920 by 1200 screen less a bar of 30 at its top, a dock of 50 at its bottom and a panel of
    // 60 at its left.
    const auto screen = std::make_shared<NSScreen>(CGRect{{0, 0}, {1920, 1200}}, CGRect{{60, 50}, {1860, 1120}});
    struct Case {
        const char* name;
        CGRect frame;
        bool centred;
        CGPoint origin;
    };
    // The visible area runs from x 60 to 1920 and from y 50 to 1170. Centred: x = 60 + (1860 -
    // 400) / 2 = 790; the 820 of room left is split 410 and 410, and a sixth of it, 410 / 3, is
    // added above the middle. A frame taller than the area keeps its top at 1170, so y = 1170 -
    // 1500. Past the edges: x = 1920 - 400 = 1520, y = 50; and x = 60, y = 1170 - 300 = 870.
    const Case cases[] = {
        {"centred, a sixth of the room above the middle", {{0, 0}, {400, 300}}, true, {790, 50 + 410 + 410 / 3.0}},
        {"centred wider than the screen: at its left edge", {{0, 0}, {2620, 300}}, true, {60, 50 + 410 + 410 / 3.0}},
        {"centred larger than the screen: at its top left", {{0, 0}, {2620, 1500}}, true, {60, 1170 - 1500}},
        {"shown past the right and bottom edges: moved in", {{1800, -100}, {400, 300}}, false, {1520, 50}},
        {"shown past the left and top edges: moved in", {{-30, 1000}, {400, 300}}, false, {60, 870}},
        {"shown within the area: left where it is", {{100, 200}, {400, 300}}, false, {100, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto window = std::make_shared<NSWindow>(c.frame);
        window->setScreen(screen);
        if (c.centred)
            window->center();
        else
            window->orderFront();
        EXPECT_EQ(window->frame(), (CGRect{c.origin, c.frame.size}));
    }
}

// An alert or panel shows over the middle of the window it belongs to, within the screen, and an
// alert is no wider than that window.
TEST(NSWindow, aDialogIsCentredOverItsWindowAndAnAlertIsNoWiderThanIt)
{
    const auto screen = std::make_shared<NSScreen>(CGRect{{0, 0}, {1920, 1200}}, CGRect{{0, 0}, {1920, 1200}});
    const auto owner = std::make_shared<NSWindow>(CGRect{{100, 200}, {400, 572}}, NSWindowStyleMask::titled);
    owner->setScreen(screen);
    owner->makeKeyAndOrderFront();
    const auto panel = std::make_shared<NSWindow>(CGRect{{}, {280, 190}}, NSWindowStyleMask::titled);
    panel->setScreen(screen);
    panel->setTransientParent(owner);
    panel->center();
    // Content over content: the window manager draws both title bars.
    const auto contentOf = [](const NSWindow& window) { return window.contentRect(window.frame()); };
    // The content rects are compared, not the frames, since both windows carry a title bar.
    EXPECT_EQ(contentOf(*panel).midX(), contentOf(*owner).midX());
    EXPECT_EQ(contentOf(*panel).midY(), contentOf(*owner).midY());

    // Centred over this owner the panel's 280 points would start at -150 + (400 - 280) / 2 = -90,
    // left of the screen's edge.
    owner->setFrameOrigin({-150, 200}); // half off the screen's left edge
    panel->center();
    EXPECT_EQ(panel->frame().minX(), 0) << "kept on the screen";

    owner->setFrameOrigin({100, 200});
    NSAlert alert;
    alert.setMessageText("Zentrope could not check for updates");
    alert.setInformativeText("The update feed at https://zentrope.example/zentrope/zentrope.xml could not be read: "
                             "malformed XML at line 1: syntax error.");
    // The owner was made key and ordered front, so it is the main window the sheet is asked to
    // attach to.
    alert.beginSheetModal(NSApplication::shared()->mainWindow(), nullptr);
    const auto shown = alert.window();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transientParent(), owner);
    // The owner is 400 wide, and the long informative text does not make the alert any wider.
    EXPECT_EQ(shown->frame().size.width, 400);
    EXPECT_EQ(contentOf(*shown).midX(), contentOf(*owner).midX());
    EXPECT_EQ(contentOf(*shown).midY(), contentOf(*owner).midY());
    alert.dismissSheet();
    owner->orderOut();
}

TEST(NSWindow, animatesItsOriginAlongTheFrameOriginKeyframesFrameByFrameBeforeTakingTheNewOne)
{
    const Dispatch::VirtualClock clock;
    OriginRecordingWindow window(CGRect{{0, 0}, {100, 100}});
    window.animator().setFrameOrigin({5, 5});
    // With no animation set, the origin is taken in one move.
    EXPECT_EQ(window.origins, (std::vector<CGPoint>{{5, 5}})) << "no animation: set at once";

    // Out along one leg and back along the closing one, 0.3 s in all.
    CoreGraphics::CGMutablePath path;
    path.move({0, 0});
    path.addLine({30, 60});
    path.closeSubpath();
    const auto animation = std::make_shared<QuartzCore::CAKeyframeAnimation>();
    animation->setPath(path);
    animation->setDuration(0.3);
    window.setAnimations({{"frameOrigin", animation}});
    const auto near = [&window](CGPoint expected) {
        return std::abs(window.frame().origin.x - expected.x) < 1e-9 && std::abs(window.frame().origin.y - expected.y) < 1e-9;
    };
    window.animator().setFrameOrigin({7, 8});
    EXPECT_TRUE(near({0, 0})) << "at the path's start";
    Foundation::RunLoop::main().runFor(0.05);
    EXPECT_TRUE(near({10, 20})) << "a third of the way out";
    Foundation::RunLoop::main().runFor(0.1);
    EXPECT_TRUE(near({30, 60})) << "half way through the time, at the turn";
    Foundation::RunLoop::main().runFor(1);
    EXPECT_EQ(window.frame().origin, (CGPoint{7, 8}));
    // The {5, 5} set before, the final {7, 8}, and 18 moves for the 0.3 s between.
    EXPECT_EQ(window.origins.size(), 1 + 1 + 18u) << "one move a display frame";

    window.animator().setFrameOrigin({7, 8});
    Foundation::RunLoop::main().runFor(0.05);
    // With the animations cleared, the {1, 1} is set at once and must stop the animation still
    // running, else its frames would carry the origin on towards {7, 8}.
    window.setAnimations({});
    window.animator().setFrameOrigin({1, 1});
    Foundation::RunLoop::main().runFor(1);
    EXPECT_EQ(window.frame().origin, (CGPoint{1, 1})) << "a new animation of the origin stops the one running";
}

TEST(NSWindow, attachesOneSheetAndLetsItGoOnlyWhenAskedForThatSheet)
{
    const auto parent = std::make_shared<NSWindow>(CGRect{{0, 0}, {400, 300}});
    const auto sheet = std::make_shared<NSWindow>(CGRect{{0, 0}, {200, 100}});
    const auto stranger = std::make_shared<NSWindow>(CGRect{{0, 0}, {200, 100}});
    std::vector<NSModalResponse> responses;
    parent->beginSheet(sheet, [&](NSModalResponse response) { responses.push_back(response); });
    // A window that is not the attached sheet leaves the sheet in place and its handler uncalled.
    parent->endSheet(*stranger);
    EXPECT_EQ(sheet->sheetParent(), parent);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(responses.empty());
    parent->endSheet(*sheet);
    // Ending the same sheet twice runs its handler just once.
    parent->endSheet(*sheet);
    EXPECT_EQ(sheet->sheetParent(), nullptr);
    EXPECT_EQ(parent->attachedSheet(), nullptr);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(responses, std::vector<NSModalResponse>{NSModalResponseStop}) << "once";
}

TEST(NSTextField, isEditedThroughItsWindowsFieldEditorUntilTheEditorLetsGo)
{
    const auto window = std::make_shared<NSWindow>(CGRect{{0, 0}, {400, 300}});
    window->setContentView(std::make_shared<NSView>());
    const auto field = make<NSTextField>(CGRect{{10, 10}, {100, 22}});
    window->contentView()->addSubview(field);
    EXPECT_EQ(field->currentEditor(), nullptr);

    // Selecting the text makes the window's field editor the first responder, and the field's
    // current editor while it is.
    field->selectText();
    EXPECT_EQ(window->firstResponder(), window->fieldEditor());
    EXPECT_EQ(field->currentEditor(), window->fieldEditor());

    // Once the first responder is cleared, the field has no editor.
    window->makeFirstResponder(nullptr);
    EXPECT_EQ(field->currentEditor(), nullptr);
}

} // namespace
} // namespace AppKit

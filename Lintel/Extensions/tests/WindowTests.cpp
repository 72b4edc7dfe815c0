/*
 * Checks window placement, the shake animation, sheet windows and the window controller that hosts
 * a SwiftUI view. Placement helpers move windows within a screen's visible frame or around a view
 * in another window, and recording window subclasses capture each setFrame. SheetOnAParent builds
 * a parent window with a controller-made sheet and drives it with key and mouse events, and each
 * step is followed by running the main run loop so that queued work finishes before the checks.
 * Probe views record what their environment held each time their body ran.
 */
#include "Lintel/Extensions/SheetWindow.h"
#include "Lintel/Extensions/WindowController.h"
#include "Lintel/Extensions/WindowPlacement.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"
#include "Dispatch/testing/VirtualClock.h"
#include "Foundation/RunLoop.h"
#include "SwiftUI/Environment.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Lintel {
namespace {

using AppKit::NSScreen;
using AppKit::NSView;
using AppKit::NSWindow;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

std::shared_ptr<NSScreen> screen()
{
    // The visible frame is 1000 by 800, 50 points short of the full frame at its top.
    return std::make_shared<NSScreen>(CGRect{{0, 0}, {1000, 850}}, CGRect{{0, 0}, {1000, 800}});
}

struct FrameRecordingWindow : NSWindow {
    using NSWindow::NSWindow;
    // Each origin is recorded before the call is passed on to NSWindow, along with the display
    // flag of the latest call.
    void setFrame(CGRect frame, bool display) override
    {
        origins.push_back(frame.origin);
        displayed = display;
        NSWindow::setFrame(frame, display);
    }
    std::vector<CGPoint> origins;
    bool displayed = false;
};

TEST(WindowPlacement, centresOrTopsAWindowInItsScreensVisibleFrame)
{
    NSWindow window(CGRect{{7, 9}, {400, 300}});
    centerOnScreen(window);
    placeAtTop(window, 20);
    // Without a screen, both helpers return and leave the window where it was.
    EXPECT_EQ(window.frame().origin, (CGPoint{7, 9})) << "no screen: not moved";

    window.setScreen(screen());
    centerOnScreen(window);
    // Centred in the 1000 by 800 visible frame: (1000 - 400) / 2 = 300 and (800 - 300) / 2 = 250.
    EXPECT_EQ(window.frame(), (CGRect{{300, 250}, {400, 300}}));
    placeAtTop(window, 20);
    // The top gap is taken from the visible top: 800 - 300 - 20 = 480.
    EXPECT_EQ(window.frame(), (CGRect{{300, 480}, {400, 300}}));

    // Panels of 40 at the screen's left and 50 at its bottom, and a bar of 30 at its top.
    window.setScreen(std::make_shared<NSScreen>(CGRect{{0, 0}, {1000, 850}}, CGRect{{40, 50}, {960, 770}}));
    centerOnScreen(window);
    // Centred in the visible frame from 40, 50: 40 + (960 - 400) / 2 = 320 and 50 + (770 - 300) /
    // 2 = 285. At the top the window sits at 50 + 770 - 300 - 20 = 500.
    EXPECT_EQ(window.frame(), (CGRect{{320, 285}, {400, 300}}));
    placeAtTop(window, 20);
    EXPECT_EQ(window.frame(), (CGRect{{320, 500}, {400, 300}}));
}

TEST(WindowPlacement, putsAWindowOverOrAboveAViewWhereverTheViewsWindowIsOnScreen)
{
    const auto host = std::make_shared<NSWindow>(CGRect{{200, 300}, {500, 400}});
    host->setContentView(std::make_shared<NSView>());
    const auto anchor = std::make_shared<NSView>(CGRect{{10, 10}, {100, 50}});
    host->contentView()->addSubview(anchor);

    FrameRecordingWindow window(CGRect{{0, 0}, {40, 20}});
    center(window, *anchor, true);
    // The anchor is at 210, 310 on screen, and centring the 40 by 20 window over it gives 210 + 30
    // = 240 and 310 + 15 = 325. The third argument reaches setFrame as its display flag.
    EXPECT_EQ(window.frame(), (CGRect{{240, 325}, {40, 20}}));
    EXPECT_TRUE(window.displayed);

    placeAbove(window, *anchor, false);
    // The window's bottom edge sits at the anchor's top edge, 310 + 50 = 360.
    EXPECT_EQ(window.frame(), (CGRect{{240, 360}, {40, 20}})) << "standing on the view's top edge";
    EXPECT_FALSE(window.displayed);

    const NSView loose(CGRect{{10, 10}, {100, 50}});
    window.origins.clear();
    center(window, loose, true);
    placeAbove(window, loose, true);
    // Origins are cleared first, so an empty list proves neither call reached setFrame.
    EXPECT_TRUE(window.origins.empty()) << "a view in no window places nothing";
}

TEST(WindowPlacement, measuresTheTitleBarFromTheFrameUnlessTheContentFillsIt)
{
    struct Case {
        unsigned styleMask;
        bool withContentView;
        CGFloat height;
    };
    using namespace AppKit::NSWindowStyleMask;
    // The title bar is 28 points for titled windows, even when the content runs under it, and 0
    // for borderless ones. A full-size-content window with no content view also reports 0.
    for (const Case& c : {Case{titled, true, 28}, Case{borderless, true, 0},
                          Case{titled | fullSizeContentView, true, 28},
                          Case{titled | fullSizeContentView, false, 0}}) {
        NSWindow window(CGRect{{0, 0}, {400, 300}}, c.styleMask);
        if (c.withContentView)
            window.setContentView(std::make_shared<NSView>());
        EXPECT_EQ(titleBarHeight(window), c.height) << c.styleMask << (c.withContentView ? " with" : " without");
    }
}

// Records each origin the window takes, with the time on the clock.
struct TimedOriginWindow : NSWindow {
    using NSWindow::NSWindow;
    void setFrame(CGRect frame, bool display) override
    {
        // Each move is stamped with seconds since the window was made, read from the dispatch
        // clock.
        moves.push_back({seconds(Dispatch::DispatchTime::now()), frame.origin});
        NSWindow::setFrame(frame, display);
    }
    // Nanosecond uptimes are subtracted first and then converted to seconds, so elapsed time is
    // exact before the division.
    double seconds(Dispatch::DispatchTime time) const { return static_cast<double>(time.uptimeNanoseconds - start.uptimeNanoseconds) / 1e9; }

    // The start is taken when the window is built. Because the test builds the clock first, this
    // reading and every stamp come from that clock.
    Dispatch::DispatchTime start = Dispatch::DispatchTime::now();
    std::vector<std::pair<double, CGPoint>> moves;
};

TEST(WindowPlacement, shakesThreeTimesByThreePercentOfTheWidthFrameByFrameOverFourTenthsOfASecond)
{
    const Dispatch::VirtualClock clock;
    TimedOriginWindow window(CGRect{{100, 200}, {500, 300}});
    // 3 percent of the 500-point width is 15 points, so the window swings between x 85 and 115
    // around its x of 100.
    shake(window);
    // The animation is keyed on the frame origin and follows a closed path, which brings it back
    // to its start.
    const auto& animation = window.animations().at("frameOrigin");
    EXPECT_EQ(animation->duration(), 0.4);
    ASSERT_TRUE(animation->path());
    EXPECT_EQ(animation->path()->elements().back().type, CoreGraphics::CGPathElementType::closeSubpath);
    // At most the starting frame is set before the run loop turns, because the shake is played by
    // the clock and not at once.
    EXPECT_LE(window.moves.size(), 1u) << "nothing moves before the clock does";

    Foundation::RunLoop::main().runFor(1);
    // Through 100, 85, 115, 85, 115, 85, 115 and back to 100, the seven legs evenly in time.
    const auto expectedX = [](double seconds) {
        const double keyframes[] = {100, 85, 115, 85, 115, 85, 115, 100};
        const double along = std::min(seconds / 0.4, 1.0) * 7;
        // Capping the leg at 6 makes 0.4 s and later read as the end of the last leg, 100, and
        // keeps leg + 1 inside the array.
        const auto leg = std::min<std::size_t>(static_cast<std::size_t>(along), 6);
        return keyframes[leg] + (keyframes[leg + 1] - keyframes[leg]) * (along - static_cast<double>(leg));
    };
    // 0.4 s at 60 frames a second is 24 frames.
    ASSERT_GE(window.moves.size(), 24u) << "frame by frame, not in one jump";
    int turns = 0;
    for (std::size_t index = 0; index < window.moves.size(); ++index) {
        const auto [seconds, origin] = window.moves[index];
        SCOPED_TRACE(seconds);
        EXPECT_NEAR(origin.x, expectedX(seconds), 1e-6);
        EXPECT_EQ(origin.y, 200);
        if (index > 0) {
            // The first move is stamped at zero, so the second move's gap is its own time. Every
            // later gap is one display frame of 1/60 s.
            EXPECT_NEAR(seconds - window.moves[index - 1].first, index == 1 ? seconds : 1.0 / 60, 1e-6) << "a move a display frame";
        }
        if (index >= 2) {
            const double before = window.moves[index - 1].second.x - window.moves[index - 2].second.x;
            const double now = origin.x - window.moves[index - 1].second.x;
            // A turn is a change of sign between two successive steps in x.
            turns += before * now < 0 ? 1 : 0;
        }
    }
    // The swings turn at 85, 115, 85, 115, 85 and 115 before heading back to 100.
    EXPECT_EQ(turns, 6) << "left, right, three times over, and back";
    EXPECT_NEAR(window.moves.back().first, 0.4, 1e-6) << "done in 0.4 s";
    EXPECT_EQ(window.frame().origin, (CGPoint{100, 200})) << "where it began";
}

// A sheet's content: a text field in a margin.
struct SheetForm {
    // Shared so that the copy held by the controller and the test's form both write to and read
    // one string.
    std::shared_ptr<std::string> name = std::make_shared<std::string>();

    SwiftUI::View body() const
    {
        const auto text = name;
        // The binding reads and writes through the captured pointer, so typing into the field
        // shows up in form.name.
        return SwiftUI::TextField("Name", SwiftUI::Binding<std::string>([text] { return *text; },
                                                                       [text](const std::string& value) { *text = value; }))
            .frame(160, std::nullopt)
            .padding(20);
    }
};

// A shown parent window with a sheet begun on it, made by a window controller, and what the
// sheet's completion handler heard.
struct SheetOnAParent {
    // Members are built in declaration order before this body runs: the parent, then form, then a
    // controller made from form, and the sheet taken from it. Reordering them would build the
    // controller from a form that is not yet made.
    SheetOnAParent()
    {
        parent->setScreen(screen());
        parent->setContentView(std::make_shared<NSView>());
        parent->makeKeyAndOrderFront();
        // Every response the sheet ends with is recorded, so a second end would show up as a
        // second entry.
        parent->beginSheet(sheet, [this](AppKit::NSModalResponse response) { responses.push_back(response); });
        // Running the loop once lets the queued steps of showing the sheet complete before any
        // test looks at it.
        Foundation::RunLoop::main().runFor(0);
    }
    // Sends the event as the display does, to the key window for a key.
    static void send(const AppKit::NSEvent& event)
    {
        // The application routes the event, so a key press goes to whichever window holds the
        // keyboard.
        AppKit::NSApplication::shared()->sendEvent(event);
        Foundation::RunLoop::main().runFor(0);
    }
    void key(const std::string& characters, AppKit::NSEventModifierFlags modifiers) const
    {
        // A key-down event with the given characters and modifiers, sent through the application
        // as a display would send it.
        send(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, modifiers, 0, characters, false));
    }
    // A click at a point of the sheet's hosting view (from its top left).
    void click(CGPoint point) const
    {
        // The hosting view's height converts a point measured from the top into the window's
        // bottom-up coordinates.
        const CGPoint inWindow{point.x, sheet->contentView()->frame().height() - point.y};
        // Down and up go straight to the sheet, not through the application.
        for (const auto type : {AppKit::NSEventType::leftMouseDown, AppKit::NSEventType::leftMouseUp})
            sheet->sendEvent(AppKit::NSEvent::mouseEvent(type, inWindow, 0, 0, 1));
        Foundation::RunLoop::main().runFor(0);
    }
    // The text field fills the middle of the sheet.
    CGPoint textField() const
    {
        const CGRect content = sheet->contentView()->frame();
        // The middle of the content view, where the padded text field lies.
        return {content.width() / 2, content.height() / 2};
    }

    std::shared_ptr<NSWindow> parent = std::make_shared<NSWindow>(CGRect{{200, 300}, {600, 400}}, AppKit::NSWindowStyleMask::titled);
    SheetForm form;
    // The sheet's window is made by the controller and kept alive here beside it.
    std::shared_ptr<WindowController<SheetForm>> controller = WindowController<SheetForm>::makeSheet(form);
    std::shared_ptr<NSWindow> sheet = controller->window();
    std::vector<AppKit::NSModalResponse> responses;
};

TEST(SheetWindow, showsUnderItsParentsTitleBarCentredInFrontOfItWithTheKeyboard)
{
    const SheetOnAParent shown;
    const CGRect sheet = shown.sheet->frame();
    // The parent spans x 200 to 800, so its centre is 500.
    EXPECT_NEAR(sheet.midX(), 500, 0.5) << "centred across the parent, on a whole point";
    // 700 is 300 + 400, the top of the rectangle the parent was made with.
    EXPECT_EQ(shown.sheet->contentRect(sheet).maxY(), 700) << "its content hangs from the top of the parent's";
    EXPECT_EQ(shown.sheet->transientParent(), shown.parent);
    EXPECT_TRUE(shown.sheet->isVisible());
    EXPECT_TRUE(shown.sheet->isKeyWindow());

    // The click lands on the parent, outside the sheet, through the application's event routing.
    SheetOnAParent::send(AppKit::NSEvent::mouseEvent(AppKit::NSEventType::leftMouseDown, {300, 50}, 0, 0, 1, shown.parent, 0));
    SheetOnAParent::send(AppKit::NSEvent::mouseEvent(AppKit::NSEventType::leftMouseUp, {300, 50}, 0, 0, 1, shown.parent, 0));
    EXPECT_TRUE(shown.sheet->isKeyWindow()) << "a click on the parent leaves the keyboard with the sheet";
}

TEST(SheetWindow, takesTypingInItsTextFieldAsSoonAsItShows)
{
    const SheetOnAParent shown;
    shown.key("a", 0);
    shown.key("b", 0);
    EXPECT_EQ(*shown.form.name, "ab") << "no click needed";
}

TEST(SheetWindow, endsOnEscapeOrControlPeriodWhereverTheFocusIsInsideAndTellsItsHandlerOnce)
{
    enum class Focus { window, content, textField };
    struct Case {
        const char* name;
        Focus focus;
        std::string key;
        AppKit::NSEventModifierFlags modifiers;
    };
    // Each focus is paired with Escape, and Control-period is tried for content and text field
    // focus.
    const Case cases[] = {
        {"Escape, nothing clicked", Focus::window, "\x1b", 0},
        {"Escape after a click inside", Focus::content, "\x1b", 0},
        {"Escape while typing", Focus::textField, "\x1b", 0},
        {"Control-period after a click inside", Focus::content, ".", AppKit::NSEventModifierFlagControl},
        {"Control-period while typing", Focus::textField, ".", AppKit::NSEventModifierFlagControl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetOnAParent shown;
        // Point 4, 4 lies inside the 20-point margin and away from the field, so the click only
        // focuses the sheet's content.
        if (c.focus == Focus::content)
            shown.click({4, 4});
        if (c.focus == Focus::textField) {
            shown.click(shown.textField());
            shown.key("a", 0);
            EXPECT_EQ(*shown.form.name, "a") << "the field has the keyboard";
        }
        ASSERT_TRUE(shown.sheet->isKeyWindow());
        // The first key press ends the sheet and gives the keyboard back to the parent.
        shown.key(c.key, c.modifiers);
        EXPECT_FALSE(shown.sheet->isVisible()) << "off the screen";
        EXPECT_EQ(shown.parent->attachedSheet(), nullptr);
        EXPECT_EQ(shown.sheet->sheetParent(), nullptr);
        EXPECT_TRUE(shown.parent->isKeyWindow()) << "the keyboard back with the parent";
        // A second press after the sheet is gone must not reach its handler again.
        shown.key(c.key, c.modifiers);
        EXPECT_EQ(shown.responses, std::vector<AppKit::NSModalResponse>{AppKit::NSModalResponseStop}) << "told once";
    }
}

TEST(SheetWindow, escapeInOneThatIsNoSheetDoesNothing)
{
    // A window made on its own is attached to no parent, so it is no sheet.
    const auto window = std::make_shared<SheetWindow>(CGRect{{0, 0}, {200, 100}});
    EXPECT_TRUE(window->canBecomeKeyWindow()) << "even without a title bar";
    window->makeKeyAndOrderFront();
    SheetOnAParent::send(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, 0, 0, "\x1b", false));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isKeyWindow());
}

TEST(SheetWindow, madeBySizeIsResizableLetsTheApplicationQuitAndWearsItsLook)
{
    const auto application = AppKit::NSApplication::shared();
    for (const auto& look : {AppKit::NSAppearanceNameAqua, AppKit::NSAppearanceNameDarkAqua}) {
        application->setAppearance(look);
        const auto sheet = SheetWindow::withContentSize(320, 180);
        // The style mask is compared as a raw value.
        EXPECT_EQ(sheet->styleMask(), 32776u);
        EXPECT_EQ(sheet->contentRect(sheet->frame()), (CGRect{{0, 0}, {320, 180}}));
        EXPECT_FALSE(sheet->preventsApplicationTerminationWhenModal());
        EXPECT_EQ(sheet->appearance(), look);
    }
    // Resetting the appearance keeps later tests from inheriting a dark look.
    application->setAppearance(std::nullopt);
}

// Reports the window it reads from its environment each time its body runs.
struct WindowProbe {
    // Shared so that every copy the controller makes of the probe reports into the test's list.
    std::shared_ptr<std::vector<NSWindow*>> seen = std::make_shared<std::vector<NSWindow*>>();
    SwiftUI::Environment<WindowState> state;

    SwiftUI::View body() const
    {
        // Records null when the environment holds no window state.
        seen->push_back(state.wrappedValue() ? state->parentWindow().get() : nullptr);
        return SwiftUI::Text("probe");
    }
};

SwiftUI::NSHostingView& hostingView(const NSWindow& window)
{
    // This cast assumes the window's content controller is an NSHostingController, as the window
    // controller sets it.
    return static_cast<SwiftUI::NSHostingController&>(*window.contentViewController()).hostingView();
}

TEST(WindowController, givesTheHostedViewItsWindowBeforeTheControllerIsReturned)
{
    const WindowProbe probe;
    std::vector<std::string> configured;
    const auto controller = WindowController<WindowProbe>::make(
        probe, "Main", SwiftUI::NSHostingSizingOptions::preferredContentSize,
        [&](NSWindow& window) { configured.push_back(window.preventsApplicationTerminationWhenModal() ? "prevents" : "lets go"); });
    const auto& window = controller->window();
    ASSERT_TRUE(window);
    EXPECT_EQ(typeid(*window), typeid(NSWindow));
    EXPECT_EQ(controller->windowFrameAutosaveName(), "Main");
    EXPECT_EQ(configured, std::vector<std::string>{"prevents"});
    EXPECT_EQ(static_cast<SwiftUI::NSHostingController&>(*window->contentViewController()).sizingOptions(),
              SwiftUI::NSHostingSizingOptions::preferredContentSize);

    // The view was measured for the window's size before there was a window; it hears of it at
    // the next turn of the main queue.
    Foundation::RunLoop::main().runFor(0);
    // The environment change reaches the view only when a layout runs its body again.
    hostingView(*window).layoutSubtreeIfNeeded();
    ASSERT_FALSE(probe.seen->empty());
    EXPECT_EQ(probe.seen->back(), window.get());
}

TEST(WindowController, hostsASheetInASheetWindowThatLetsTheApplicationQuit)
{
    const WindowProbe probe;
    bool preventedWhileConfiguring = true;
    const auto controller = WindowController<WindowProbe>::makeSheet(
        probe, std::nullopt, 0, [&](NSWindow& window) { preventedWhileConfiguring = window.preventsApplicationTerminationWhenModal(); });
    const auto& window = controller->window();
    ASSERT_NE(dynamic_cast<SheetWindow*>(window.get()), nullptr);
    EXPECT_FALSE(preventedWhileConfiguring);
    // With no autosave name given, the controller reports an empty one.
    EXPECT_EQ(controller->windowFrameAutosaveName(), "");
    Foundation::RunLoop::main().runFor(0);
    hostingView(*window).layoutSubtreeIfNeeded();
    EXPECT_EQ(probe.seen->back(), window.get());
}

// Content of an ideal size of 240 by 120 points.
struct FixedContent {
    SwiftUI::View body() const { return SwiftUI::Text("content").frame(240, 120); }
};

TEST(WindowController, makesItsWindowAsLargeAsTheContentsPreferredOrFittingSize)
{
    // Zero options fall back to the fitting size, while preferredContentSize uses the preferred
    // size. Both must give a 240 by 120 content area for windows and sheets alike.
    for (const unsigned options : {0u, SwiftUI::NSHostingSizingOptions::preferredContentSize}) {
        SCOPED_TRACE(options);
        for (const bool sheet : {false, true}) {
            SCOPED_TRACE(sheet ? "sheet" : "window");
            const auto controller = sheet ? WindowController<FixedContent>::makeSheet(FixedContent(), std::nullopt, options)
                                          : WindowController<FixedContent>::make(FixedContent(), std::nullopt, options);
            const auto& window = controller->window();
            EXPECT_EQ(window->contentRect(window->frame()).size, (CoreGraphics::CGSize{240, 120}));
            EXPECT_EQ(hostingView(*window).frame().size, (CoreGraphics::CGSize{240, 120}));
        }
    }
    const auto controller = WindowController<FixedContent>::make(FixedContent(), std::nullopt, SwiftUI::NSHostingSizingOptions::preferredContentSize);
    // Only with the preferred-size option is the content size passed on as the controller's
    // preferred size.
    EXPECT_EQ(controller->window()->contentViewController()->preferredContentSize(), (CoreGraphics::CGSize{240, 120}));
}

TEST(WindowController, showsTheWindowAndCentresItOnlyOnTheNextTurnOfTheMainQueue)
{
    const auto controller = WindowController<WindowProbe>::make(WindowProbe());
    const auto& window = controller->window();
    window->setScreen(screen());
    const CGPoint before = window->frame().origin;

    // show puts the window on screen at once but leaves it where it was until the loop turns.
    controller->show(nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->frame().origin, before);

    Foundation::RunLoop::main().runFor(0);
    // After that turn the window is centred in the 1000 by 800 visible frame, at 500, 400.
    EXPECT_EQ(window->frame().midX(), 500);
    EXPECT_EQ(window->frame().midY(), 400);
}

} // namespace
} // namespace Lintel

#include "Lintel/Extensions/SheetWindow.h"
#include "Lintel/Extensions/WindowController.h"
#include "Lintel/Extensions/WindowPlacement.h"

#include "AppKit/NSApplication.h"
#include "Foundation/RunLoop.h"
#include "SwiftUI/Environment.h"
#include "SwiftUI/Text.h"

#include <gtest/gtest.h>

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
    return std::make_shared<NSScreen>(CGRect{{0, 0}, {1000, 850}}, CGRect{{0, 0}, {1000, 800}});
}

struct FrameRecordingWindow : NSWindow {
    using NSWindow::NSWindow;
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
    EXPECT_EQ(window.frame().origin, (CGPoint{7, 9})) << "no screen: not moved";

    window.setScreen(screen());
    centerOnScreen(window);
    EXPECT_EQ(window.frame(), (CGRect{{300, 250}, {400, 300}}));
    placeAtTop(window, 20);
    EXPECT_EQ(window.frame(), (CGRect{{300, 480}, {400, 300}}));

    // Panels of 40 at the screen's left and 50 at its bottom, and a bar of 30 at its top.
    window.setScreen(std::make_shared<NSScreen>(CGRect{{0, 0}, {1000, 850}}, CGRect{{40, 50}, {960, 770}}));
    centerOnScreen(window);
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
    EXPECT_EQ(window.frame(), (CGRect{{240, 325}, {40, 20}}));
    EXPECT_TRUE(window.displayed);

    placeAbove(window, *anchor, false);
    EXPECT_EQ(window.frame(), (CGRect{{240, 360}, {40, 20}})) << "standing on the view's top edge";
    EXPECT_FALSE(window.displayed);

    const NSView loose(CGRect{{10, 10}, {100, 50}});
    window.origins.clear();
    center(window, loose, true);
    placeAbove(window, loose, true);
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
    for (const Case& c : {Case{titled, true, 28}, Case{borderless, true, 0},
                          Case{titled | fullSizeContentView, true, 28},
                          Case{titled | fullSizeContentView, false, 0}}) {
        NSWindow window(CGRect{{0, 0}, {400, 300}}, c.styleMask);
        if (c.withContentView)
            window.setContentView(std::make_shared<NSView>());
        EXPECT_EQ(titleBarHeight(window), c.height) << c.styleMask << (c.withContentView ? " with" : " without");
    }
}

TEST(WindowPlacement, shakesThreeTimesByThreePercentOfTheWidthAndEndsWhereItStarted)
{
    FrameRecordingWindow window(CGRect{{100, 200}, {500, 300}});
    shake(window);

    const auto& animation = window.animations().at("frameOrigin");
    EXPECT_EQ(animation->duration(), 0.4);
    ASSERT_TRUE(animation->path());
    const auto& elements = animation->path()->elements();
    ASSERT_EQ(elements.size(), 8u);
    EXPECT_EQ(elements.back().type, CoreGraphics::CGPathElementType::closeSubpath);
    EXPECT_EQ(window.origins, (std::vector<CGPoint>{{100, 200}, {85, 200}, {115, 200}, {85, 200}, {115, 200},
                                                     {85, 200}, {115, 200}, {100, 200}}));
    EXPECT_EQ(window.frame().origin, (CGPoint{100, 200}));
}

TEST(SheetWindow, canBeKeyAndEndsItselfOnCancel)
{
    const auto parent = std::make_shared<NSWindow>(CGRect{{0, 0}, {400, 300}}, AppKit::NSWindowStyleMask::titled);
    const auto sheet = std::make_shared<SheetWindow>(CGRect{{0, 0}, {200, 100}});
    EXPECT_TRUE(sheet->canBecomeKeyWindow());
    sheet->cancelOperation();

    parent->beginSheet(sheet);
    sheet->cancelOperation();
    EXPECT_EQ(parent->attachedSheet(), nullptr);
    EXPECT_EQ(sheet->sheetParent(), nullptr);
}

TEST(SheetWindow, madeBySizeIsResizableLetsTheApplicationQuitAndWearsItsLook)
{
    const auto application = AppKit::NSApplication::shared();
    for (const auto& look : {AppKit::NSAppearanceNameAqua, AppKit::NSAppearanceNameDarkAqua}) {
        application->setAppearance(look);
        const auto sheet = SheetWindow::withContentSize(320, 180);
        EXPECT_EQ(sheet->styleMask(), 32776u);
        EXPECT_EQ(sheet->contentRect(sheet->frame()), (CGRect{{0, 0}, {320, 180}}));
        EXPECT_FALSE(sheet->preventsApplicationTerminationWhenModal());
        EXPECT_EQ(sheet->appearance(), look);
    }
    application->setAppearance(std::nullopt);
}

// Reports the window it reads from its environment each time its body runs.
struct WindowProbe {
    std::shared_ptr<std::vector<NSWindow*>> seen = std::make_shared<std::vector<NSWindow*>>();
    SwiftUI::Environment<WindowState> state;

    SwiftUI::View body() const
    {
        seen->push_back(state.wrappedValue() ? state->parentWindow().get() : nullptr);
        return SwiftUI::Text("probe");
    }
};

SwiftUI::NSHostingView& hostingView(const NSWindow& window)
{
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
    EXPECT_EQ(controller->windowFrameAutosaveName(), "");
    hostingView(*window).layoutSubtreeIfNeeded();
    EXPECT_EQ(probe.seen->back(), window.get());
}

TEST(WindowController, showsTheWindowAndCentresItOnlyOnTheNextTurnOfTheMainQueue)
{
    const auto controller = WindowController<WindowProbe>::make(WindowProbe());
    const auto& window = controller->window();
    window->setScreen(screen());
    const CGPoint before = window->frame().origin;

    controller->show(nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->frame().origin, before);

    Foundation::RunLoop::main().runFor(0);
    EXPECT_EQ(window->frame().midX(), 500);
    EXPECT_EQ(window->frame().midY(), 400);
}

} // namespace
} // namespace Lintel

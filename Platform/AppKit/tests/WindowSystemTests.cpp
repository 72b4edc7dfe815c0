#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/EventLoopInput.h"
#include "AppKit/testing/XDisplayTester.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_syswm.h>

// Windows of the test's own process as the window system has them: where they stand, and what
// becomes of them when the news of the window system reaches the application late.
namespace AppKit {
namespace {

using CoreGraphics::CGRect;

class PlainView final : public NSView {
public:
    using NSView::NSView;

    void drawRect(CGRect) override
    {
        NSGraphicsContext::current()->cgContext().setFillColor({0.1, 0.3, 0.9, 1});
        NSGraphicsContext::current()->cgContext().fill(bounds());
    }
};

class WindowSystem : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!xserver.isAvailable())
            GTEST_SKIP() << xserver.unavailableReason();
        // The scale is read once, as the display connects.
        setenv("ZENTROPE_SCALE", std::to_string(GetParam()).c_str(), 1);
        NSApplication::shared()->finishLaunching();
    }
    // The next case connects afresh, at its own scale.
    void TearDown() override { NSApplication::setShared(nullptr); }

    // The window, shown with the title, and the X window that shows it; none when it did not show.
    std::optional<unsigned long> show(const std::shared_ptr<NSWindow>& window, const std::string& title) const
    {
        window->setTitle(title);
        window->setContentView(std::make_shared<PlainView>());
        window->makeKeyAndOrderFront();
        std::optional<unsigned long> shown;
        runEventLoopUntil([&] { return (shown = xserver.waitForWindow(title, 0)).has_value(); }, 30);
        return shown;
    }

    XDisplayTester xserver;
};

// Whatever its kind, a centred window shows centred: with the title bar and borders a window
// manager draws around it, and without the title bar of its own, which no window system draws.
TEST_P(WindowSystem, aCentredWindowShowsCentredWithWhatTheWindowSystemDrawsAroundItCountedOnce)
{
    struct Kind {
        const char* name;
        unsigned styleMask;
    };
    const Kind kinds[] = {
        {"titled and resizable, as a window made from a controller",
         NSWindowStyleMask::titled | NSWindowStyleMask::closable | NSWindowStyleMask::miniaturizable | NSWindowStyleMask::resizable},
        {"titled, of a fixed size", NSWindowStyleMask::titled | NSWindowStyleMask::closable},
        {"with its content filling its frame", NSWindowStyleMask::titled | NSWindowStyleMask::fullSizeContentView},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto window = std::make_shared<NSWindow>(CGRect{{}, {360, 240}}, kind.styleMask);
        window->center();
        const auto shown = show(window, kind.name);
        ASSERT_TRUE(shown);
        ASSERT_TRUE(xserver.waitUntil([&] { return !xserver.windowManagerRuns() || xserver.frameExtents(*shown).size() == 4; }, 30));
        const XDisplayTester::Geometry placed = xserver.geometry(*shown);
        const XDisplayTester::Geometry centred = xserver.centredPlace(*shown);
        EXPECT_NEAR(placed.x, centred.x, 1);
        EXPECT_NEAR(placed.y, centred.y, 1);
        window->orderOut();
    }
}

// Destroyed from outside (by a tool, or a window manager that does not ask first), and shown again
// before the application has taken in the news, as a launch that comes right then shows it: the
// window shows in a new X window, and stays.
TEST_P(WindowSystem, aWindowDestroyedFromOutsideAndShownAgainBeforeTheNewsArrivesShowsInANewWindow)
{
    const auto window = std::make_shared<NSWindow>(CGRect{{200, 300}, {240, 160}}, NSWindowStyleMask::titled);
    const std::string title = "Destroyed window test";
    const auto destroyed = show(window, title);
    ASSERT_TRUE(destroyed);
    ASSERT_TRUE(xdotool({"windowclose", std::to_string(*destroyed)}));

    window->makeKeyAndOrderFront();
    std::optional<unsigned long> again;
    EXPECT_TRUE(runEventLoopUntil([&] { return (again = xserver.waitForWindow(title, 0)) && *again != *destroyed; }, 30))
        << "the window did not show again";
    EXPECT_TRUE(window->isVisible());
}

// The SDL window that shows the X window.
SDL_Window* sdlWindowShowing(unsigned long xWindow)
{
    for (Uint32 id = 1; id < 256; ++id) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        SDL_Window* window = SDL_GetWindowFromID(id);
        if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11
            && info.info.x11.window == xWindow)
            return window;
    }
    return nullptr;
}

// While an alert waits, its window that the user turns to hands the keyboard on to the alert. SDL
// tells of the keyboard a moment late, and later still while the application is busy: by then the
// user may have turned to another program, which keeps the keyboard.
TEST_P(WindowSystem, oldNewsOfTheKeyboardLeavesItWithTheProgramTheUserTurnedTo)
{
    const auto window = std::make_shared<NSWindow>(CGRect{{200, 300}, {240, 160}}, NSWindowStyleMask::titled);
    const auto shownWindow = show(window, "Late news window test");
    ASSERT_TRUE(shownWindow);
    const auto alert = std::make_shared<NSWindow>(CGRect{{220, 320}, {200, 100}}, NSWindowStyleMask::titled);
    alert->setTransientParent(window);
    const auto shownAlert = show(alert, "Late news alert test");
    ASSERT_TRUE(shownAlert);
    NSApplication::shared()->setModalWindow(alert);
    ASSERT_TRUE(runEventLoopUntil([&] { return xserver.hasInputFocus(*shownAlert); }, 30));

    // The news that the window has the keyboard waits in SDL's queue, as while the application is
    // busy; meanwhile the user turns to another program.
    SDL_Window* sdlWindow = sdlWindowShowing(*shownWindow);
    ASSERT_NE(sdlWindow, nullptr);
    ASSERT_TRUE(xdotool({"windowfocus", std::to_string(*shownWindow)}));
    ASSERT_TRUE(Testing::pollUntil([&] {
        SDL_PumpEvents();
        SDL_Event queued[64];
        const int count = SDL_PeepEvents(queued, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
        for (int index = 0; index < count; ++index)
            if (queued[index].window.event == SDL_WINDOWEVENT_FOCUS_GAINED && queued[index].window.windowID == SDL_GetWindowID(sdlWindow))
                return true;
        return false;
    }, 30)) << "SDL never told that the window has the keyboard";
    ASSERT_TRUE(xserver.takeKeyboard(30));

    ASSERT_TRUE(runEventLoopUntil([] { return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE; }, 30));
    // What the application asked of the server before it renamed the window was done before the
    // new name shows.
    window->setTitle("Late news window test, renamed");
    ASSERT_TRUE(runEventLoopUntil([&] { return xserver.waitForWindow("Late news window test, renamed", 0).has_value(); }, 30));
    EXPECT_FALSE(xserver.hasInputFocus(*shownAlert)) << "the alert took the keyboard back";
    EXPECT_FALSE(xserver.hasInputFocus(*shownWindow));
    NSApplication::shared()->setModalWindow(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowSystem, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return "at" + std::to_string(info.param) + "x"; });

} // namespace
} // namespace AppKit

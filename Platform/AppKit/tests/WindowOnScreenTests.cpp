#include "AppKit/MenuDriver.h"
#include "AppKit/NSAlert.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSScreen.h"
#include "AppKit/NSTrackingArea.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/EventLoopInput.h"
#include "AppKit/testing/XDisplayTester.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "testing/PollUntil.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

constexpr CGSize contentSize{240, 160};

// One colour over the whole view, and the wheel's turns (x, y) that reach it.
class PlainView final : public NSView {
public:
    using NSView::NSView;

    bool isFlipped() const override { return true; }
    void drawRect(CGRect) override
    {
        NSGraphicsContext::current()->cgContext().setFillColor(colour);
        NSGraphicsContext::current()->cgContext().fill(bounds());
    }

    void scrollWheel(const NSEvent& event) override { turns.push_back({event.scrollingDeltaX(), event.scrollingDeltaY()}); }
    void mouseMoved(const NSEvent& event) override { pointer = convertPoint(event.locationInWindow(), nullptr); }

    CoreGraphics::CGColor colour{0.9, 0.2, 0.1, 1};
    std::vector<std::pair<CoreGraphics::CGFloat, CoreGraphics::CGFloat>> turns;
    // Where the pointer last moved to over the view, once it follows the pointer.
    std::optional<CGPoint> pointer;
};

// A window of the test's own process on the X server, run through the application's event loop
// and worked with xdotool.
class WindowOnScreen : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!xserver.isAvailable())
            GTEST_SKIP() << xserver.unavailableReason();
        setenv("ZENTROPE_SCALE", std::to_string(GetParam()).c_str(), 1);
        NSApplication::shared()->finishLaunching();
        window = std::make_shared<NSWindow>(CGRect{{200, 300}, contentSize}, NSWindowStyleMask::titled);
        window->setTitle("Window on screen test");
        view = std::make_shared<PlainView>();
        window->setContentView(view);
        view->addTrackingArea(std::make_shared<NSTrackingArea>(view->bounds(), NSTrackingAreaOptions::mouseMoved, view));
        window->makeKeyAndOrderFront();
        const auto found = xserver.waitForWindow("Window on screen test", 30);
        ASSERT_TRUE(found);
        xWindow = *found;
        ASSERT_TRUE(runEventLoopUntil([this] { return showsOffscreenRender(); }, 30)) << "the window is drawn";
    }
    // The next case connects afresh, at its own scale.
    void TearDown() override { NSApplication::setShared(nullptr); }

    // Whether the screen shows what an offscreen render of the window draws.
    bool showsOffscreenRender() const
    {
        const auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(contentSize, GetParam());
        window->displayContent(std::make_shared<NSGraphicsContext>(bitmap, false));
        const auto geometry = xserver.geometry(xWindow);
        return differingShare(xserver.pixels(xWindow), geometry.width, geometry.height, *bitmap, 2) < 0.001;
    }

    enum class Side { right, left };

    // Pops up a menu with a submenu at the view's point, and works it as a hand does: the pointer
    // comes from a rest below the menus to `more` (on the submenu's entry, in points from the
    // menu's top left), the submenu opens on its side, and the pointer crosses to `to` in ten
    // steps and clicks. The steps and the click go in one xdotool call, each sent right after the
    // last, so that none waits for a program to start or for the server: the pointer crosses the
    // menu's other entries far quicker than its patience, however busy the machine.
    void headForTheSubmenu(CGPoint menuAt, CGPoint more, Side side, CGPoint to, std::optional<std::size_t> chosen)
    {
        // Numbered First 0, More 1, A 2, B 3, C 4, Second 5, Third 6; 120 points wide, its rows 22
        // points high below a padding of 5: More's at 38 from its top, Third's at 82. The
        // submenu's first row is level with More's, so C's is at 82 too.
        const std::vector<MenuEntry> entries = {
            {"First"}, {"More", MenuEntry::Kind::submenu, true, {{"A"}, {"B"}, {"C"}}}, {"Second"}, {"Third"}};
        const auto driver = MenuDriver::current();
        ASSERT_TRUE(driver);
        const int scale = GetParam();
        const auto origin = xserver.geometry(xWindow);
        // (No --sync, which waits for the server to show each move before the next.)
        const auto moveTo = [&](CGPoint inView) {
            return std::vector<std::string>{"mousemove", std::to_string(origin.x + int(inView.x * scale)),
                                            std::to_string(origin.y + int(inView.y * scale))};
        };
        const auto inMenu = [&](CGPoint point) { return CGPoint{menuAt.x + point.x, menuAt.y + point.y}; };
        // The pointer rests below the menus, where the view sees it: the window has then taken in
        // all that came before, and the pointer's crossings as the last menus closed (which SDL
        // may tell at points of the window they left) are no news for these. It comes from a
        // point beside, so that it moves even when it rests there already.
        const CGPoint rest{230, 150};
        std::vector<std::string> toRest = moveTo({rest.x + 1, rest.y + 1});
        std::ranges::copy(moveTo(rest), std::back_inserter(toRest));
        view->pointer.reset();
        ASSERT_TRUE(xdotoolWhileRunning(toRest, [&] { return view->pointer == rest; })) << "the view did not see the pointer come to rest";
        struct Outcome {
            bool opened = false;
            bool onItsSide = false;
            bool crossed = false;
        };
        auto input = std::async(std::launch::async, [&] {
            const XDisplayTester watcher;
            Outcome outcome;
            outcome.opened = watcher.waitForWindows(2, 30) && xdotool(moveTo(inMenu(more))) && watcher.waitForWindows(3, 30);
            // From the back to the front: the window, the menu, the submenu.
            const std::vector<unsigned long> shown = watcher.windows();
            outcome.onItsSide = outcome.opened && shown.size() == 3
                                && (watcher.geometry(shown[2]).x > watcher.geometry(shown[1]).x) == (side == Side::right);
            std::vector<std::string> path;
            for (int step = 1; step <= 10; ++step)
                std::ranges::copy(moveTo(inMenu({more.x + (to.x - more.x) * step / 10, more.y + (to.y - more.y) * step / 10})),
                                  std::back_inserter(path));
            path.insert(path.end(), {"click", "1"});
            outcome.crossed = outcome.onItsSide && xdotool(path);
            // Whatever happened, the menus close, so that the menu's run and the test end: a press
            // on the window below them, else Escape.
            if (!watcher.waitForWindows(1, 30)) {
                EXPECT_TRUE((xdotool(moveTo(rest)) && xdotool({"click", "1"}) && watcher.waitForWindows(1, 30))
                            || watcher.escapeUntilWindows(1, 10))
                    << "the menus did not close";
            }
            return outcome;
        });
        EXPECT_EQ(driver->popUpMenu(entries, std::nullopt, view->convert(CGRect{menuAt, {}}, nullptr).origin, 0, window), chosen);
        const Outcome outcome = input.get();
        EXPECT_TRUE(outcome.opened) << "the submenu did not open with the pointer on its entry";
        EXPECT_TRUE(!outcome.opened || outcome.onItsSide) << "the submenu opened on the other side";
        EXPECT_TRUE(!outcome.onItsSide || outcome.crossed) << "the pointer could not be moved";
    }

    XDisplayTester xserver;
    std::shared_ptr<NSWindow> window;
    std::shared_ptr<PlainView> view;
    unsigned long xWindow = 0;
};

TEST_P(WindowOnScreen, drawnToAFileOrOffscreenStillShowsWhatChangedOnScreen)
{
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "window.png";
    const auto change = [this](CoreGraphics::CGColor colour) {
        view->colour = colour;
        view->setNeedsDisplay(true);
    };
    change({0.1, 0.6, 0.2, 1});
    ASSERT_TRUE(window->writePNG(file.string(), GetParam()));
    EXPECT_TRUE(window->viewsNeedDisplay()) << "the screen has still to draw it";
    EXPECT_TRUE(runEventLoopUntil([this] { return showsOffscreenRender(); }, 30)) << "after a PNG";

    change({0.1, 0.3, 0.9, 1});
    const auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(contentSize, GetParam());
    window->displayContentAndChildWindows(std::make_shared<NSGraphicsContext>(bitmap, false));
    EXPECT_TRUE(runEventLoopUntil([this] { return showsOffscreenRender(); }, 30)) << "after an offscreen render";
}

TEST_P(WindowOnScreen, theWheelTurnsUpDownLeftAndRightByALineEach)
{
    const auto geometry = xserver.geometry(xWindow);
    ASSERT_TRUE(xdotoolWhileRunning({"mousemove", "--sync", std::to_string(geometry.x + 40), std::to_string(geometry.y + 40), "click", "--delay",
                                     "60", "4", "click", "--delay", "60", "5", "click", "--delay", "60", "6", "click", "--delay", "60", "7"},
                                    [this] { return view->turns.size() >= 4; }));
    // Buttons 4 and 5 turn the wheel up and down; 6 and 7 turn it left and right, and the content
    // follows a left turn to the right: positive x.
    const std::vector<std::pair<CoreGraphics::CGFloat, CoreGraphics::CGFloat>> expected{{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    EXPECT_EQ(view->turns, expected);
}

// The window, shown with the title, and the X window that shows it; none when it did not show.
std::optional<unsigned long> shownWindow(const XDisplayTester& xserver, NSWindow& window, const std::string& title)
{
    window.setTitle(title);
    window.setContentView(std::make_shared<PlainView>());
    window.makeKeyAndOrderFront();
    std::optional<unsigned long> shown;
    const bool showed = runEventLoopUntil([&] { return (shown = xserver.waitForWindow(title, 0)).has_value(); }, 30);
    return showed ? shown : std::nullopt;
}

// Whatever its kind, a centred window shows centred: with the title bar and borders a window
// manager draws around it, and without the title bar of its own, which no window system draws.
TEST_P(WindowOnScreen, aCentredWindowShowsCentredWithWhatTheWindowSystemDrawsAroundItCountedOnce)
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
        const auto centred = std::make_shared<NSWindow>(CGRect{{}, {360, 240}}, kind.styleMask);
        centred->center();
        const auto shown = shownWindow(xserver, *centred, kind.name);
        ASSERT_TRUE(shown);
        ASSERT_TRUE(Testing::pollUntil([&] { return !xserver.windowManagerRuns() || xserver.frameExtents(*shown).size() == 4; }, 30));
        const XDisplayTester::Geometry placed = xserver.geometry(*shown);
        const XDisplayTester::Geometry expected = xserver.centredPlace(*shown);
        EXPECT_NEAR(placed.x, expected.x, 1);
        EXPECT_NEAR(placed.y, expected.y, 1);
        centred->orderOut();
    }
}

// Destroyed from outside (by a tool, or a window manager that does not ask first), and shown again
// before the application has taken in the news, as a launch that comes right then shows it: the
// window shows in a new X window, and stays.
TEST_P(WindowOnScreen, aWindowDestroyedFromOutsideAndShownAgainBeforeTheNewsArrivesShowsInANewWindow)
{
    ASSERT_TRUE(xdotool({"windowclose", std::to_string(xWindow)}));
    window->makeKeyAndOrderFront();
    std::optional<unsigned long> again;
    EXPECT_TRUE(runEventLoopUntil([&] { return (again = xserver.waitForWindow("Window on screen test", 0)) && *again != xWindow; }, 30))
        << "the window did not show again";
    EXPECT_TRUE(window->isVisible());
}

// The SDL window that shows the X window.
SDL_Window* sdlWindowShowing(unsigned long shown)
{
    for (Uint32 id = 1; id < 256; ++id) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        SDL_Window* candidate = SDL_GetWindowFromID(id);
        if (candidate != nullptr && SDL_GetWindowWMInfo(candidate, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11
            && info.info.x11.window == shown)
            return candidate;
    }
    return nullptr;
}

// While an alert waits, its window that the user turns to hands the keyboard on to the alert. SDL
// tells of the keyboard a moment late, and later still while the application is busy: by then the
// user may have turned to another program, which keeps the keyboard, or minimised the alert with
// its window, which stay minimised.
TEST_P(WindowOnScreen, oldNewsOfTheKeyboardLeavesItWhereTheUserPutItLast)
{
    const auto alert = std::make_shared<NSWindow>(CGRect{{220, 320}, {200, 100}}, NSWindowStyleMask::titled);
    alert->setTransientParent(window);
    const auto shownAlert = shownWindow(xserver, *alert, "Late news alert test");
    ASSERT_TRUE(shownAlert);
    NSApplication::shared()->setModalWindow(alert);
    ASSERT_TRUE(runEventLoopUntil([&] { return xserver.hasInputFocus(*shownAlert); }, 30));
    SDL_Window* sdlWindow = sdlWindowShowing(xWindow);
    ASSERT_NE(sdlWindow, nullptr);

    // The news that the window has the keyboard waits in SDL's queue, as while the application is
    // busy, and meanwhile the user turns elsewhere; then the application takes the news in. What it
    // asked of the server and the window manager then was done once the window's new title shows.
    const auto newsHeldBack = [&](const std::string& meanwhile, const std::function<bool()>& turnElsewhere) {
        const auto queued = [&] {
            SDL_PumpEvents();
            SDL_Event events[64];
            const int count = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
            return std::any_of(events, events + std::max(count, 0), [&](const SDL_Event& event) {
                return event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && event.window.windowID == SDL_GetWindowID(sdlWindow);
            });
        };
        if (!xdotool({"windowfocus", std::to_string(xWindow)}) || !Testing::pollUntil(queued, 30) || !turnElsewhere()
            || !runEventLoopUntil([] { return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE; }, 30))
            return false;
        const std::string renamed = "Window on screen test, " + meanwhile;
        window->setTitle(renamed);
        return runEventLoopUntil([&] { return xserver.title(xWindow) == renamed; }, 30);
    };

    ASSERT_TRUE(newsHeldBack("another program", [&] { return xserver.takeKeyboard(30); }));
    EXPECT_FALSE(xserver.hasInputFocus(*shownAlert)) << "the alert took the keyboard back";
    EXPECT_FALSE(xserver.hasInputFocus(xWindow));

    if (xserver.windowManagerRuns()) {
        const auto minimised = [&] {
            const std::vector<std::string> state = xserver.atomNames(*shownAlert, "_NET_WM_STATE");
            return std::ranges::find(state, "_NET_WM_STATE_HIDDEN") != state.end();
        };
        ASSERT_TRUE(newsHeldBack("alert minimised", [&] {
            return xdotool({"windowminimize", std::to_string(*shownAlert)}) && Testing::pollUntil(minimised, 30);
        }));
        EXPECT_TRUE(minimised()) << "the alert, minimised with its window, showed again";
    }
    NSApplication::shared()->setModalWindow(nullptr);
}

// While an alert waits for its answer, its window that the user turns to hands the keyboard
// straight back: the alert comes in front again, with the keyboard.
TEST_P(WindowOnScreen, theWindowTakingTheKeyboardWhileAnAlertWaitsBringsTheAlertBack)
{
    NSAlert alert;
    alert.setMessageText("Alert on screen test");
    alert.addButton("OK");
    auto input = std::async(std::launch::async, [this] {
        const XDisplayTester watcher;
        const auto shown = watcher.waitForWindow("Alert on screen test", 30);
        if (!shown)
            return false;
        const bool cameBack = Testing::pollUntil([&] { return watcher.hasInputFocus(*shown); }, 30)
                              && xdotool({"windowraise", std::to_string(xWindow)}) && xdotool({"windowfocus", std::to_string(xWindow)})
                              && Testing::pollUntil([&] { return watcher.hasInputFocus(*shown) && watcher.isAbove(*shown, xWindow); }, 30);
        // The answer, to the alert, which holds the keyboard by now; should it go astray, the alert
        // gets it all the same, so that the test ends.
        const bool answered = xdotool({"key", "Return"}) && watcher.waitForWindows(1, 30);
        EXPECT_TRUE(answered) << "Return did not answer the alert";
        if (!answered) {
            EXPECT_TRUE(xdotool({"windowfocus", std::to_string(*shown), "key", "Return"}) && watcher.waitForWindows(1, 30));
        }
        return cameBack;
    });
    EXPECT_EQ(alert.runModal(), NSAlertFirstButtonReturn);
    EXPECT_TRUE(input.get()) << "the alert did not come back in front with the keyboard";
}

TEST_P(WindowOnScreen, aSubmenuStaysOpenWhileThePointerHeadsForItAcrossOtherEntries)
{
    // The menu's top left at the view's (20, 30); its submenu opens at its right edge.
    const struct {
        const char* name;
        CGPoint to;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {"diagonally across Second to the submenu's third row", {150, 82}, 4},
        {"straight down to Third, away from the submenu", {30, 82}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(headForTheSubmenu({20, 30}, {30, 38}, Side::right, c.to, c.chosen));
    }
}

// At the screen's right edge a submenu opens to the left of its menu: the pointer heading for it
// there, across the menu's other entries, keeps it open just as on the right.
TEST_P(WindowOnScreen, aSubmenuOpeningToTheLeftStaysOpenWhileThePointerHeadsForIt)
{
    const int before = xserver.geometry(xWindow).x;
    window->setFrameOrigin({NSScreen::main()->visibleFrame().maxX() - window->frame().size.width, window->frame().origin.y});
    ASSERT_TRUE(Testing::pollUntil([&] { return xserver.geometry(xWindow).x > before; }, 30)) << "the window did not move";
    // The menu at the view's (110, 30), 10 points short of the screen's edge.
    const struct {
        const char* name;
        CGPoint to;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {"diagonally left across Second to the near end of the submenu's third row", {-4, 84}, 4},
        {"straight down to Third, away from the submenu", {90, 82}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(headForTheSubmenu({110, 30}, {90, 38}, Side::left, c.to, c.chosen));
    }
}

TEST_P(WindowOnScreen, aMenuShowsItsOwnEntriesInTheWindowALargerMenuLeft)
{
    const auto driver = MenuDriver::current();
    ASSERT_TRUE(driver);
    const std::vector<MenuEntry> larger = {{"A first menu, and a wide one"}, {"Two"}, {"Three"}, {"Four"}};
    const std::vector<MenuEntry> smaller = {{"Yes"}, {"No"}};
    const CGPoint location = view->convert(CGRect{{20, 30}, {}}, nullptr).origin;
    // The pointer away from both menus, so that no entry lights. (No --sync: xdotool would wait
    // for a move that never comes when the pointer is there already.)
    ASSERT_TRUE(xdotool({"mousemove", "0", "0"}));
    const auto expected = makePopUpMenuWindow(smaller, std::nullopt, location, 0, *window);
    const auto picture = std::make_shared<CoreGraphics::CGBitmapContext>(expected->frame().size, GetParam());
    expected->displayContent(std::make_shared<NSGraphicsContext>(picture, false));
    for (const auto* entries : {&larger, &smaller}) {
        auto shown = std::async(std::launch::async, [&] {
            const XDisplayTester watcher;
            bool matches = watcher.waitForWindows(2, 30);
            if (matches && entries == &smaller)
                matches = Testing::pollUntil([&] {
                    for (const unsigned long menu : watcher.windows()) {
                        const auto geometry = watcher.geometry(menu);
                        if (menu != xWindow && differingShare(watcher.pixels(menu), geometry.width, geometry.height, *picture, 2) < 0.001)
                            return true;
                    }
                    return false;
                }, 30);
            EXPECT_TRUE(watcher.escapeUntilWindows(1, 10)) << "Escape did not close the menu";
            return matches;
        });
        EXPECT_EQ(driver->popUpMenu(*entries, std::nullopt, location, 0, window), std::nullopt);
        EXPECT_TRUE(shown.get()) << (entries == &smaller ? "the second menu shows just its entries" : "the first menu shows");
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowOnScreen, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return "at" + std::to_string(info.param) + "x"; });

} // namespace
} // namespace AppKit

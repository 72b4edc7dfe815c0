#include "AppKit/MenuDriver.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSPasteboard.h"
#include "AppKit/NSScreen.h"
#include "AppKit/NSTrackingArea.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/EventLoopInput.h"
#include "AppKit/testing/XDisplayTester.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/Timer.h"
#include "testing/PollUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Last: its macros would clash with the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace AppKit {
namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

constexpr CGSize contentSize{240, 160};

// Four coloured quarters and a bar, and a log of the events it gets (points in its flipped space).
class PatternView final : public NSView {
public:
    using NSView::NSView;

    bool isFlipped() const override { return true; }
    void drawRect(CGRect) override
    {
        ++draws;
        auto& context = NSGraphicsContext::current()->cgContext();
        const CGFloat w = bounds().size.width / 2;
        const CGFloat h = bounds().size.height / 2;
        for (int quarter = 0; quarter < 4; ++quarter) {
            context.setFillColor(colours[quarter]);
            context.fill({{(quarter % 2) * w, (quarter / 2) * h}, {w, h}});
        }
        context.setFillColor({1, 1, 1, 1});
        context.fill({{w / 2, h - 6}, {w, 12}});
    }

    void mouseDown(const NSEvent& event) override { note("down", event, event.clickCount()); }
    void mouseUp(const NSEvent& event) override { note("up", event, event.clickCount()); }
    void mouseDragged(const NSEvent& event) override { note("dragged", event, 0); }
    void rightMouseDown(const NSEvent& event) override { note("right down", event, event.clickCount()); }
    void otherMouseDown(const NSEvent& event) override { note("other down", event, event.clickCount()); }
    void scrollWheel(const NSEvent& event) override { note("scroll " + std::to_string(int(event.scrollingDeltaY())), event, 0); }
    void mouseMoved(const NSEvent& event) override { pointer = convertPoint(event.locationInWindow(), nullptr); }
    void keyDown(const NSEvent& event) override
    {
        log.push_back("key " + event.characters() + " code " + std::to_string(event.keyCode()) + modifiers(event));
    }
    bool acceptsFirstResponder() const override { return true; }
    // A press reaches it in a window that is not key, too.
    bool acceptsFirstMouse(const NSEvent*) const override { return true; }

    int draws = 0;
    // Where the pointer last moved to over the view, once it follows the pointer.
    std::optional<CGPoint> pointer;
    // Top left, top right, bottom left, bottom right.
    CoreGraphics::CGColor colours[4] = {{0.9, 0.2, 0.1, 1}, {0.1, 0.6, 0.2, 1}, {0.1, 0.3, 0.9, 1}, {0.95, 0.85, 0.2, 1}};
    std::vector<std::string> log;

private:
    static std::string modifiers(const NSEvent& event)
    {
        std::string held;
        if (event.eventModifierFlags() & NSEventModifierFlagOption)
            held += " option";
        if (event.eventModifierFlags() & NSEventModifierFlagShift)
            held += " shift";
        return held;
    }
    void note(const std::string& what, const NSEvent& event, int clicks)
    {
        const CGPoint at = convertPoint(event.locationInWindow(), nullptr);
        log.push_back(what + " " + std::to_string(int(std::lround(at.x))) + "," + std::to_string(int(std::lround(at.y)))
                      + (clicks > 0 ? " x" + std::to_string(clicks) : "") + modifiers(event));
    }
};

// A window on screen with a pattern view, run through the application's own event loop; the X
// server shows it, and xdotool works it as a person would.
class Presenter : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!xserver.isAvailable())
            GTEST_SKIP() << xserver.unavailableReason();
        // The scale is read once, as the display connects.
        setenv("ZENTROPE_SCALE", std::to_string(GetParam()).c_str(), 1);
        NSApplication::shared()->finishLaunching();
        window = std::make_shared<NSWindow>(CGRect{{200, 300}, contentSize},
                                            NSWindowStyleMask::titled | NSWindowStyleMask::resizable);
        window->setTitle("Presenter test");
        view = std::make_shared<PatternView>();
        window->setContentView(view);
        view->addTrackingArea(std::make_shared<NSTrackingArea>(view->bounds(), NSTrackingAreaOptions::mouseMoved, view));
        window->makeKeyAndOrderFront();
        window->makeFirstResponder(view);
        const auto found = xserver.waitForWindow("Presenter test", 30);
        ASSERT_TRUE(found);
        xWindow = *found;
        ASSERT_TRUE(runEventLoopUntil([this] { return view->draws > 0; }, 30));
    }
    // The next case connects afresh, at its own scale.
    void TearDown() override { NSApplication::setShared(nullptr); }

    // A point of the view, as a screen pixel for xdotool.
    std::vector<std::string> at(CGPoint point) const
    {
        const auto geometry = xserver.geometry(xWindow);
        return {"mousemove", std::to_string(geometry.x + int(point.x * GetParam())), std::to_string(geometry.y + int(point.y * GetParam()))};
    }

    static std::vector<std::string> then(std::vector<std::string> first, const std::vector<std::string>& second)
    {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    // Rests the pointer at (230, 150) of the view, away from the menus the tests open (which would
    // light the entry they open under), once the window has taken in all that came before. It comes
    // from a point beside, so that it moves even when it rests there already.
    void restPointer()
    {
        view->pointer.reset();
        ASSERT_TRUE(xdotoolWhileRunning(then(at({231, 151}), at({230, 150})), [this] { return view->pointer == CGPoint{230, 150}; }))
            << "the view did not see the pointer come to rest";
    }

    XDisplayTester xserver;
    std::shared_ptr<NSWindow> window;
    std::shared_ptr<PatternView> view;
    unsigned long xWindow = 0;
};

TEST_P(Presenter, showsTheWindowAtItsSizeAndScaleWithThePixelsOfItsOffscreenRender)
{
    const int scale = GetParam();
    const auto geometry = xserver.geometry(xWindow);
    EXPECT_EQ(geometry.width, contentSize.width * scale);
    EXPECT_EQ(geometry.height, contentSize.height * scale);
    EXPECT_EQ(window->backingScaleFactor(), scale);

    const auto offscreen = [this, scale] {
        auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(contentSize, scale);
        window->displayContent(std::make_shared<NSGraphicsContext>(bitmap, false));
        return bitmap;
    };
    EXPECT_LT(differingShare(xserver.pixels(xWindow), geometry.width, geometry.height, *offscreen(), 2), 0.001);

    // Only the top left quarter is drawn again, and shown: the rest keeps what it showed.
    view->colours[0] = {0.2, 0.1, 0.3, 1};
    view->setNeedsDisplayInRect({{}, {contentSize.width / 2, contentSize.height / 2}});
    const int draws = view->draws;
    ASSERT_TRUE(runEventLoopUntil([&] { return view->draws > draws && !window->viewsNeedDisplay(); }, 30));
    EXPECT_LT(differingShare(xserver.pixels(xWindow), geometry.width, geometry.height, *offscreen(), 2), 0.001)
        << "the window shows the new quarter, and the rest as before";
}

TEST_P(Presenter, turnsRealPointerAndKeyInputIntoEventsForTheViewUnderThePointerAndTheFirstResponder)
{
    // A window manager takes a click with Alt held for moving the window: there it holds Shift.
    const bool managed = xserver.windowManagerRuns();
    const std::string modifier = managed ? "shift" : "alt";
    // Each step's input once the view has taken in the last's.
    const auto logged = [this](std::size_t count) { return [this, count] { return view->log.size() >= count; }; };
    // Clicks apart by more than the double-click time count on their own: the next comes that long
    // after the window took in the last.
    const auto pastDoubleClickTime = [] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
        return runEventLoopUntil([until] { return std::chrono::steady_clock::now() >= until; }, 30);
    };
    ASSERT_TRUE(xdotoolWhileRunning(then(at({30, 40}), {"click", "1"}), logged(2))) << "the view missed a click";
    ASSERT_TRUE(pastDoubleClickTime());
    ASSERT_TRUE(xdotoolWhileRunning({"click", "--repeat", "2", "--delay", "80", "1"}, logged(6))) << "the view missed a double click";
    ASSERT_TRUE(pastDoubleClickTime());
    ASSERT_TRUE(xdotoolWhileRunning({"keydown", modifier, "click", "1", "keyup", modifier, "click", "3", "click", "2", "click", "4"}, logged(11)))
        << "the view missed a click with a modifier, a right or a middle click or a turn of the wheel";
    ASSERT_TRUE(pastDoubleClickTime());
    ASSERT_TRUE(xdotoolWhileRunning(then(then({"mousedown", "1"}, at({30, 60})), {"mouseup", "1"}), logged(14))) << "the view missed a drag";
    ASSERT_TRUE(xdotoolWhileRunning({"type", "--delay", "30", "aB"}, logged(16))) << "the view missed a letter";
    EXPECT_TRUE(xdotoolWhileRunning({"key", "Return", "Up"}, logged(18))) << "the view missed a key";

    const std::string held = managed ? " shift" : " option";
    const std::vector<std::string> expected = {
        "down 30,40 x1", "up 30,40 x1", "down 30,40 x1", "up 30,40 x1", "down 30,40 x2", "up 30,40 x2",
        "down 30,40 x1" + held, "up 30,40 x1" + held, "right down 30,40 x1", "other down 30,40 x1", "scroll 1 30,40",
        "down 30,40 x1", "dragged 30,60", "up 30,60 x1", "key a code 0", "key B code 11 shift", "key \r code 36",
        "key " + NSEvent::characters(NSEventSpecialKey::upArrow) + " code 126"};
    EXPECT_EQ(view->log, expected);
}

// While a button is held, SDL hands the pointer to the window with the keyboard, which without a
// window manager stays where it was when another window is pressed, and names the window under the
// pointer as it moves on: the pressed window still gets the drag and the release, at the points
// they reach in it, though they end over the other window, lower on the screen.
TEST_P(Presenter, aHeldButtonsDragAndReleaseReachThePressedWindowAtTheirPointsWhileAnotherHasTheKeyboard)
{
    if (xserver.windowManagerRuns())
        GTEST_SKIP() << "a window manager hands the keyboard to the window pressed, and places the other window itself";
    // Its content's top left lies at (300, 260) of the view; both scales have room for it.
    const auto keyboards = std::make_shared<NSWindow>(CGRect{{500, 100}, {200, 100}}, NSWindowStyleMask::titled);
    keyboards->setTitle("Presenter test, with the keyboard");
    keyboards->setContentView(std::make_shared<NSView>());
    keyboards->makeKeyAndOrderFront();
    const auto shown = xserver.waitForWindow("Presenter test, with the keyboard", 30);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(runEventLoopUntil([&] { return xserver.hasInputFocus(*shown) && keyboards->isKeyWindow(); }, 30));

    ASSERT_TRUE(xdotoolWhileRunning(then(at({30, 40}), {"mousedown", "1"}), [this] { return !view->log.empty(); }))
        << "the view missed the press";
    // As a hand moves on, after the display took in the press: what the application asked of the
    // server meanwhile was done once the title it set last shows.
    window->setTitle("Presenter test, pressed");
    ASSERT_TRUE(runEventLoopUntil([this] { return xserver.title(xWindow) == "Presenter test, pressed"; }, 30));
    const auto released = [this] { return view->log.back().starts_with("up"); };
    EXPECT_TRUE(xdotoolWhileRunning(then(then(at({50, 100}), at({350, 300})), {"mouseup", "1"}), released))
        << "the pressed window missed the release";
    ASSERT_GE(view->log.size(), 3u);
    EXPECT_EQ(view->log.front(), "down 30,40 x1");
    EXPECT_EQ(std::vector(view->log.end() - 2, view->log.end()), (std::vector<std::string>{"dragged 350,300", "up 350,300 x1"}))
        << "the drag ends, and the button comes up, where the pointer is";
    EXPECT_TRUE(xserver.hasInputFocus(*shown)) << "the keyboard stayed where it was";
}

TEST_P(Presenter, drawsWhatViewsMarkAtMostOncePerFrameAndNothingWhileIdle)
{
    ASSERT_TRUE(runEventLoopUntil([this] { return !window->viewsNeedDisplay(); }, 30));
    const int settled = view->draws;
    EXPECT_FALSE(runEventLoopUntil([&] { return view->draws != settled; }, 0.5)) << "an idle window draws nothing";

    // Marked a thousand times a second, the view draws once a frame (60 Hz): ten draws take nine
    // frames, of which the clock may miss one as the test wakes late. A busy machine only stretches
    // that time.
    auto marker = std::make_shared<Foundation::Timer>(0.001, true, [this](Foundation::Timer&) { view->setNeedsDisplay(true); });
    Foundation::RunLoop::main().add(marker, Foundation::RunLoop::Mode::common);
    ASSERT_TRUE(runEventLoopUntil([&] { return view->draws > settled; }, 30));
    const auto first = std::chrono::steady_clock::now();
    ASSERT_TRUE(runEventLoopUntil([&] { return view->draws >= settled + 10; }, 30));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - first;
    marker->invalidate();
    EXPECT_GE(elapsed.count(), 8 / 60.0);
}

TEST_P(Presenter, resizingTheWindowOnScreenResizesItsContent)
{
    const int scale = GetParam();
    ASSERT_TRUE(xdotoolWhileRunning({"windowsize", std::to_string(xWindow), std::to_string(300 * scale), std::to_string(200 * scale)},
                          [this] { return view->frame().size == CGSize{300, 200}; }));
    EXPECT_EQ(window->contentRect(window->frame()).size, (CGSize{300, 200}));
}

TEST_P(Presenter, aPopUpMenuIsChosenFromByKeyboardOrMouseAndClosesOnEscapeOrAClickOutside)
{
    const auto driver = MenuDriver::current();
    ASSERT_TRUE(driver);
    const std::vector<MenuEntry> entries = {{"First"}, {"Second"}, {"", MenuEntry::Kind::separator}, {"Third"}, {"Off", MenuEntry::Kind::command, false}};
    // The menu opens with its top left at the view's (20, 30); its rows are 22 points high below a
    // padding of 5, the separator 11.
    const auto row = [](double y) { return CGPoint{60, 30 + 5 + y}; };
    struct Case {
        const char* name;
        std::vector<std::string> input;
        std::optional<std::size_t> chosen;
    };
    const Case cases[] = {
        {"down down return", {"key", "--delay", "60", "Down", "Down", "Return"}, 1},
        {"up goes round to the last enabled", {"key", "--delay", "60", "Up", "Return"}, 3},
        {"escape", {"key", "Escape"}, std::nullopt},
        {"a click on the third", then(at(row(22 + 22 + 11 + 11)), {"click", "1"}), 3},
        {"a click on the disabled one leaves it open, one outside closes it",
         then(then(at(row(22 * 3 + 11 + 11)), {"click", "1"}), then(at({230, 150}), {"click", "1"})), std::nullopt},
    };
    ASSERT_NO_FATAL_FAILURE(restPointer());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto input = std::async(std::launch::async, [&c] {
            // A connection of its own: the test's is not for two threads at once.
            const XDisplayTester watcher;
            const bool sent = watcher.waitForWindowsWithKeyboard(2, 30) && xdotool(c.input);
            // Should the menu stay open, the test fails on the choice instead.
            if (!watcher.waitForWindows(1, 30)) {
                EXPECT_TRUE(watcher.escapeUntilWindows(1, 10)) << "Escape did not close the menu";
            }
            return sent;
        });
        const CGPoint location = view->convert(CGRect{{20, 30}, {}}, nullptr).origin;
        EXPECT_EQ(driver->popUpMenu(entries, std::nullopt, location, 0, window), c.chosen);
        EXPECT_TRUE(input.get());
        EXPECT_EQ(xserver.windows().size(), 1U) << "the menu's window is gone";
    }
}

// The fault of menus that went before they handed the keyboard back: meanwhile the server gave it
// to no window, and keys typed then were lost.
TEST_P(Presenter, aMenuThatClosesHandsTheKeyboardBackWithoutLeavingItToNoWindow)
{
    if (xserver.windowManagerRuns())
        GTEST_SKIP() << "under a window manager the window keeps the keyboard while its menus show";
    const auto driver = MenuDriver::current();
    ASSERT_TRUE(driver);
    ASSERT_NO_FATAL_FAILURE(restPointer());
    // The root window hears where the keyboard goes; to no window with "detail none".
    const std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> x(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(x);
    XSelectInput(x.get(), DefaultRootWindow(x.get()), FocusChangeMask);
    XSync(x.get(), False);
    const std::vector<MenuEntry> entries = {{"First"}, {"More", MenuEntry::Kind::submenu, true, {{"A"}, {"B"}}}, {"Last"}};
    auto input = std::async(std::launch::async, [] {
        const XDisplayTester watcher;
        // More lit and its submenu opened, then closed, then the menu: each step once the last
        // one's menus show, with the keyboard.
        const bool sent = watcher.waitForWindowsWithKeyboard(2, 30) && xdotool({"key", "--delay", "60", "Down", "Down", "Right"})
                          && watcher.waitForWindowsWithKeyboard(3, 30) && xdotool({"key", "Left"})
                          && watcher.waitForWindowsWithKeyboard(2, 30) && xdotool({"key", "Escape"})
                          && watcher.waitForWindowsWithKeyboard(1, 30);
        if (!watcher.waitForWindows(1, 30)) {
            EXPECT_TRUE(watcher.escapeUntilWindows(1, 10)) << "Escape did not close the menus";
        }
        return sent;
    });
    EXPECT_EQ(driver->popUpMenu(entries, std::nullopt, view->convert(CGRect{{20, 30}, {}}, nullptr).origin, 0, window), std::nullopt);
    EXPECT_TRUE(input.get()) << "the submenu and the menu did not open and close with the keyboard";
    XSync(x.get(), False);
    bool toNoWindow = false;
    while (XPending(x.get()) > 0) {
        XEvent event;
        XNextEvent(x.get(), &event);
        toNoWindow = toNoWindow || ((event.type == FocusIn || event.type == FocusOut) && event.xfocus.detail == NotifyDetailNone);
    }
    EXPECT_FALSE(toNoWindow) << "the keyboard went to no window as a menu closed";
    EXPECT_TRUE(runEventLoopUntil([this] { return window->isKeyWindow(); }, 30)) << "the window is key again";
}

TEST_P(Presenter, thePasteboardIsTheDesktopsClipboard)
{
    if (std::system("command -v xclip > /dev/null") != 0)
        GTEST_SKIP() << "xclip is not installed: scripts/setup.sh installs it";
    ASSERT_TRUE(NSPasteboard::general()->setString("copied in the window", NSPasteboardTypeString));
    auto pasted = std::async(std::launch::async, [] {
        std::string text;
        if (FILE* pipe = popen("xclip -selection clipboard -o", "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
                text += buffer;
            pclose(pipe);
        }
        return text;
    });
    // The clipboard's owner hands its text over through its event loop.
    ASSERT_TRUE(runEventLoopUntil([&] { return pasted.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30))
        << "xclip did not get the text";
    EXPECT_EQ(pasted.get(), "copied in the window");

    // xclip stays a few seconds to hand its text over, holding none of the test's output open.
    ASSERT_EQ(std::system("(printf 'copied elsewhere' | timeout 5 xclip -selection clipboard -i -quiet > /dev/null 2>&1 &)"), 0);
    EXPECT_TRUE(runEventLoopUntil([] { return NSPasteboard::general()->string(NSPasteboardTypeString) == "copied elsewhere"; }, 30));
}

INSTANTIATE_TEST_SUITE_P(Scales, Presenter, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "at" + std::to_string(info.param) + "x"; });

// A bare X server whose work area leaves out a bar of 40 pixels at its top and a dock of 400 at
// its bottom, as a desktop's panels make it: the presenter's screen leaves them out too, and a
// window shown over the dock moves up above it.
class UsableArea : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { NSApplication::setShared(nullptr); }
};

TEST_P(UsableArea, theScreensVisibleFrameAndTheWindowsOnItLeaveOutWhatThePanelsTake)
{
    const XDisplayTester xserver;
    if (!xserver.isAvailable())
        GTEST_SKIP() << xserver.unavailableReason();
    if (xserver.windowManagerRuns())
        GTEST_SKIP() << "a window manager keeps the work area from its own panels; this test sets it on a bare server";
    const std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> x(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(x);
    const int width = DisplayWidth(x.get(), DefaultScreen(x.get()));
    const int height = DisplayHeight(x.get(), DefaultScreen(x.get()));
    const Atom workArea = XInternAtom(x.get(), "_NET_WORKAREA", False);
    const long area[4] = {0, 40, width, height - 440};
    XChangeProperty(x.get(), DefaultRootWindow(x.get()), workArea, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(area), 4);
    XSync(x.get(), False);
    setenv("ZENTROPE_SCALE", std::to_string(GetParam()).c_str(), 1);
    NSApplication::shared()->finishLaunching();
    // The next case, and any other program on the server, find the whole screen again.
    XDeleteProperty(x.get(), DefaultRootWindow(x.get()), workArea);
    XSync(x.get(), False);

    const CGFloat scale = GetParam();
    ASSERT_TRUE(NSScreen::main());
    EXPECT_EQ(NSScreen::main()->visibleFrame(), (CGRect{{0, 400 / scale}, {width / scale, (height - 440) / scale}}));
    const auto window = std::make_shared<NSWindow>(CGRect{{100, 0}, contentSize}, NSWindowStyleMask::titled);
    window->setTitle("Usable area test");
    window->makeKeyAndOrderFront();
    const auto shown = xserver.waitForWindow("Usable area test", 30);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(Testing::pollUntil([&] { return xserver.geometry(*shown).height > 0; }, 30)) << "the window has no size";
    const auto geometry = xserver.geometry(*shown);
    EXPECT_EQ(geometry.y + geometry.height, height - 400) << "the window's bottom on the dock's top edge";
}

INSTANTIATE_TEST_SUITE_P(Scales, UsableArea, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "at" + std::to_string(info.param) + "x"; });

} // namespace
} // namespace AppKit

#pragma once

#include "CoreGraphics/CGBitmapContext.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace AppKit {

// The X server that windows show on, for the tests that need a real display: it finds the windows
// a program opened, reads their pixels back and closes them as a window manager would; input
// comes through xdotool, as real pointer and key events. Without a server (or without xdotool)
// it is unavailable and says why, so such tests skip, or fail where
// the display tests must run.
//
// The windows it finds are the test's own: those of its process and of the programs it started
// (by their _NET_WM_PID), whatever other clients show. It finds them as a desktop does: a window
// manager's frame stands for the client inside it (the window marked with WM_STATE), and on a bare
// server each top-level window stands for itself; menus, which no window manager frames, too.
class XDisplayTester {
public:
    // A window's inside on the screen, in pixels.
    struct Geometry {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Connects to the server $DISPLAY names.
    XDisplayTester();
    ~XDisplayTester();
    XDisplayTester(const XDisplayTester&) = delete;
    XDisplayTester& operator=(const XDisplayTester&) = delete;

    bool isAvailable() const { return display != nullptr && unavailable.empty(); }
    // Why the display tests cannot run, with what to do about it.
    const std::string& unavailableReason() const { return unavailable; }

    // Whether a window manager runs on the display (it names its check window on the root
    // window): a test that cannot hold under one skips, saying why.
    bool windowManagerRuns() const;

    // The test's window with the title, waiting up to `seconds` for it to show; none after.
    [[nodiscard]] std::optional<unsigned long> waitForWindow(const std::string& title, double seconds) const;
    // The test's windows shown now, from the back to the front.
    std::vector<unsigned long> windows() const;
    // Whether `count` of the test's windows show within `seconds`: input meant for a window that
    // is still on its way would go elsewhere.
    [[nodiscard]] bool waitForWindows(std::size_t count, double seconds) const;
    // The same, with the keyboard at one of them: keys pressed then reach the test's programs. (A
    // menu that opens takes the keyboard, where it takes it at all, only once it shows.)
    [[nodiscard]] bool waitForWindowsWithKeyboard(std::size_t count, double seconds) const;
    // Presses Escape while more than `count` of the test's windows show (menus left open), and
    // waits up to `patience` seconds for each press to close one, a few presses at the most.
    // Whether only `count` show in the end.
    [[nodiscard]] bool escapeUntilWindows(std::size_t count, double patience) const;
    Geometry geometry(unsigned long window) const;
    // Whether the window has the keyboard (the server's input focus).
    bool hasInputFocus(unsigned long window) const;
    // Whether the window shows in front of the other one (both shown).
    bool isAbove(unsigned long window, unsigned long other) const;
    // The window the window stays in front of (WM_TRANSIENT_FOR); none when it names none.
    std::optional<unsigned long> transientFor(unsigned long window) const;
    // The names of the atoms a property of the window lists, such as its _NET_WM_WINDOW_TYPE, the
    // _NET_WM_STATE a window manager gives it ("_NET_WM_STATE_HIDDEN" while minimised) or its
    // _NET_WM_ALLOWED_ACTIONS; none without the property.
    std::vector<std::string> atomNames(unsigned long window, const char* property) const;
    // The part of the screen windows are placed in: what the panels leave (_NET_WORKAREA), or
    // else the whole screen.
    Geometry workArea() const;
    // What a window manager draws around the window (_NET_FRAME_EXTENTS: left, right, top,
    // bottom, in pixels); nothing on a bare server.
    std::vector<unsigned long> frameExtents(unsigned long window) const;
    // Where the window's content stands when the window is centred as the platform centres a new
    // window: across the middle of the work area, and a sixth of the room above its middle, with
    // what the window manager draws around the content counted once. Its x and y.
    Geometry centredPlace(unsigned long window) const;
    // The desktop a window manager shows the window on (_NET_WM_DESKTOP), and the one in view
    // (_NET_CURRENT_DESKTOP), counted from 0; none without a window manager.
    std::optional<unsigned long> desktop(unsigned long window) const;
    std::optional<unsigned long> currentDesktop() const;
    // The window's title as the desktop shows it: the name a window manager shows once it has
    // taken in the window's title (_NET_WM_VISIBLE_NAME), or on a bare server the window's own. A
    // title set last thus tells that what its program asked before was done, by the server and by
    // a window manager.
    std::string title(unsigned long window) const;
    // The window's pixels as the server shows them, 0xRRGGBB, rows from the top.
    std::vector<std::uint32_t> pixels(unsigned long window) const;
    // Asks the window to close, as a window manager's close button does.
    void close(unsigned long window) const;
    // Asks the window manager to close the window (_NET_CLOSE_WINDOW), as a taskbar's Close or
    // `wmctrl -c` does; it asks the window in turn.
    void askWindowManagerToClose(unsigned long window) const;
    // Shows a small window of the tester's own and gives it the keyboard, as another program that
    // the user turns to; false when it did not show within `seconds`. It closes with the tester.
    [[nodiscard]] bool takeKeyboard(double seconds);

    // The pointer's picture as the server shows it now: its size and hot spot in pixels, and its
    // pixels (premultiplied 0xAARRGGBB, rows from the top).
    struct Cursor {
        int width = 0;
        int height = 0;
        int hotX = 0;
        int hotY = 0;
        std::vector<std::uint32_t> pixels;
    };
    std::optional<Cursor> cursor() const;

private:
    // Opens the display, or says in `unavailable` why not.
    void connect();
    // The client a top-level window frames (the window marked with WM_STATE inside it), or the
    // window itself where none is marked; none when no program of the test's made it.
    std::optional<unsigned long> testWindowAt(unsigned long topLevel) const;
    // A property of the window holding 32-bit values of the type: all of them, or the one value;
    // none without it.
    std::vector<unsigned long> cardinalsProperty(unsigned long window, const char* name, unsigned long type) const;
    std::optional<unsigned long> cardinalProperty(unsigned long window, const char* name, unsigned long type) const;

    _XDisplay* display = nullptr;
    std::string unavailable;
};

// Runs xdotool with the arguments, as real input through the X server; true when it succeeded.
bool xdotool(const std::vector<std::string>& arguments);

// The share of pixels of the shown picture (0xRRGGBB, as XDisplayTester reads them) whose colour
// differs from the bitmap's by more than `tolerance` in some channel; 1 when the sizes differ.
double differingShare(const std::vector<std::uint32_t>& shown, int width, int height,
                      const CoreGraphics::CGBitmapContext& expected, int tolerance);

} // namespace AppKit

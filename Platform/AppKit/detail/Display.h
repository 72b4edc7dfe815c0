#pragma once

#include "AppKit/NSCursor.h"
#include "AppKit/NSEdgeInsets.h"
#include "AppKit/detail/ScreenWindow.h"

#include "CoreGraphics/CGRect.h"
#include "Dispatch/DispatchTime.h"
#include "Foundation/RunLoopEventSource.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

union SDL_Event;

namespace AppKit {
class NSScreen;
class NSWindow;
}

namespace AppKit::detail {

// The application's connection to the display, through SDL2: made when the application finishes
// launching, and kept while the application lives. It shows every visible window as a window of
// the display, draws what the windows mark for display into them at most once per display frame,
// and turns the display's input into events on the application's queue: the pointer's for the
// window it is in (a drag's and a release's for the window pressed). The main run loop serves it
// and waits on it. Main thread.
class Display final : public Foundation::RunLoopEventSource {
public:
    // Connects, and installs itself as the main run loop's event source. Throws
    // DisplayUnavailableError when SDL opens no video.
    static std::unique_ptr<Display> connect();
    // The shared application's connection; null before it finishes launching.
    static Display* current();

    ~Display() override;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // A visible window shows on screen; a window that changed (title, size, place) follows.
    void show(NSWindow& window);
    void hide(NSWindow& window);
    void windowDidChange(NSWindow& window);
    // A shown window comes to the front and takes the keyboard; whether it has it now. One the
    // window system hides (minimised, on another desktop) cannot take it: the window manager is
    // asked to show and activate it, and the keyboard comes later, if at all. Without a window
    // manager nothing else hands the keyboard back to a window when the one above it closes.
    bool focus(NSWindow& window);
    // The shown windows on another desktop come to the one in view, as the windows of a desktop
    // program that the user brings forward do: a window manager asked only to activate one there
    // marks it as wanting attention.
    void bringToDesktopInView();
    // What the window manager draws around the content of a window like this one once it shows
    // (its title bar and borders), in points; asked of it once for each kind of window. None on a
    // bare server, and none for a window it does not frame (a menu) or that is placed over the
    // window it belongs to (an alert, a panel).
    NSEdgeInsets frameExtents(const NSWindow& window);

    // The display the windows open on, in points.
    const std::shared_ptr<NSScreen>& mainScreen() const { return screen; }
    // Points to the display's own units: 1, or what ZENTROPE_SCALE asks for.
    double pointScale() const { return scale; }
    // Shows the cursor over the application's windows: a system shape, or the image drawn at the
    // display's scale with its hot spot.
    void setCursor(const NSCursor& cursor);

    // The X server destroyed the window of the id: the window it showed closes at the next turn.
    void windowVanished(unsigned long xWindow) { vanishedWindows.push_back(xWindow); }

    Service serve() override;
    void wait(std::optional<Dispatch::DispatchTime> deadline) override;
    // Any thread.
    void wake() override;

private:
    Display();

    // Where the pointer is, in SDL's units from the top left of a window's content.
    struct Pointer {
        ScreenWindow* window;
        int x;
        int y;
    };

    ScreenWindow* screenWindow(std::uint32_t windowID) const;
    ScreenWindow* screenWindow(const NSWindow& window) const;
    // The pointer SDL reports in the window, as the window a held button was pressed in sees it.
    // While a button is held SDL hands the pointer to the window with the keyboard, which without
    // a window manager need not be the one pressed; the drag and the release are the press's.
    Pointer pressedWindowPointer(ScreenWindow& window, int x, int y) const;
    // The X connection, once a window of the display has one.
    void noteConnection(SDL_Window* window);
    // The frame in the display's units; asks the window manager with a window of the kind that
    // never shows, the first time.
    FrameExtents frameExtentsInUnits(const NSWindow& window);
    // Whether the window has the keyboard now, as the window system says.
    bool hasKeyboardNow(const ScreenWindow& window) const;
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event, ScreenWindow& window);
    // Draws the windows whose frame is due; returns when the next one that waits is due.
    std::optional<Dispatch::DispatchTime> drawDueWindows();
    // Whether the X server closed the connection.
    bool connectionLost() const;
    // Closes the windows that were destroyed from outside, forgotten without a word to the server.
    void closeVanishedWindows();
    // Another program took the keyboard: no window of the application is key any more.
    void noteWhetherKeyboardLeft();

    double scale = 1;
    // Waking the main thread from others goes through a descriptor of our own: Xlib must be used
    // from the main thread alone, and SDL's own wake-up writes to the display from the thread that
    // wakes. The main thread waits on it and on the X connection together.
    bool x11 = false;
    int wakeDescriptor = -1;
    int displayDescriptor = -1;
    void* xConnection = nullptr; // SDL's Xlib display
    std::vector<unsigned long> vanishedWindows;
    bool keyboardMayHaveLeft = false;
    // The buttons held (SDL's mask), and the window the first of them was pressed in.
    unsigned heldButtons = 0;
    std::uint32_t pressedWindow = 0;
    std::uint32_t wakeEventType = 0;
    std::shared_ptr<NSScreen> screen;
    std::vector<std::unique_ptr<ScreenWindow>> windows;
    // Menu windows put away when their menus closed, shown again by the next menus.
    std::vector<std::unique_ptr<ScreenWindow>> spareWindows;
    std::map<std::uint64_t, void*> cursors; // SDL cursors by the cursor's identity, made on first use
    std::map<std::uint32_t, FrameExtents> frameExtentsByKind; // as the window manager answered
};

} // namespace AppKit::detail

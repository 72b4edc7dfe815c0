#pragma once

#include "CoreGraphics/CGBitmapContext.h"
#include "CoreGraphics/CGGeometry.h"
#include "Dispatch/DispatchTime.h"

#include <cstdint>
#include <memory>
#include <optional>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;
struct _XDisplay;

namespace AppKit {
class NSWindow;
}

namespace AppKit::detail {

// The X window that shows an SDL window, with the connection it belongs to.
struct X11Window {
    _XDisplay* connection = nullptr;
    unsigned long window = 0;
};
// None on other window systems.
std::optional<X11Window> x11Window(SDL_Window* window);

// What a window manager draws around a window's content (its title bar and borders), in the
// display's units.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

// SDL's flags for the window an NSWindow shows in: windows of one kind get the same frame.
std::uint32_t windowKind(const NSWindow& window);

// One window on screen: an SDL window showing an NSWindow's content. It keeps the content's
// pixels in a bitmap of its own at the display's scale, redraws it when the window's views ask,
// and copies it to the screen. Its points are the NSWindow's; SDL's units are `pointScale` times
// bigger, and pixels may be finer still where SDL reports a high-density drawable. Main thread.
class ScreenWindow {
public:
    // Opens the SDL window: titled, sized, resizable and placed as the NSWindow is (a pop-up menu
    // borderless and above the rest), a dialog of fixed size when the NSWindow belongs to another,
    // and a transient of the owner's window when it has one; the window manager is asked for the
    // buttons of the NSWindow's style. `frame` is what the window manager will
    // draw around a window that belongs to none: its content shows where the NSWindow's does
    // all the same. Throws DisplayUnavailableError when SDL cannot.
    ScreenWindow(NSWindow& window, double pointScale, CoreGraphics::CGFloat screenHeight, const ScreenWindow* owner,
                 FrameExtents frame);
    ~ScreenWindow();
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    NSWindow& window() const { return *shown; }
    // The display is gone: the SDL window is left as it is, not destroyed.
    void abandon() { sdlWindow = nullptr; }
    // The X window that shows it; none on other window systems.
    std::optional<unsigned long> xWindow() const;
    // The X server destroyed the window from outside: destroying the SDL window then asks the
    // server nothing about it and waits for nothing.
    void noteDestroyed();
    SDL_Window* sdl() const { return sdlWindow; }
    std::uint32_t windowID() const { return id; }

    // Hides the window and lets go of its NSWindow, so that another of the same kind can show in
    // it: opening a window costs the display far more than showing one again.
    void putAway();
    // Whether it is put away and the NSWindow would make the same kind of window.
    bool canShow(const NSWindow& window) const;
    // Shows the NSWindow in the window put away, sized and placed as it is.
    void showAgain(NSWindow& window);

    // Follows the NSWindow's title, minimum size, size and place.
    void followWindow();
    // The display moved or resized the window: the NSWindow follows, in points. The window is not
    // made to follow the NSWindow meanwhile: the display may know of a change that its events
    // have yet to tell, which the NSWindow's frame would undo.
    void moved(int x, int y);
    void resized(int width, int height);

    // Whether the content waits to be drawn, and when its frame is due: a display frame after
    // the last one.
    bool needsDisplay() const;
    Dispatch::DispatchTime nextFrame() const;
    // Draws what the views marked (and the child windows over it), and shows that part.
    void display();
    // Shows what was drawn last again, as the display lost it.
    void present();

    // A point in SDL's units from the content's top left, in the window's space (points, origin at
    // the content's bottom left, y up).
    CoreGraphics::CGPoint windowPoint(double x, double y) const;

private:
    // The content's size in points.
    CoreGraphics::CGSize contentSize() const;
    // Shows the part (in pixels from the content's top left; null: all) of what was drawn last.
    void present(const SDL_Rect* part);
    // Draws what the views marked (and the child windows over it) into the bitmap; the part drawn,
    // in pixels from the content's bottom left, null when nothing was.
    CoreGraphics::CGRect draw();
    // Makes the bitmap (again) when the window's pixels changed size; whether it did.
    bool makeBacking();

    NSWindow* shown; // null while put away
    std::uint32_t kind; // SDL's flags for the window
    double pointScale;
    CoreGraphics::CGFloat screenHeight;
    SDL_Window* sdlWindow = nullptr;
    std::uint32_t id = 0;
    std::shared_ptr<CoreGraphics::CGBitmapContext> backing;
    SDL_Surface* backingSurface = nullptr;
    double frameInterval = 1.0 / 60;
    Dispatch::DispatchTime lastFrame{0};
    bool followingDisplay = false;
};

} // namespace AppKit::detail

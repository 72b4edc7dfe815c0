#include "AppKit/detail/ScreenWindow.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSWindow.h"

#include "CoreGraphics/CGColor.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <cmath>
#include <string>

namespace AppKit::detail {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

namespace {

int units(CGFloat points, double pointScale) { return static_cast<int>(std::lround(points * pointScale)); }

// A dialog's content shows just where it is placed (an alert's over the middle of its window's
// content, a sheet's at its top), inside the window manager's frame; window managers otherwise put
// the frame's corner there and the content lower by the frame's title bar.
void placeContentExactly(SDL_Window* window)
{
    const std::optional<X11Window> shown = x11Window(window);
    if (!shown)
        return;
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(shown->connection, shown->window, &hints, &supplied);
    hints.flags |= PWinGravity;
    hints.win_gravity = StaticGravity;
    XSetWMNormalHints(shown->connection, shown->window, &hints);
}

// A window manager puts its frame's corner where a new window asks to be, and the content inside
// it lower by the title bar (as SDL expects when it moves a window later): asked that much further
// up and left, the content shows at (x, y). So a window shown again stands where it stood.
void placeFrameAroundContent(SDL_Window* window, int x, int y, FrameExtents frame)
{
    const std::optional<X11Window> shown = x11Window(window);
    if (!shown || frame == FrameExtents{})
        return;
    XMoveWindow(shown->connection, shown->window, x - frame.left, y - frame.top);
}

// Asks the window manager for the buttons and the ways of ending and changing the window that its
// style has (_MOTIF_WM_HINTS): a close button only where the style has one, a title bar only on a
// titled window, resizing and maximising only on a resizable one. Minimising stays on every titled
// window, as a window manager minimises an alert with its window. Whatever the buttons, the
// desktop may still ask to close any window (Alt+F4), which NSWindow::closeRequested answers.
void askForStyle(SDL_Window* window, const NSWindow& shown, std::uint32_t kind)
{
    const std::optional<X11Window> x = x11Window(window);
    if (!x)
        return;
    constexpr unsigned long functionsGiven = 1, decorationsGiven = 2;
    constexpr unsigned long resize = 2, move = 4, minimise = 8, maximise = 16, close = 32;
    constexpr unsigned long border = 2, resizeHandle = 4, title = 8, menu = 16, minimiseButton = 32, maximiseButton = 64;
    const unsigned style = shown.styleMask();
    const bool titled = (style & NSWindowStyleMask::titled) != 0;
    const bool resizable = (kind & SDL_WINDOW_RESIZABLE) != 0;
    unsigned long functions = move | (resizable ? resize | maximise : 0) | (titled ? minimise : 0);
    if ((style & NSWindowStyleMask::closable) != 0)
        functions |= close;
    unsigned long decorations = 0;
    if (titled)
        decorations = border | title | menu | ((style & NSWindowStyleMask::miniaturizable) != 0 ? minimiseButton : 0)
                      | (resizable ? resizeHandle | maximiseButton : 0);
    // flags, functions, decorations, input mode, status: 32-bit values, which Xlib takes in longs.
    const long hints[5] = {static_cast<long>(functionsGiven | decorationsGiven), static_cast<long>(functions),
                           static_cast<long>(decorations), 0, 0};
    const Atom property = XInternAtom(x->connection, "_MOTIF_WM_HINTS", False);
    XChangeProperty(x->connection, x->window, property, property, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(hints), 5);
}

// Whether a window manager shows the window now: one that does not (minimised, on a desktop not
// in view) maps a window that belongs to it only once it shows again.
bool viewable(SDL_Window* window)
{
    const std::optional<X11Window> shown = x11Window(window);
    XWindowAttributes attributes;
    return !shown || (XGetWindowAttributes(shown->connection, shown->window, &attributes) != 0 && attributes.map_state == IsViewable);
}

// Asks for the window to be shown. SDL would wait until it is, which for a window that belongs to
// one that does not show now lasts until the user turns to that one, and the application would
// stand still meanwhile: such a window is asked for without waiting, and SDL learns that it shows
// with the news of it.
void showWindow(SDL_Window* window, const ScreenWindow* owner)
{
    const std::optional<X11Window> shown = x11Window(window);
    if (!shown || owner == nullptr || viewable(owner->sdl())) {
        SDL_ShowWindow(window);
        return;
    }
    XMapRaised(shown->connection, shown->window);
    XFlush(shown->connection);
}

} // namespace

std::optional<X11Window> x11Window(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

std::uint32_t windowKind(const NSWindow& window)
{
    Uint32 flags = 0;
    // A window that belongs to another (an alert, a panel, a sheet) keeps its size: a window
    // manager offers no resizing and no maximising of it, which would tear it from its window.
    if ((window.styleMask() & NSWindowStyleMask::resizable) != 0 && !window.transientParent())
        flags |= SDL_WINDOW_RESIZABLE;
    if ((window.styleMask() & NSWindowStyleMask::titled) == 0)
        flags |= SDL_WINDOW_BORDERLESS;
    if (window.level() == NSWindowLevel::popUpMenu)
        flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    return flags;
}

ScreenWindow::ScreenWindow(NSWindow& window, double pointScale, CGFloat screenHeight, const ScreenWindow* owner,
                           FrameExtents frame)
    : shown(&window), kind(windowKind(window)), pointScale(pointScale), screenHeight(screenHeight)
{
    const CGSize size = contentSize();
    const CGRect content = window.contentRect(window.frame());
    // A window that belongs to another (an alert, a panel, a sheet) is a dialog to the window
    // manager, which gives it fewer buttons (none to maximise it) and keeps it with its window.
    const bool dialog = window.transientParent() != nullptr;
    if (dialog)
        SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
    sdlWindow = SDL_CreateWindow(window.title().c_str(), units(content.minX(), pointScale),
                                 units(screenHeight - content.maxY(), pointScale), units(size.width, pointScale),
                                 units(size.height, pointScale), kind | SDL_WINDOW_HIDDEN);
    if (dialog)
        SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
    if (sdlWindow == nullptr)
        throw DisplayUnavailableError(std::string("cannot open a window: ") + SDL_GetError());
    id = SDL_GetWindowID(sdlWindow);
    askForStyle(sdlWindow, window, kind);
    followWindow();
    if (dialog)
        placeContentExactly(sdlWindow);
    else
        placeFrameAroundContent(sdlWindow, units(content.minX(), pointScale), units(screenHeight - content.maxY(), pointScale), frame);
    // A window manager keeps it in front of its owner (WM_TRANSIENT_FOR).
    if (owner != nullptr)
        SDL_SetWindowModalFor(sdlWindow, owner->sdl());
    showWindow(sdlWindow, owner);
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(sdlWindow, &mode) == 0 && mode.refresh_rate > 0)
        frameInterval = 1.0 / mode.refresh_rate;
    window.setViewsNeedDisplay(true);
}

ScreenWindow::~ScreenWindow()
{
    if (backingSurface != nullptr)
        SDL_FreeSurface(backingSurface);
    if (sdlWindow != nullptr)
        SDL_DestroyWindow(sdlWindow);
}

std::optional<unsigned long> ScreenWindow::xWindow() const
{
    const std::optional<X11Window> shown = x11Window(sdlWindow);
    return shown ? std::optional<unsigned long>(shown->window) : std::nullopt;
}

void ScreenWindow::noteDestroyed()
{
    const std::optional<X11Window> destroyed = x11Window(sdlWindow);
    if (!destroyed)
        return;
    // SDL hides a window it takes as shown before it destroys it: it asks the server whether the
    // window is mapped, unmaps it and waits for the unmap's news, which a destroyed window never
    // sends. And where it read the window's state after the window went, the server's error made
    // it take the window as shown again. The news of an unmap, put first in the queue and taken in
    // as the server's, tells it that the window is hidden.
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = destroyed->connection;
    unmapped.xunmap.event = destroyed->window;
    unmapped.xunmap.window = destroyed->window;
    XPutBackEvent(destroyed->connection, &unmapped);
    SDL_PumpEvents();
}

bool ScreenWindow::canShow(const NSWindow& window) const { return shown == nullptr && windowKind(window) == kind; }

void ScreenWindow::putAway()
{
    SDL_HideWindow(sdlWindow);
    shown = nullptr;
}

void ScreenWindow::showAgain(NSWindow& window)
{
    shown = &window;
    followWindow();
    // Drawn before it maps, so that the display's first exposure shows this content, never the
    // last window's.
    window.setViewsNeedDisplay(true);
    draw();
    SDL_ShowWindow(sdlWindow);
}

CGSize ScreenWindow::contentSize() const { return shown->contentRect(shown->frame()).size; }

void ScreenWindow::followWindow()
{
    if (followingDisplay)
        return;
    if (shown->title() != SDL_GetWindowTitle(sdlWindow))
        SDL_SetWindowTitle(sdlWindow, shown->title().c_str());
    // Setting any limit costs round trips to the display server, even one that stays the same.
    const CGSize minimum = shown->contentMinSize();
    const int minimumWidth = std::max(1, units(minimum.width, pointScale));
    const int minimumHeight = std::max(1, units(minimum.height, pointScale));
    int shownMinimumWidth = 0;
    int shownMinimumHeight = 0;
    SDL_GetWindowMinimumSize(sdlWindow, &shownMinimumWidth, &shownMinimumHeight);
    if (minimumWidth != shownMinimumWidth || minimumHeight != shownMinimumHeight)
        SDL_SetWindowMinimumSize(sdlWindow, minimumWidth, minimumHeight);
    const CGSize size = contentSize();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow, &width, &height);
    if (width != units(size.width, pointScale) || height != units(size.height, pointScale))
        SDL_SetWindowSize(sdlWindow, units(size.width, pointScale), units(size.height, pointScale));
    const CGRect content = shown->contentRect(shown->frame());
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(sdlWindow, &x, &y);
    const int wantedX = units(content.minX(), pointScale);
    const int wantedY = units(screenHeight - content.maxY(), pointScale);
    if (x != wantedX || y != wantedY)
        SDL_SetWindowPosition(sdlWindow, wantedX, wantedY);
}

void ScreenWindow::moved(int x, int y)
{
    const CGRect frame = shown->frame();
    const CGFloat contentHeight = contentSize().height;
    // The content's top left is at (x, y) from the screen's top left; the frame's origin is its
    // bottom left, from the screen's bottom left.
    const CGPoint origin{x / pointScale, screenHeight - y / pointScale - contentHeight};
    if (origin == frame.origin)
        return;
    followingDisplay = true;
    shown->setFrameOrigin(origin);
    followingDisplay = false;
}

void ScreenWindow::resized(int width, int height)
{
    const CGSize size{width / pointScale, height / pointScale};
    if (size == contentSize())
        return;
    const CGRect frame = shown->frame();
    const CGRect content = shown->contentRect(frame);
    // The top edge stays where it is.
    const CGRect newContent{{content.minX(), content.maxY() - size.height}, size};
    followingDisplay = true;
    shown->setFrame(shown->frameRect(newContent), true);
    followingDisplay = false;
    shown->setViewsNeedDisplay(true);
}

bool ScreenWindow::needsDisplay() const { return !shown->dirtyRect().isNull(); }

Dispatch::DispatchTime ScreenWindow::nextFrame() const
{
    return {lastFrame.uptimeNanoseconds + static_cast<std::uint64_t>(frameInterval * 1e9)};
}

bool ScreenWindow::makeBacking()
{
    SDL_Surface* screen = SDL_GetWindowSurface(sdlWindow);
    if (screen == nullptr)
        return false;
    const CGSize size = contentSize();
    if (backing && backing->pixelsWide() == screen->w && backing->pixelsHigh() == screen->h)
        return false;
    if (backingSurface != nullptr)
        SDL_FreeSurface(backingSurface);
    backingSurface = nullptr;
    backing.reset();
    if (size.width <= 0 || size.height <= 0)
        return false;
    // Pixels per point: the scale asked for, times the drawable's own density.
    const CGFloat scale = screen->w / size.width;
    backing = std::make_shared<CoreGraphics::CGBitmapContext>(size, scale);
    backingSurface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(backing->data()), backing->pixelsWide(),
                                                        backing->pixelsHigh(), 32, backing->bytesPerRow(),
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (backingSurface != nullptr)
        SDL_SetSurfaceBlendMode(backingSurface, SDL_BLENDMODE_NONE);
    return true;
}

CGRect ScreenWindow::draw()
{
    lastFrame = Dispatch::DispatchTime::now();
    const bool fresh = makeBacking();
    // Layout may mark more: it goes first.
    shown->layoutIfNeeded();
    if (!backing || backingSurface == nullptr) {
        shown->setViewsNeedDisplay(false);
        return CGRect::null();
    }
    const CGSize size = contentSize();
    const CGRect bounds{{}, size};
    // Whole pixels, so that what is drawn again covers what was drawn before.
    const CGFloat scale = backing->backingScale();
    const CGRect marked = (fresh ? bounds : shown->dirtyRect()).intersection(bounds);
    // What is marked now is drawn now; what the drawing marks waits for the next frame.
    shown->setViewsNeedDisplay(false);
    for (const auto& child : shown->childWindows())
        child->setViewsNeedDisplay(false);
    // Marked outside the content only (a child window beyond its parent's edge).
    if (marked.isNull() || marked.isEmpty())
        return CGRect::null();
    const CGRect dirty = CGRect{{marked.minX() * scale, marked.minY() * scale}, {marked.width() * scale, marked.height() * scale}}.integral();
    const CGRect area{{dirty.minX() / scale, dirty.minY() / scale}, {dirty.width() / scale, dirty.height() / scale}};
    backing->saveGState();
    backing->clip(area);
    backing->setFillColor(shown->backgroundColor()->cgColor());
    backing->fill(area);
    shown->displayContentAndChildWindows(std::make_shared<NSGraphicsContext>(backing, false), area);
    backing->restoreGState();
    return dirty;
}

void ScreenWindow::display()
{
    const CGRect dirty = draw();
    if (dirty.isNull())
        return;
    // In pixels from the content's top left.
    const SDL_Rect pixels{static_cast<int>(dirty.minX()), static_cast<int>(backing->pixelsHigh() - dirty.maxY()),
                          static_cast<int>(dirty.width()), static_cast<int>(dirty.height())};
    present(&pixels);
}

void ScreenWindow::present() { present(nullptr); }

void ScreenWindow::present(const SDL_Rect* part)
{
    SDL_Surface* screen = SDL_GetWindowSurface(sdlWindow);
    if (screen == nullptr || backingSurface == nullptr)
        return;
    // Reading the bitmap's pixels finishes its drawing first.
    backing->data();
    if (part == nullptr) {
        SDL_BlitSurface(backingSurface, nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(sdlWindow);
        return;
    }
    SDL_Rect target = *part;
    SDL_BlitSurface(backingSurface, part, screen, &target);
    SDL_UpdateWindowSurfaceRects(sdlWindow, part, 1);
}

CGPoint ScreenWindow::windowPoint(double x, double y) const
{
    return {x / pointScale, contentSize().height - y / pointScale};
}

} // namespace AppKit::detail

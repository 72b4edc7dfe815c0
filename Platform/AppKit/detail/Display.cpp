#include "AppKit/detail/Display.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSScreen.h"
#include "AppKit/NSWindow.h"
#include "AppKit/detail/ClipboardPasteboard.h"
#include "AppKit/detail/KeyboardInput.h"
#include "AppKit/detail/PopUpMenuDriver.h"
#include "AppKit/detail/ScreenWindow.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/RunLoop.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xproto.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace AppKit::detail {

namespace {

int (*otherErrorHandler)(::Display*, XErrorEvent*) = nullptr;

// A request about a window the server no longer has (destroyed from outside, by a tool or a
// window manager that does not ask first) fails as the window's drawing or its focus catches up:
// Xlib's own handler would end the process.
int ignoreVanishedWindows(::Display* connection, XErrorEvent* error)
{
    const bool vanished = error->error_code == BadWindow || error->error_code == BadDrawable
                          || (error->error_code == BadMatch && error->request_code == X_SetInputFocus);
    if (vanished)
        return 0;
    return otherErrorHandler != nullptr ? otherErrorHandler(connection, error) : 0;
}

int (*otherIOErrorHandler)(::Display*) = nullptr;
bool serverGone = false;

// The server went away: Xlib ends the process through the handler that was in place, and what
// runs on the way out (the application's display among it) must not speak to the server again,
// or it waits for ever, even when the first window was still on its way.
int noteServerGone(::Display* connection)
{
    serverGone = true;
    return otherIOErrorHandler != nullptr ? otherIOErrorHandler(connection) : 0;
}

// The server's word that a window was destroyed, taken as SDL reads it; SDL's own handling of
// the events it passes on this way is done already, so they are not queued.
int noteDestroyedWindows(void* display, SDL_Event* event)
{
    if (event->type != SDL_SYSWMEVENT)
        return 1;
    const SDL_SysWMmsg& message = *event->syswm.msg;
    if (message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == DestroyNotify)
        static_cast<Display*>(display)->windowVanished(message.msg.x11.event.xdestroywindow.window);
    return 0;
}

// Points to the display's units that ZENTROPE_SCALE asks for (2 for a high-density picture on a
// display that does not say it is one); 1 otherwise.
double requestedScale()
{
    const char* asked = std::getenv("ZENTROPE_SCALE");
    if (asked == nullptr)
        return 1;
    const int scale = std::atoi(asked);
    return scale >= 1 && scale <= 4 ? scale : 1;
}

double now() { return static_cast<double>(Dispatch::DispatchTime::now().uptimeNanoseconds) / 1e9; }

NSEventModifierFlags heldModifiers() { return modifierFlags(SDL_GetModState()); }

// NSEvent's number of an SDL button: the left 0, the right 1, the others from 2.
int buttonNumber(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return button - 1;
    }
}

NSEventType buttonEventType(int button, bool down)
{
    if (button == 0)
        return down ? NSEventType::leftMouseDown : NSEventType::leftMouseUp;
    if (button == 1)
        return down ? NSEventType::rightMouseDown : NSEventType::rightMouseUp;
    return down ? NSEventType::otherMouseDown : NSEventType::otherMouseUp;
}

void post(const NSEvent& event) { NSApplication::shared()->postEvent(event, false); }

std::shared_ptr<NSWindow> windowOf(ScreenWindow& screenWindow)
{
    return std::static_pointer_cast<NSWindow>(screenWindow.window().shared_from_this());
}

// A property of the window holding 32-bit values of the type; none without it.
std::vector<unsigned long> cardinals(::Display* connection, Window window, const char* name, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(connection, window, XInternAtom(connection, name, False), 0, 64, False, type, &actualType, &format,
                           &count, &remaining, &data)
            == Success
        && actualType == type && format == 32) {
        // Xlib hands 32-bit values over in longs.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long index = 0; index < count; ++index)
            values.push_back(longs[index] & 0xFFFFFFFFul);
    }
    if (data != nullptr)
        XFree(data);
    return values;
}

std::optional<unsigned long> cardinal(::Display* connection, Window window, const char* name, Atom type)
{
    const std::vector<unsigned long> values = cardinals(connection, window, name, type);
    return values.size() == 1 ? std::optional(values.front()) : std::nullopt;
}

// Whether a window manager runs that estimates the frame it will give a window before it shows.
bool windowManagerEstimatesFrames(::Display* connection)
{
    const Window root = DefaultRootWindow(connection);
    // The check window names itself too, so that one a window manager left behind does not count.
    const auto check = cardinal(connection, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (!check || cardinal(connection, *check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != check)
        return false;
    const unsigned long request = XInternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS", False);
    const std::vector<unsigned long> supported = cardinals(connection, root, "_NET_SUPPORTED", XA_ATOM);
    return std::ranges::find(supported, request) != supported.end();
}

std::optional<FrameExtents> frameExtentsOf(::Display* connection, Window window)
{
    const std::vector<unsigned long> sides = cardinals(connection, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (sides.size() != 4)
        return std::nullopt;
    return FrameExtents{static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]), static_cast<int>(sides[3])};
}

// A request about the window to the window manager, as an application makes it.
void askWindowManager(::Display* connection, Window window, const char* request, long first, long second)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(connection, request, False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = first;
    message.xclient.data.l[1] = second;
    XSendEvent(connection, DefaultRootWindow(connection), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
}

// The frame the window manager estimates for the window, which has not shown; none when it does
// not answer within a second.
std::optional<FrameExtents> estimatedFrameExtents(::Display* connection, Window window)
{
    askWindowManager(connection, window, "_NET_REQUEST_FRAME_EXTENTS", 0, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (;;) {
        if (const auto answered = frameExtentsOf(connection, window))
            return answered;
        // The answer comes as a change of the window's properties; other news stays for SDL.
        XEvent changed;
        if (XCheckTypedWindowEvent(connection, window, PropertyNotify, &changed))
            continue;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd descriptor{ConnectionNumber(connection), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(left.count()));
    }
}

} // namespace

std::unique_ptr<Display> Display::connect() { return std::unique_ptr<Display>(new Display); }

Display* Display::current()
{
    const NSApplication* application = NSApp();
    return application != nullptr ? application->display.get() : nullptr;
}

Display::Display() : scale(requestedScale())
{
    // Only the user closes the process; closing the last window leaves that to the application.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The windows' pixels go straight to the window system, as drawn: no graphics card's texture
    // in between, for which SDL would make each window again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Only a window system will do, never SDL's windows without a screen; and only those the
    // environment names, so that no other one complains on the way.
    const bool waylandNamed = std::getenv("WAYLAND_DISPLAY") != nullptr;
    const bool x11Named = std::getenv("DISPLAY") != nullptr;
    if (!waylandNamed && !x11Named)
        throw DisplayUnavailableError("no display to show windows on (DISPLAY is not set)");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, waylandNamed && x11Named ? "wayland,x11" : waylandNamed ? "wayland" : "x11");
    // A click that comes right as the pointer gives a window the focus (a pop-up menu under a
    // pointer that just moved onto it, where focus follows the pointer) is a click like any other:
    // SDL would drop it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayUnavailableError(std::string("no display to show windows on (") + SDL_GetError() + ")");
    SDL_Rect bounds{0, 0, 1280, 1024};
    SDL_GetDisplayBounds(0, &bounds);
    SDL_Rect usable = bounds;
    SDL_GetDisplayUsableBounds(0, &usable);
    const double height = bounds.h / scale;
    screen = std::make_shared<NSScreen>(
        CoreGraphics::CGRect{{0, 0}, {bounds.w / scale, height}},
        CoreGraphics::CGRect{{usable.x / scale, height - (usable.y + usable.h) / scale}, {usable.w / scale, usable.h / scale}},
        scale);
    x11 = std::string(SDL_GetCurrentVideoDriver()) == "x11";
    if (x11) {
        // A display made after another finds its own handler in place, unless SDL put Xlib's back.
        if (const auto previous = XSetErrorHandler(ignoreVanishedWindows); previous != ignoreVanishedWindows)
            otherErrorHandler = previous;
        if (const auto previous = XSetIOErrorHandler(noteServerGone); previous != noteServerGone)
            otherIOErrorHandler = previous;
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        SDL_SetEventFilter(noteDestroyedWindows, this);
    }
    wakeDescriptor = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    wakeEventType = SDL_RegisterEvents(1);
    NSPasteboard::setGeneral(std::make_shared<ClipboardPasteboard>());
    MenuDriver::setCurrent(std::make_shared<PopUpMenuDriver>());
    Foundation::RunLoop::main().setEventSource(this);
}

Display::~Display()
{
    Foundation::RunLoop::main().setEventSource(nullptr);
    SDL_SetEventFilter(nullptr, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    // A server that went away ends the process through Xlib: what SDL would say to it then waits
    // for answers that never come, so the windows go without a word.
    if (connectionLost()) {
        for (const auto& window : windows)
            window->abandon();
        for (const auto& window : spareWindows)
            window->abandon();
        windows.clear();
        spareWindows.clear();
    } else {
        windows.clear();
        spareWindows.clear();
        // Errors about windows destroyed from outside come back while this handler still takes
        // them: SDL puts Xlib's own back as it quits.
        if (xConnection != nullptr)
            XSync(static_cast<::Display*>(xConnection), False);
        for (const auto& [identity, cursor] : cursors)
            if (cursor != nullptr)
                SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (wakeDescriptor >= 0)
        close(wakeDescriptor);
}

void Display::closeVanishedWindows()
{
    // Forgetting a window takes in the display's news, which may tell of more windows gone.
    while (!vanishedWindows.empty()) {
        const std::vector<unsigned long> destroyed = std::exchange(vanishedWindows, {});
        const auto forgotten = [&destroyed](const std::unique_ptr<ScreenWindow>& window) {
            const std::optional<unsigned long> xWindow = window->xWindow();
            if (!xWindow || std::ranges::find(destroyed, *xWindow) == destroyed.end())
                return false;
            window->noteDestroyed();
            return true;
        };
        std::vector<std::shared_ptr<NSWindow>> vanished;
        for (const auto& window : windows)
            if (forgotten(window))
                vanished.push_back(windowOf(*window));
        std::erase_if(spareWindows, forgotten);
        // Closed as by its close button, except that nothing can keep it open; the screen windows
        // may go meanwhile, so only the NSWindows are held.
        for (const auto& window : vanished)
            window->close();
    }
}

void Display::noteWhetherKeyboardLeft()
{
    keyboardMayHaveLeft = false;
    // Asked once the display's news is all in: the keyboard that went from one of the application's
    // windows to another (a menu that opens) is still the application's.
    if (SDL_GetKeyboardFocus() == nullptr)
        NSApplication::shared()->setKeyWindow(nullptr);
}

bool Display::connectionLost() const
{
    if (serverGone)
        return true;
    if (displayDescriptor < 0)
        return false;
    pollfd descriptor{displayDescriptor, POLLIN, 0};
    if (poll(&descriptor, 1, 0) <= 0)
        return false;
    if ((descriptor.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
        return true;
    // Readable with nothing to read: the server closed the connection.
    char byte = 0;
    return recv(displayDescriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

ScreenWindow* Display::screenWindow(std::uint32_t windowID) const
{
    for (const auto& window : windows)
        if (window->windowID() == windowID)
            return window.get();
    return nullptr;
}

ScreenWindow* Display::screenWindow(const NSWindow& nsWindow) const
{
    for (const auto& window : windows)
        if (&window->window() == &nsWindow)
            return window.get();
    return nullptr;
}

void Display::show(NSWindow& window)
{
    if (const auto shown = std::ranges::find_if(windows, [&window](const auto& each) { return &each->window() == &window; });
        shown != windows.end()) {
        // Shown again before the news that its X window was destroyed from outside was taken in
        // (a later launch brings the window back at once), it shows in a new one.
        SDL_PumpEvents();
        const std::optional<unsigned long> xWindow = (*shown)->xWindow();
        if (!xWindow || std::erase(vanishedWindows, *xWindow) == 0) {
            (*shown)->followWindow();
            return;
        }
        (*shown)->noteDestroyed();
        windows.erase(shown);
    }
    const auto owner = window.transientParent();
    if (const auto spare = std::ranges::find_if(spareWindows, [&window](const auto& put) { return put->canShow(window); });
        !owner && spare != spareWindows.end()) {
        windows.push_back(std::move(*spare));
        spareWindows.erase(spare);
        windows.back()->showAgain(window);
        return;
    }
    windows.push_back(std::make_unique<ScreenWindow>(window, scale, screen->frame().size.height, owner ? screenWindow(*owner) : nullptr,
                                                     frameExtentsInUnits(window)));
    noteConnection(windows.back()->sdl());
}

void Display::noteConnection(SDL_Window* window)
{
    if (!x11 || displayDescriptor >= 0)
        return;
    if (const std::optional<X11Window> shown = x11Window(window)) {
        xConnection = shown->connection;
        displayDescriptor = ConnectionNumber(shown->connection);
    }
}

NSEdgeInsets Display::frameExtents(const NSWindow& window)
{
    const FrameExtents frame = frameExtentsInUnits(window);
    return {frame.top / scale, frame.left / scale, frame.bottom / scale, frame.right / scale};
}

FrameExtents Display::frameExtentsInUnits(const NSWindow& window)
{
    const std::uint32_t kind = windowKind(window);
    if (!x11 || window.transientParent() || (kind & (SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU)) != 0)
        return {};
    if (const auto known = frameExtentsByKind.find(kind); known != frameExtentsByKind.end())
        return known->second;
    // Asked with a window of the same kind and size that never shows.
    const CoreGraphics::CGSize size = window.contentRect(window.frame()).size;
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, std::max(1, static_cast<int>(std::lround(size.width * scale))),
                                         std::max(1, static_cast<int>(std::lround(size.height * scale))), kind | SDL_WINDOW_HIDDEN);
    noteConnection(probe);
    FrameExtents answered;
    if (const std::optional<X11Window> unshown = x11Window(probe); unshown && windowManagerEstimatesFrames(unshown->connection))
        answered = estimatedFrameExtents(unshown->connection, unshown->window).value_or(FrameExtents{});
    if (probe != nullptr)
        SDL_DestroyWindow(probe);
    frameExtentsByKind[kind] = answered;
    return answered;
}

void Display::hide(NSWindow& window)
{
    const bool menu = window.level() == NSWindowLevel::popUpMenu;
    const auto shown = std::ranges::find_if(windows, [&window](const auto& shown) { return &shown->window() == &window; });
    if (shown == windows.end())
        return;
    if (menu) {
        // A menu takes the keyboard while it shows. One that closes hands it back before it goes
        // (the server would give it to no window meanwhile, and keys typed then were lost): a
        // submenu to the menu it opened from (the last other one), the last menu to the key window.
        const auto opener = std::ranges::find_if(windows.rbegin(), windows.rend(), [&window](const auto& other) {
            return &other->window() != &window && other->window().level() == NSWindowLevel::popUpMenu;
        });
        const auto key = std::ranges::find_if(windows, [](const auto& other) { return other->window().isKeyWindow(); });
        if (opener != windows.rend())
            SDL_SetWindowInputFocus((*opener)->sdl());
        else if (key != windows.end())
            SDL_SetWindowInputFocus((*key)->sdl());
        // Menus open and close all the time, and each as it opens would cost a new window: the
        // window stays, put away for the next.
        (*shown)->putAway();
        spareWindows.push_back(std::move(*shown));
    }
    windows.erase(shown);
}

void Display::windowDidChange(NSWindow& window)
{
    if (ScreenWindow* shown = screenWindow(window))
        shown->followWindow();
}

bool Display::focus(NSWindow& window)
{
    ScreenWindow* shown = screenWindow(window);
    if (shown == nullptr)
        return false;
    if (const std::optional<X11Window> x = x11 ? x11Window(shown->sdl()) : std::nullopt) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(x->connection, x->window, &attributes) != 0 && attributes.map_state != IsViewable) {
            // As desktop programs ask (from an application, at no particular time): window
            // managers then show the window again, raise it and hand it the keyboard, or mark it
            // as wanting attention on a desktop not in view.
            askWindowManager(x->connection, x->window, "_NET_ACTIVE_WINDOW", 1, CurrentTime);
            XFlush(x->connection);
            return false;
        }
    }
    SDL_RaiseWindow(shown->sdl());
    SDL_SetWindowInputFocus(shown->sdl());
    return true;
}

void Display::bringToDesktopInView()
{
    auto* connection = static_cast<::Display*>(xConnection);
    if (connection == nullptr)
        return;
    const auto current = cardinal(connection, DefaultRootWindow(connection), "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    constexpr unsigned long allDesktops = 0xFFFFFFFF;
    // In the order they were shown: a window before the alerts and panels that belong to it.
    for (const auto& window : windows) {
        const std::optional<unsigned long> xWindow = window->xWindow();
        const auto on = xWindow ? cardinal(connection, *xWindow, "_NET_WM_DESKTOP", XA_CARDINAL) : std::nullopt;
        if (current && on && *on != *current && *on != allDesktops)
            askWindowManager(connection, *xWindow, "_NET_WM_DESKTOP", static_cast<long>(*current), 1);
    }
    XFlush(connection);
}

bool Display::hasKeyboardNow(const ScreenWindow& window) const
{
    const std::optional<unsigned long> xWindow = window.xWindow();
    if (xConnection == nullptr || !xWindow)
        return true;
    Window focused = None;
    int revertTo = 0;
    XGetInputFocus(static_cast<::Display*>(xConnection), &focused, &revertTo);
    return focused == *xWindow;
}

namespace {

SDL_Cursor* systemCursor(NSCursor::Shape shape)
{
    static constexpr SDL_SystemCursor systemCursors[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_CROSSHAIR};
    return SDL_CreateSystemCursor(systemCursors[static_cast<std::size_t>(shape)]);
}

// The image in pixels at the scale, its hot spot scaled with it; null when the image has no size.
SDL_Cursor* imageCursor(const NSImage& image, CoreGraphics::CGPoint hotSpot, double scale)
{
    if (image.size().width <= 0 || image.size().height <= 0)
        return nullptr;
    const auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(image.size(), scale);
    NSGraphicsContext::saveGraphicsState();
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(bitmap, false));
    image.draw({{0, 0}, image.size()});
    NSGraphicsContext::restoreGraphicsState();
    // Both are premultiplied 0xAARRGGBB in the machine's order, as X cursors take them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(bitmap->data()), bitmap->pixelsWide(),
                                                              bitmap->pixelsHigh(), 32, bitmap->bytesPerRow(), SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return nullptr;
    const int hotX = std::clamp(static_cast<int>(std::lround(hotSpot.x * scale)), 0, bitmap->pixelsWide() - 1);
    const int hotY = std::clamp(static_cast<int>(std::lround(hotSpot.y * scale)), 0, bitmap->pixelsHigh() - 1);
    SDL_Cursor* made = SDL_CreateColorCursor(surface, hotX, hotY);
    SDL_FreeSurface(surface);
    return made;
}

} // namespace

void Display::setCursor(const NSCursor& cursor)
{
    auto [entry, isNew] = cursors.try_emplace(cursor.identity(), nullptr);
    if (isNew) {
        if (cursor.shape())
            entry->second = systemCursor(*cursor.shape());
        else if (cursor.image())
            entry->second = imageCursor(*cursor.image(), cursor.hotSpot(), scale);
    }
    // A cursor the display could not make leaves the arrow.
    SDL_Cursor* shown = static_cast<SDL_Cursor*>(entry->second);
    if (shown == nullptr && cursor.identity() != NSCursor::arrowCursor()->identity()) {
        setCursor(*NSCursor::arrowCursor());
        return;
    }
    if (shown != nullptr)
        SDL_SetCursor(shown);
}

Foundation::RunLoopEventSource::Service Display::serve()
{
    Service service;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == wakeEventType)
            continue;
        handle(event);
        service.tookEvent = true;
        break;
    }
    if (!service.tookEvent && keyboardMayHaveLeft)
        noteWhetherKeyboardLeft();
    closeVanishedWindows();
    service.nextTurn = drawDueWindows();
    return service;
}

void Display::wait(std::optional<Dispatch::DispatchTime> deadline)
{
    int timeout = -1;
    if (deadline) {
        const std::uint64_t current = Dispatch::DispatchTime::now().uptimeNanoseconds;
        // Rounded up, so the loop never wakes just before the deadline and spins until it.
        timeout = deadline->uptimeNanoseconds <= current
                      ? 0
                      : static_cast<int>(std::min<std::uint64_t>((deadline->uptimeNanoseconds - current + 999'999) / 1'000'000,
                                                                 std::numeric_limits<int>::max()));
    }
    // What the display sent already is taken in first; only then is there nothing but waiting.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE)
        return;
    if (!x11 && !windows.empty()) {
        // Other window systems: SDL's own wait, which wake() ends through SDL.
        SDL_WaitEventTimeout(nullptr, timeout);
        return;
    }
    pollfd descriptors[2] = {{wakeDescriptor, POLLIN, 0}, {displayDescriptor, POLLIN, 0}};
    poll(descriptors, displayDescriptor >= 0 ? 2 : 1, timeout);
    std::uint64_t wakes = 0;
    while (read(wakeDescriptor, &wakes, sizeof wakes) > 0) {
    }
}

void Display::wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wakeDescriptor, &one, sizeof one);
    if (!x11) {
        SDL_Event event{};
        event.type = wakeEventType;
        SDL_PushEvent(&event);
    }
}

std::optional<Dispatch::DispatchTime> Display::drawDueWindows()
{
    std::optional<Dispatch::DispatchTime> next;
    const Dispatch::DispatchTime current = Dispatch::DispatchTime::now();
    for (std::size_t index = 0; index < windows.size(); ++index) {
        ScreenWindow& window = *windows[index];
        // What the window system hides waits until it shows again.
        if (!window.needsDisplay() || window.window().occlusionState() != NSWindowOcclusionStateVisible)
            continue;
        if (current >= window.nextFrame())
            window.display();
        else
            next = next ? std::min(*next, window.nextFrame()) : window.nextFrame();
    }
    return next;
}

Display::Pointer Display::pressedWindowPointer(ScreenWindow& window, int x, int y) const
{
    ScreenWindow* pressed = screenWindow(pressedWindow);
    if (heldButtons == 0 || pressed == nullptr || pressed == &window)
        return {&window, x, y};
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
    SDL_GetWindowPosition(window.sdl(), &fromX, &fromY);
    SDL_GetWindowPosition(pressed->sdl(), &toX, &toY);
    return {pressed, x + fromX - toX, y + fromY - toY};
}

void Display::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (ScreenWindow* window = screenWindow(event.window.windowID))
            handleWindowEvent(event, *window);
        return;
    case SDL_MOUSEMOTION:
        if (ScreenWindow* window = screenWindow(event.motion.windowID)) {
            const Uint32 held = event.motion.state;
            const NSEventType type = (held & SDL_BUTTON_LMASK) != 0   ? NSEventType::leftMouseDragged
                                     : (held & SDL_BUTTON_RMASK) != 0 ? NSEventType::rightMouseDragged
                                     : held != 0                      ? NSEventType::otherMouseDragged
                                                                      : NSEventType::mouseMoved;
            const int button = type == NSEventType::rightMouseDragged ? 1 : type == NSEventType::otherMouseDragged ? 2 : 0;
            heldButtons = held;
            const Pointer at = pressedWindowPointer(*window, event.motion.x, event.motion.y);
            post(NSEvent::mouseEvent(type, at.window->windowPoint(at.x, at.y), heldModifiers(), now(), 0, windowOf(*at.window), button));
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (ScreenWindow* window = screenWindow(event.button.windowID)) {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const int button = buttonNumber(event.button.button);
            if (down && heldButtons == 0)
                pressedWindow = window->windowID();
            const Pointer at = down ? Pointer{window, event.button.x, event.button.y}
                                    : pressedWindowPointer(*window, event.button.x, event.button.y);
            heldButtons = down ? heldButtons | SDL_BUTTON(event.button.button) : heldButtons & ~SDL_BUTTON(event.button.button);
            post(NSEvent::mouseEvent(buttonEventType(button, down), at.window->windowPoint(at.x, at.y), heldModifiers(), now(),
                                     event.button.clicks, windowOf(*at.window), button));
        }
        return;
    case SDL_MOUSEWHEEL:
        if (ScreenWindow* window = screenWindow(event.wheel.windowID)) {
            const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // SDL's wheel turns right for positive x; the platform scrolls left for positive x.
            post(NSEvent::scrollEvent(window->windowPoint(event.wheel.mouseX, event.wheel.mouseY), heldModifiers(), now(),
                                      -event.wheel.preciseX * direction, event.wheel.preciseY * direction, false,
                                      windowOf(*window)));
        }
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        ScreenWindow* window = screenWindow(event.key.windowID);
        const bool down = event.type == SDL_KEYDOWN;
        std::string characters = keyCharacters(event.key.keysym.sym);
        // The text a key types comes as an event of its own right after the key's: it belongs to
        // the key-down, composed characters whole.
        SDL_Event next;
        if (down && SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_TEXTINPUT) {
            SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
            characters = next.text.text;
        }
        if (characters.empty())
            return;
        post(NSEvent::keyEvent(down ? NSEventType::keyDown : NSEventType::keyUp, modifierFlags(static_cast<SDL_Keymod>(event.key.keysym.mod)),
                               now(), characters, event.key.repeat != 0, virtualKeyCode(event.key.keysym.scancode),
                               window ? windowOf(*window) : nullptr));
        return;
    }
    case SDL_TEXTINPUT: {
        // Text from an input method, without a key of its own.
        ScreenWindow* window = screenWindow(event.text.windowID);
        post(NSEvent::keyEvent(NSEventType::keyDown, heldModifiers(), now(), event.text.text, false, 0xFFFF,
                               window ? windowOf(*window) : nullptr));
        return;
    }
    case SDL_QUIT:
        NSApplication::shared()->stop();
        return;
    default:
        return;
    }
}

void Display::handleWindowEvent(const SDL_Event& event, ScreenWindow& window)
{
    const std::shared_ptr<NSWindow> nsWindow = windowOf(window);
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        // The screen window may go meanwhile; only the NSWindow is touched.
        nsWindow->closeRequested();
        return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        window.resized(event.window.data1, event.window.data2);
        return;
    case SDL_WINDOWEVENT_MOVED:
        window.moved(event.window.data1, event.window.data2);
        return;
    case SDL_WINDOWEVENT_EXPOSED:
        window.present();
        return;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        // Taken as it is now: the news may be older than what SDL has heard since.
        nsWindow->setHiddenOnScreen((SDL_GetWindowFlags(window.sdl()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0);
        return;
    case SDL_WINDOWEVENT_LEAVE:
        post(NSEvent::enterExitEvent(NSEventType::mouseExited, {}, heldModifiers(), now(), nsWindow, nullptr));
        return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        keyboardMayHaveLeft = true;
        return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // SDL tells of the keyboard a moment after it came, and the keyboard may have gone on
        // meanwhile (the window minimised with its alert, another window focused): a window that
        // acted on old news would take the keyboard back, and show again what was minimised.
        if (!hasKeyboardNow(window))
            return;
        // While an alert waits for its answer, the keyboard is the alert's alone.
        if (const auto modal = NSApplication::shared()->modalWindow(); modal && modal != nsWindow) {
            focus(*modal);
            return;
        }
        if (nsWindow->canBecomeKeyWindow())
            nsWindow->makeKey();
        return;
    default:
        return;
    }
}

} // namespace AppKit::detail

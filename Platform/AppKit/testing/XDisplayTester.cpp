/*
 * Connects to the X display named by DISPLAY and answers tests' questions about its windows:
 * titles, places, stacking order, focus, properties and pixels. windows() is the base of most
 * queries. It walks the root's children from back to front and, through testWindowAt, finds each
 * top level's client window and keeps it only when its process descends from this one. The wait
 * methods poll such queries until they hold or the time runs out. The free functions run xdotool
 * for input and compare captured pixels with an expected bitmap.
 */
#include "AppKit/testing/XDisplayTester.h"

#include "AppKit/testing/DisplayRequirement.h"
#include "testing/PollUntil.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>

// The environment handed to xdotool, so that it reaches the same DISPLAY as the tests.
extern char** environ;

namespace AppKit {

namespace {

// Windows come and go under the tests; asking after one that went is no failure.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Splits PATH at each ':' and checks the program in each folder for permission to run it. The
// bound `start <= size` also checks the field after a trailing ':'. An unset PATH is read as
// empty, which leaves one candidate at the root.
bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// The process that started the process; 0 when it has ended or none did.
pid_t parentOf(pid_t process)
{
    // A process that has ended has no stat file, so the line stays empty and the search below
    // gives 0.
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    const std::string line{std::istreambuf_iterator<char>(stat), {}};
    // After the program's name (which may hold spaces and parentheses): the state, then the parent.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return 0;
    // Only the fields after the name's closing parenthesis are read. If the parent's field does
    // not read as a number, the stream sets `parent` to 0.
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string state;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

// Whether the process is this one or one it started, directly or through others.
bool startedHere(pid_t process)
{
    // Walks up at most 64 ancestors and stops at process 1 or 0, so processes that init adopted or
    // that have ended never count.
    for (int depth = 0; depth < 64 && process > 1; ++depth) {
        if (process == getpid())
            return true;
        process = parentOf(process);
    }
    return false;
}

} // namespace

XDisplayTester::XDisplayTester()
{
    // A missing display, or a display without xdotool, fails the test where one is required;
    // otherwise the reason stays for the test to skip on.
    connect();
    if (!unavailable.empty())
        noteMissingDisplay(unavailable);
}

void XDisplayTester::connect()
{
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        unavailable = "no X display (DISPLAY is not set): run the tests under xvfb-run, as scripts/test.sh does";
        return;
    }
    display = XOpenDisplay(name);
    if (display == nullptr) {
        unavailable = std::string("cannot reach the X display ") + name + ": run the tests under xvfb-run, as scripts/test.sh does";
        return;
    }
    // The handler is process-wide, so errors on any connection stop ending the process from here
    // on.
    XSetErrorHandler(ignoreErrors);
    // The display is open but still counts as unavailable, since the input tests need xdotool.
    if (!onPath("xdotool"))
        unavailable = "xdotool is not installed: scripts/setup.sh installs it";
}

XDisplayTester::~XDisplayTester()
{
    if (display != nullptr)
        XCloseDisplay(display);
}

std::vector<unsigned long> XDisplayTester::cardinalsProperty(unsigned long window, const char* name, unsigned long type) const
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // The length is counted in 32-bit units, so at most 64 values are read, and the property is
    // never deleted. Data of another type or format yields no values.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, type, &actualType, &format, &count,
                           &remaining, &data)
            == Success
        && actualType == type && format == 32) {
        // On a 64-bit system each 32-bit value takes a whole long, so `count` longs follow one
        // another.
        const auto* longs = reinterpret_cast<const unsigned long*>(data); // Xlib hands 32-bit values over in longs
        values.assign(longs, longs + count);
    }
    if (data != nullptr)
        XFree(data);
    return values;
}

std::optional<unsigned long> XDisplayTester::cardinalProperty(unsigned long window, const char* name, unsigned long type) const
{
    const std::vector<unsigned long> values = cardinalsProperty(window, name, type);
    // None unless the property holds exactly one value.
    return values.size() == 1 ? std::optional(values.front()) : std::nullopt;
}

bool XDisplayTester::windowManagerRuns() const
{
    // The check window names itself too, so that one a window manager left behind does not count.
    const auto check = cardinalProperty(DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // The window the root names must name itself in turn.
    return check && cardinalProperty(*check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check;
}

std::optional<unsigned long> XDisplayTester::testWindowAt(unsigned long topLevel) const
{
    // A window manager puts WM_STATE on the client windows it manages, so the mark tells the
    // program's window apart from the frames around it.
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const auto marked = [&](Window window) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        // A length of 0 fetches only the property's type, which tells whether the property exists.
        XGetWindowProperty(display, window, wmState, 0, 0, False, AnyPropertyType, &type, &format, &count, &remaining, &data);
        if (data != nullptr)
            XFree(data);
        return type != None;
    };
    // The frame's descendants, the nearest first.
    Window client = topLevel;
    // Breadth-first from the top level. Without a window manager no window is marked, so `client`
    // stays the top level itself.
    std::deque<Window> unvisited{topLevel};
    while (!unvisited.empty()) {
        const Window window = unvisited.front();
        unvisited.pop_front();
        if (marked(window)) {
            client = window;
            break;
        }
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        // A window that went away meanwhile fails the query and adds no children.
        if (XQueryTree(display, window, &root, &parent, &children, &count) != 0 && children != nullptr) {
            unvisited.insert(unvisited.end(), children, children + count);
            XFree(children);
        }
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, client, &attributes) == 0 || attributes.map_state != IsViewable)
        return std::nullopt;
    // Windows without a _NET_WM_PID, or of processes not started here, belong to others and are
    // left out.
    const auto process = cardinalProperty(client, "_NET_WM_PID", XA_CARDINAL);
    if (!process || !startedHere(static_cast<pid_t>(*process)))
        return std::nullopt;
    return client;
}

std::vector<unsigned long> XDisplayTester::windows() const
{
    std::vector<unsigned long> found;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // The server lists the top-level windows from the back to the front.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return found;
    // Unmapped top levels are skipped, and the back-to-front order is kept, so the last window
    // found is the frontmost.
    for (unsigned int index = 0; index < count; ++index) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[index], &attributes) == 0 || attributes.map_state != IsViewable)
            continue;
        if (const auto window = testWindowAt(children[index]))
            found.push_back(*window);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

std::optional<unsigned long> XDisplayTester::waitForWindow(const std::string& title, double seconds) const
{
    std::optional<unsigned long> found;
    const bool shows = Testing::pollUntil([&] {
        for (const unsigned long window : windows()) {
            char* name = nullptr;
            // Compares WM_NAME with the title exactly. The first match in back-to-front order
            // wins.
            const bool matches = XFetchName(display, window, &name) != 0 && name != nullptr && title == name;
            if (name != nullptr)
                XFree(name);
            if (matches) {
                found = window;
                return true;
            }
        }
        return false;
    }, seconds);
    // A window found on an earlier turn is not returned unless the wait succeeded.
    return shows ? found : std::nullopt;
}

bool XDisplayTester::waitForWindows(std::size_t count, double seconds) const
{
    // Holds only for exactly `count` windows, neither more nor fewer.
    return Testing::pollUntil([&] { return windows().size() == count; }, seconds);
}

bool XDisplayTester::waitForWindowsWithKeyboard(std::size_t count, double seconds) const
{
    return Testing::pollUntil([&] {
        const std::vector<unsigned long> shown = windows();
        // The focus must be on one of the client windows itself, as hasInputFocus compares
        // exactly.
        return shown.size() == count && std::ranges::any_of(shown, [&](unsigned long window) { return hasInputFocus(window); });
    }, seconds);
}

bool XDisplayTester::escapeUntilWindows(std::size_t count, double patience) const
{
    // At most five presses. With 3 windows and a `count` of 1, a press that closes one leaves 2
    // and the loop presses again, and the next close leaves 1 and returns true.
    for (int press = 0; press < 5; ++press) {
        const std::size_t shown = windows().size();
        if (shown <= count)
            return true;
        // A press that closes nothing in its time is followed by the next.
        const bool closedOne = xdotool({"key", "Escape"}) && Testing::pollUntil([&] { return windows().size() < shown; }, patience);
        if (closedOne && shown - 1 <= count)
            return true;
    }
    // After the fifth press, only the count decides.
    return windows().size() <= count;
}

XDisplayTester::Geometry XDisplayTester::workArea() const
{
    // _NET_WORKAREA lists x, y, width and height for each desktop, and the first four values are
    // the first desktop's. Without the property, the whole screen counts.
    const std::vector<unsigned long> area = cardinalsProperty(DefaultRootWindow(display), "_NET_WORKAREA", XA_CARDINAL);
    if (area.size() >= 4)
        return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]), static_cast<int>(area[3])};
    const int screen = DefaultScreen(display);
    return {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

std::vector<unsigned long> XDisplayTester::frameExtents(unsigned long window) const
{
    // Left, right, top and bottom, in that order, when a window manager has set them.
    return cardinalsProperty(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
}

XDisplayTester::Geometry XDisplayTester::centredPlace(unsigned long window) const
{
    const Geometry shown = geometry(window);
    std::vector<unsigned long> frame = frameExtents(window);
    // A window without extents, or with a malformed property, counts as having no frame.
    if (frame.size() != 4)
        frame = {0, 0, 0, 0};
    const Geometry area = workArea();
    const long width = shown.width + static_cast<long>(frame[0] + frame[1]);
    const long height = shown.height + static_cast<long>(frame[2] + frame[3]);
    // The room above is a third of the room left: a half, less a sixth.
    return {static_cast<int>(std::lround(area.x + (area.width - width) / 2.0 + static_cast<double>(frame[0]))),
            static_cast<int>(std::lround(area.y + (area.height - height) / 3.0 + static_cast<double>(frame[2]))), shown.width,
            shown.height};
}

std::string XDisplayTester::title(unsigned long window) const
{
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string shown;
    // The visible name that a window manager sets, read as UTF-8 up to 1024 32-bit units.
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_VISIBLE_NAME", False), 0, 1024, False, utf8, &type, &format,
                           &count, &remaining, &data)
            == Success
        && type == utf8 && format == 8)
        shown.assign(reinterpret_cast<const char*>(data), count);
    if (data != nullptr)
        XFree(data);
    // While a window manager runs, an empty visible name stays empty. Only without one does
    // WM_NAME stand in.
    if (!shown.empty() || windowManagerRuns())
        return shown;
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        shown = name;
        XFree(name);
    }
    return shown;
}

std::optional<unsigned long> XDisplayTester::desktop(unsigned long window) const
{
    // The desktop a window manager put the window on; none without one.
    return cardinalProperty(window, "_NET_WM_DESKTOP", XA_CARDINAL);
}

std::optional<unsigned long> XDisplayTester::currentDesktop() const
{
    return cardinalProperty(DefaultRootWindow(display), "_NET_CURRENT_DESKTOP", XA_CARDINAL);
}

XDisplayTester::Geometry XDisplayTester::geometry(unsigned long window) const
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translating the window's origin to the root gives its place on the screen even inside a
    // frame, which the attributes' own x and y would give relative to the parent.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

bool XDisplayTester::takeKeyboard(double seconds)
{
    // A 40 by 40 window of this connection's own, which another program's window stands for.
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 40, 40, 0, 0, 0);
    XStoreName(display, window, "another program");
    XMapWindow(display, window);
    // Syncing sends the map request before the wait begins.
    XSync(display, False);
    // A window manager maps it inside a frame of its own, in its own time.
    const auto shown = [&] {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
    };
    if (!Testing::pollUntil(shown, seconds))
        return false;
    // With RevertToPointerRoot, focus goes back to the pointer's root window if this window goes
    // away.
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    return true;
}

bool XDisplayTester::hasInputFocus(unsigned long window) const
{
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    // Focus on a frame or a child window of `window` does not count.
    return focus == window;
}

bool XDisplayTester::isAbove(unsigned long window, unsigned long other) const
{
    const std::vector<unsigned long> shown = windows();
    const auto position = std::ranges::find(shown, window);
    const auto otherPosition = std::ranges::find(shown, other);
    // False when either window is not among the test windows shown. A later place in the
    // back-to-front list means higher in the stacking order.
    return position != shown.end() && otherPosition != shown.end() && position > otherPosition;
}

std::optional<unsigned long> XDisplayTester::transientFor(unsigned long window) const
{
    Window owner = 0;
    // A missing hint and an owner of 0 both give none.
    if (XGetTransientForHint(display, window, &owner) == 0 || owner == 0)
        return std::nullopt;
    return owner;
}

std::vector<std::string> XDisplayTester::atomNames(unsigned long window, const char* property) const
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<std::string> names;
    // Reads up to 64 atoms of an atom-list property and turns each into its name. Atoms whose
    // names cannot be had are left out.
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 64, False, XA_ATOM, &type, &format, &count,
                           &remaining, &data)
            == Success
        && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data); // Xlib hands 32-bit values over in longs
        for (unsigned long index = 0; index < count; ++index) {
            char* name = XGetAtomName(display, atoms[index]);
            if (name != nullptr) {
                names.emplace_back(name);
                XFree(name);
            }
        }
    }
    if (data != nullptr)
        XFree(data);
    return names;
}

std::vector<std::uint32_t> XDisplayTester::pixels(unsigned long window) const
{
    const Geometry size = geometry(window);
    std::vector<std::uint32_t> result;
    // A window that is gone, or has no area, gives no pixels.
    if (size.width <= 0 || size.height <= 0)
        return result;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height),
                              AllPlanes, ZPixmap);
    if (image == nullptr)
        return result;
    result.reserve(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    // Row by row from the top, keeping the low 24 bits, which hold red, green and blue from the
    // high byte down for a 24-bit visual, the way differingShare reads them.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            result.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
    XDestroyImage(image);
    return result;
}

void XDisplayTester::close(unsigned long window) const
{
    XEvent event{};
    // WM_DELETE_WINDOW goes straight to the window, as a window manager sends it when the close
    // button is pressed. With no event mask, it reaches the client that made the window.
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

void XDisplayTester::askWindowManagerToClose(unsigned long window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    // From a pager or a taskbar.
    event.xclient.data.l[1] = 2;
    // Sent to the root with the substructure masks, so the window manager that selects them on the
    // root receives the request and closes the window in its own way.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

std::optional<XDisplayTester::Cursor> XDisplayTester::cursor() const
{
    int eventBase = 0;
    int errorBase = 0;
    // Without the XFixes extension there is no cursor image to read.
    if (!XFixesQueryExtension(display, &eventBase, &errorBase))
        return std::nullopt;
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr)
        return std::nullopt;
    Cursor shown{image->width, image->height, image->xhot, image->yhot, {}};
    // Xlib hands the 32-bit pixels over in longs.
    shown.pixels.assign(image->pixels, image->pixels + static_cast<std::size_t>(image->width) * image->height);
    XFree(image);
    return shown;
}

bool xdotool(const std::vector<std::string>& arguments)
{
    // Spawning needs argv as char pointers. The strings stay alive in `arguments` until xdotool
    // has finished.
    std::vector<char*> argv{const_cast<char*>("xdotool")};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // The spawn looks for xdotool on PATH. When it cannot start, the call counts as failed without
    // waiting.
    if (posix_spawnp(&child, "xdotool", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    waitpid(child, &status, 0);
    // Succeeds only on a normal exit with status 0, so a crash or a signal counts as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double differingShare(const std::vector<std::uint32_t>& shown, int width, int height,
                      const CoreGraphics::CGBitmapContext& expected, int tolerance)
{
    // A size mismatch counts as every pixel differing.
    if (expected.pixelsWide() != width || expected.pixelsHigh() != height
        || shown.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return 1;
    std::size_t differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t seen = shown[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            const CoreGraphics::CGBitmapContext::Pixel wanted = expected.pixel(x, y);
            const int channels[][2] = {{static_cast<int>(seen >> 16 & 0xFF), wanted.red},
                                       {static_cast<int>(seen >> 8 & 0xFF), wanted.green},
                                       {static_cast<int>(seen & 0xFF), wanted.blue}};
            // A pixel differs when any colour channel is off by more than `tolerance`, and alpha
            // is ignored. With a tolerance of 2, seen 0x102030 against wanted (16, 32, 52)
            // differs, since blue is off by 4.
            for (const auto& [a, b] : channels)
                if (std::abs(a - b) > tolerance) {
                    ++differing;
                    break;
                }
        }
    }
    // The share of differing pixels, from 0 to 1.
    return static_cast<double>(differing) / static_cast<double>(shown.size());
}

} // namespace AppKit

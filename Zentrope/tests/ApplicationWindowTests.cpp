#include "AppKit/NSAlert.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/XDisplayTester.h"
#include "Foundation/testing/LocalHTTPServer.h"
#include "testing/PollUntil.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using AppKit::XDisplayTester;
using AppKit::xdotool;
using Testing::pollUntil;

// A release newer than any build of the application.
const std::string newerFeed =
    R"(<rss xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle"><channel><item><title>Zentrope 9.9</title>)"
    R"(<sparkle:shortVersionString>9.9</sparkle:shortVersionString><sparkle:version>99</sparkle:version>)"
    R"(<link>http://127.0.0.1:9/download/</link></item></channel></rss>)";

// The application as its user runs it: its own program in the built bundle, on the test's X
// server, with folders of its own for the desktop's data and configuration and the runtime
// socket, and its update feed served on 127.0.0.1.
class ApplicationWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!display.isAvailable())
            GTEST_SKIP() << display.unavailableReason();
        for (const char* folder : {"data", "config", "runtime"})
            fs::create_directories(home / folder);
        fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        // The test's own environment (its display and X authority among it), with these in place.
        const std::map<std::string, std::string> replaced{
            {"HOME", home.path().string()},
            {"XDG_DATA_HOME", (home / "data").string()},
            {"XDG_CONFIG_HOME", (home / "config").string()},
            {"XDG_RUNTIME_DIR", (home / "runtime").string()},
            {"ZENTROPE_UPDATE_FEED", feed.url("/zentrope/zentrope.xml")}};
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string entry = *variable;
            if (!replaced.contains(entry.substr(0, entry.find('='))))
                environment.push_back(entry);
        }
        for (const auto& [name, value] : replaced)
            environment.push_back(name + "=" + value);
    }

    // Each launch is a process group of its own: what it started in turn (the application that
    // xdg-open runs) ends with it.
    void TearDown() override
    {
        for (const pid_t group : launched) {
            if (group <= 0)
                continue;
            kill(-group, SIGTERM);
            const bool ended = pollUntil([group] {
                waitpid(group, nullptr, WNOHANG);
                return kill(-group, 0) != 0;
            }, 20);
            if (!ended) {
                kill(-group, SIGKILL);
                waitpid(group, nullptr, 0);
            }
        }
    }


    // Starts the program with the arguments, as a command line would.
    pid_t launch(std::vector<std::string> arguments, const std::string& program = ZENTROPE_APP_PROGRAM)
    {
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        pid_t child = 0;
        EXPECT_EQ(posix_spawn(&child, program.c_str(), nullptr, &attributes, argv.data(), envp.data()), 0);
        posix_spawnattr_destroy(&attributes);
        launched.push_back(child);
        return child;
    }

    // The program's exit status once it ends within the time; none while it runs on.
    static std::optional<int> exitStatus(pid_t child, double seconds)
    {
        std::optional<int> exit;
        const bool ended = pollUntil([&] {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child)
                exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exit.has_value();
        }, seconds);
        return ended ? exit : std::nullopt;
    }

    // The window's pixels once its text is drawn and stands still; none if that takes too long.
    // The title block is 300 points high, at the scale.
    std::optional<std::vector<std::uint32_t>> drawnWelcomeWindow(unsigned long window, int scale = 1) const
    {
        const int width = display.geometry(window).width;
        // The rows below the title block: they hold text, and nothing there moves.
        const auto lowerPart = [&] {
            const std::vector<std::uint32_t> shown = display.pixels(window);
            return std::vector<std::uint32_t>(shown.begin() + std::min<std::size_t>(shown.size(), 300 * scale * width), shown.end());
        };
        std::vector<std::uint32_t> last;
        const bool drawn = pollUntil([&] {
            std::vector<std::uint32_t> lower = lowerPart();
            const bool steady = !lower.empty() && lower == last
                                && std::ranges::count(lower, lower.front()) < static_cast<long>(lower.size());
            last = std::move(lower);
            return steady;
        }, 20);
        return drawn ? std::optional(display.pixels(window)) : std::nullopt;
    }

    // Whether the window shows a dark surface with light text on it: most pixels dark, some light.
    bool drawnDark(unsigned long window) const
    {
        return pollUntil([&] {
            const std::vector<std::uint32_t> shown = display.pixels(window);
            const auto brightest = [](std::uint32_t pixel) {
                return std::max({(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff});
            };
            const auto dark = std::ranges::count_if(shown, [&](std::uint32_t pixel) { return brightest(pixel) < 0x60; });
            const auto light = std::ranges::count_if(shown, [&](std::uint32_t pixel) { return brightest(pixel) > 0xc0; });
            return !shown.empty() && dark > static_cast<long>(shown.size()) * 8 / 10 && light > 0;
        }, 20);
    }

    // The processor time the program has used, in clock ticks.
    static long processorTicks(pid_t program)
    {
        std::ifstream stat("/proc/" + std::to_string(program) + "/stat");
        const std::string line{std::istreambuf_iterator<char>(stat), {}};
        // The fields after the program's name (which may hold spaces): utime and stime are the 12th and 13th.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        long userTicks = 0;
        long systemTicks = 0;
        for (int index = 1; index <= 11 && fields >> field; ++index) {
        }
        fields >> userTicks >> systemTicks;
        return userTicks + systemTicks;
    }

    unsigned long mainWindow()
    {
        const auto window = display.waitForWindow("Zentrope", 20);
        EXPECT_TRUE(window) << "the welcome window did not show";
        return window.value_or(0);
    }

    // Whether the program comes to use under 1% of a core for ten seconds in a row (ticks are
    // hundredths of a second), within a minute: what it was still finishing may take a while on a
    // slow build, but an application with nothing on screen settles.
    static bool idles(pid_t program)
    {
        auto since = std::chrono::steady_clock::now();
        long ticksThen = processorTicks(program);
        return pollUntil([&] {
            if (processorTicks(program) - ticksThen >= 10) {
                since = std::chrono::steady_clock::now();
                ticksThen = processorTicks(program);
            }
            return std::chrono::steady_clock::now() - since >= std::chrono::seconds(10);
        }, 60);
    }

    // Whether the window manager shows the window minimised.
    bool minimised(unsigned long window) const
    {
        const std::vector<std::string> state = display.atomNames(window, "_NET_WM_STATE");
        return std::ranges::find(state, "_NET_WM_STATE_HIDDEN") != state.end();
    }

    // Whether the welcome window's picture changes within 20 seconds: its title block moves.
    bool titleMoves(unsigned long window) const
    {
        const std::vector<std::uint32_t> before = display.pixels(window);
        return pollUntil([&] {
            const std::vector<std::uint32_t> shown = display.pixels(window);
            return !shown.empty() && shown != before;
        }, 20);
    }

    // Puts the window in front of its dialog, as a click on it would, once the dialog has the
    // keyboard. A window manager keeps a dialog in front of its own window whatever raises the
    // window.
    bool raiseOver(unsigned long window, unsigned long dialog) const
    {
        return pollUntil([&] { return display.hasInputFocus(dialog); }, 20) && xdotool({"windowraise", std::to_string(window)})
               && (display.windowManagerRuns() || pollUntil([&] { return display.isAbove(window, dialog); }, 20));
    }

    // The alert or panel is a dialog to the window manager (which then offers to maximise it
    // not), no wider than the window it belongs to and over its middle.
    void expectDialogOver(unsigned long dialog, unsigned long window) const
    {
        EXPECT_EQ(display.atomNames(dialog, "_NET_WM_WINDOW_TYPE"), std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"});
        if (display.windowManagerRuns()) {
            const std::vector<std::string> actions = display.atomNames(dialog, "_NET_WM_ALLOWED_ACTIONS");
            EXPECT_FALSE(std::ranges::any_of(actions, [](const std::string& action) { return action.starts_with("_NET_WM_ACTION_MAXIMIZE"); }));
        }
        XDisplayTester::Geometry shown;
        XDisplayTester::Geometry owner;
        const bool centred = pollUntil([&] {
            shown = display.geometry(dialog);
            owner = display.geometry(window);
            return std::abs(2 * shown.x + shown.width - 2 * owner.x - owner.width) <= 2
                   && std::abs(2 * shown.y + shown.height - 2 * owner.y - owner.height) <= 2;
        }, 20);
        EXPECT_TRUE(centred) << shown.width << "x" << shown.height << " at " << shown.x << "," << shown.y << " over "
                             << owner.width << "x" << owner.height << " at " << owner.x << "," << owner.y;
        EXPECT_LE(shown.width, owner.width);
    }

    XDisplayTester display;
    Foundation::LocalHTTPServer feed{newerFeed};
    const Testing::TemporaryFolder home;
    std::vector<std::string> environment;
    std::vector<pid_t> launched;
};

} // namespace

// At 1x and at 2x (a scale the display does not say it has), each launch quitting before the next.
TEST_F(ApplicationWindowTest, showsTheWelcomeWindowWhoseTitleBlockAloneMovesAtEitherScale)
{
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(std::to_string(scale) + "x");
        if (scale == 2)
            environment.push_back("ZENTROPE_SCALE=2");
        const pid_t application = launch({});
        const unsigned long window = mainWindow();
        ASSERT_NE(window, 0u);
        const auto geometry = display.geometry(window);
        ASSERT_EQ(geometry.width, 400 * scale);
        ASSERT_EQ(geometry.height, 572 * scale);
        const auto first = drawnWelcomeWindow(window, scale);
        ASSERT_TRUE(first) << "the welcome window's text was never drawn";

        // The title block moves on while the rest stands still.
        const auto changes = [&](const std::vector<std::uint32_t>& shown) {
            std::pair<int, int> changed{0, 0};
            for (std::size_t index = 0; index < std::min(shown.size(), first->size()); ++index)
                if (shown[index] != (*first)[index])
                    ++(static_cast<int>(index) / geometry.width < 300 * scale ? changed.first : changed.second);
            return changed;
        };
        std::vector<std::uint32_t> second;
        EXPECT_TRUE(pollUntil([&] {
            second = display.pixels(window);
            return changes(second).first > 1000 * scale * scale;
        }, 20)) << "the title block stood still";
        ASSERT_EQ(second.size(), first->size());
        EXPECT_EQ(changes(second).second, 0);

        // The kit's title face is the one the application set the title in.
        std::ifstream maps("/proc/" + std::to_string(application) + "/maps");
        const std::string mapped{std::istreambuf_iterator<char>(maps), {}};
        EXPECT_NE(mapped.find("Festoon_FestoonCore.bundle/Fonts/LeagueSpartan-Bold.otf"), std::string::npos);

        ASSERT_TRUE(pollUntil([&] { return display.hasInputFocus(window); }, 20));
        ASSERT_TRUE(xdotool({"key", "ctrl+q"}));
        ASSERT_EQ(exitStatus(application, 20), 0);
    }
}

TEST_F(ApplicationWindowTest, whileAnotherProgramHasTheKeyboardTheTitleStandsStillAndTheApplicationIdles)
{
    const pid_t application = launch({});
    const unsigned long window = mainWindow();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(drawnWelcomeWindow(window));
    ASSERT_TRUE(display.takeKeyboard(20));

    // A whole second with the picture unchanged, during which the application used under a tenth
    // of a second of processor time (ticks are hundredths): what it was still finishing may take a
    // while on a slow build, but it settles.
    std::vector<std::uint32_t> still = display.pixels(window);
    auto stillSince = std::chrono::steady_clock::now();
    long ticksThen = processorTicks(application);
    const bool idles = pollUntil([&] {
        std::vector<std::uint32_t> shown = display.pixels(window);
        if (shown != still || processorTicks(application) - ticksThen >= 10) {
            still = std::move(shown);
            stillSince = std::chrono::steady_clock::now();
            ticksThen = processorTicks(application);
        }
        return std::chrono::steady_clock::now() - stillSince >= std::chrono::seconds(1);
    }, 60);
    ASSERT_TRUE(idles) << "the title moved on, or the application kept the processor busy, while another program had the keyboard";

    // The keyboard back, the title moves again.
    ASSERT_TRUE(xdotool({"windowfocus", std::to_string(window)}));
    EXPECT_TRUE(pollUntil([&] { return display.pixels(window) != still; }, 20)) << "the title stayed still";
}

TEST_F(ApplicationWindowTest, itsMenuChecksForUpdatesAndShowsTheNewerVersion)
{
    launch({});
    const unsigned long window = mainWindow();
    ASSERT_NE(window, 0u);
    // The application menu once the window has the keyboard, then its third entry once the menu shows.
    ASSERT_TRUE(pollUntil([&] { return display.hasInputFocus(window); }, 20));
    ASSERT_TRUE(xdotool({"key", "F10"}));
    ASSERT_TRUE(display.waitForWindows(2, 20)) << "the menu did not open";
    // The menu, in front, follows the application's dark look.
    EXPECT_TRUE(drawnDark(display.windows().back())) << "the menu is not drawn dark";
    ASSERT_TRUE(xdotool({"key", "Down", "Down", "Return"}));

    const auto alert = display.waitForWindow("Zentrope 9.9 is available", 20);
    ASSERT_TRUE(alert);
    EXPECT_TRUE(drawnDark(*alert)) << "the alert is not drawn dark";
    expectDialogOver(*alert, window);
    EXPECT_EQ(feed.requestCount(), 1);
    // Escape answers "Not Now": the application opens nothing and goes on, and the keyboard is
    // the welcome window's again: F10 opens its menu.
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(display.waitForWindows(1, 20)) << "the alert did not close";
    ASSERT_TRUE(xdotool({"key", "F10"}));
    ASSERT_TRUE(display.waitForWindows(2, 20)) << "the menu did not open";
    ASSERT_TRUE(xdotool({"key", "Down", "Return"}));
    EXPECT_TRUE(display.waitForWindow("About Zentrope", 20));
}

TEST_F(ApplicationWindowTest, theKeyboardReachesTheAboutPanelEscapeClosesItAndControlQQuits)
{
    const pid_t application = launch({});
    const unsigned long window = mainWindow();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(pollUntil([&] { return display.hasInputFocus(window); }, 20));
    ASSERT_TRUE(xdotool({"key", "F10"}));
    ASSERT_TRUE(display.waitForWindows(2, 20)) << "the menu did not open";
    ASSERT_TRUE(xdotool({"key", "Down", "Return"}));
    const auto about = display.waitForWindow("About Zentrope", 20);
    ASSERT_TRUE(about);
    EXPECT_EQ(display.transientFor(*about), window);
    expectDialogOver(*about, window);
    // Escape closes the panel and gives the keyboard back to the welcome window, whose F10 works.
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(display.waitForWindows(1, 20)) << "the About panel did not close";
    ASSERT_TRUE(xdotool({"key", "F10"}));
    ASSERT_TRUE(display.waitForWindows(2, 20)) << "the menu did not open";
    ASSERT_TRUE(xdotool({"key", "Down", "Return"}));
    EXPECT_TRUE(display.waitForWindow("About Zentrope", 20));

    ASSERT_TRUE(xdotool({"key", "ctrl+q"}));
    EXPECT_EQ(exitStatus(application, 20), 0);
    EXPECT_EQ(feed.requestCount(), 0);
    // Nothing of the application stays in the runtime folder: neither its socket nor its lock.
    EXPECT_TRUE(fs::is_empty(home / "runtime"));
}

// The fault of a window destroyed from outside: as it forgot the window, the application waited
// for ever for news that the server never sends, while its socket still answered later launches.
TEST_F(ApplicationWindowTest, aWelcomeWindowDestroyedFromOutsideClosesAndALaterLaunchShowsItAgain)
{
    const pid_t application = launch({});
    unsigned long window = mainWindow();
    ASSERT_NE(window, 0u);
    // Closed as by its close button, and shown again by a second launch, in a window of its own.
    // Closed, it draws nothing: the application idles.
    display.close(window);
    ASSERT_TRUE(display.waitForWindows(0, 20)) << "the window did not close";
    EXPECT_TRUE(idles(application)) << "with its window closed, the application kept the processor busy";
    EXPECT_EQ(exitStatus(launch({}), 20), 0);
    window = mainWindow();
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(titleMoves(window)) << "shown again, the title stood still";

    ASSERT_TRUE(xdotool({"windowclose", std::to_string(window)}));
    ASSERT_TRUE(display.waitForWindows(0, 20)) << "the destroyed window still shows";
    EXPECT_EQ(exitStatus(launch({}), 20), 0);
    EXPECT_NE(mainWindow(), 0u) << "a later launch showed no window";
    EXPECT_FALSE(exitStatus(application, 0)) << "the application ended";
}

// Centred with the frame the window manager draws, the welcome window stands where it stood when
// it is closed and shown again, however it closed, and a URL that launches the application places
// it as a plain launch does.
TEST_F(ApplicationWindowTest, theWelcomeWindowIsCentredWithItsFrameAndShownAgainStandsWhereItStood)
{
    const pid_t application = launch({});
    unsigned long window = mainWindow();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(pollUntil([&] { return !display.windowManagerRuns() || display.frameExtents(window).size() == 4; }, 20));
    const XDisplayTester::Geometry placed = display.geometry(window);
    const XDisplayTester::Geometry centred = display.centredPlace(window);
    EXPECT_NEAR(placed.x, centred.x, 1);
    EXPECT_NEAR(placed.y, centred.y, 1);
    const auto standsThere = [&](unsigned long shown) {
        XDisplayTester::Geometry now;
        const bool there = pollUntil([&] {
            now = display.geometry(shown);
            return now.x == placed.x && now.y == placed.y;
        }, 20);
        EXPECT_TRUE(there) << "at " << now.x << "," << now.y << ", not " << placed.x << "," << placed.y;
    };
    for (const bool destroyed : {false, false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed from outside" : "closed as by its close button");
        if (destroyed)
            ASSERT_TRUE(xdotool({"windowclose", std::to_string(window)}));
        else
            display.close(window);
        ASSERT_TRUE(display.waitForWindows(0, 20)) << "the window did not close";
        EXPECT_EQ(exitStatus(launch({}), 20), 0);
        window = mainWindow();
        ASSERT_NE(window, 0u);
        standsThere(window);
    }

    ASSERT_TRUE(pollUntil([&] { return display.hasInputFocus(window); }, 20));
    ASSERT_TRUE(xdotool({"key", "ctrl+q"}));
    ASSERT_EQ(exitStatus(application, 20), 0);
    launch({"zentrope://openAndUpdate"});
    ASSERT_TRUE(display.waitForWindow("Zentrope 9.9 is available", 20));
    standsThere(mainWindow());
}

// On a desktop other than the one in view, the welcome window, or the window that shows the check
// under way, or the alert that waits over it, comes to the desktop in view with the keyboard at a
// later launch or the plug-in's URL, as desktop programs come forward. Meanwhile the application
// goes on: the URL's check asks for its feed at once, and its answer may come while the window is
// elsewhere.
TEST_F(ApplicationWindowTest, onAnotherDesktopALaterLaunchOrItsURLBringsItToTheDesktopInView)
{
    if (!display.windowManagerRuns())
        GTEST_SKIP() << "desktops need a window manager: scripts/test.sh runs this in its openbox lane";
    Foundation::SilentHTTPServer slow;
    std::ranges::replace_if(environment, [](const std::string& entry) { return entry.starts_with("ZENTROPE_UPDATE_FEED="); },
                            "ZENTROPE_UPDATE_FEED=" + slow.url("/zentrope/zentrope.xml"));
    launch({});
    const unsigned long window = mainWindow();
    ASSERT_NE(window, 0u);
    const std::optional<unsigned long> inView = display.currentDesktop();
    ASSERT_TRUE(inView);
    // The user puts it on the next desktop (with whatever belongs to it), and works on this one.
    const auto putElsewhere = [&] {
        const unsigned long elsewhere = *inView + 1;
        return xdotool({"set_desktop_for_window", std::to_string(window), std::to_string(elsewhere)})
               && pollUntil([&] { return display.desktop(window) == elsewhere; }, 20);
    };
    const auto broughtWithKeyboard = [&](unsigned long focused) {
        return pollUntil([&] {
            return display.desktop(window) == inView && display.desktop(focused) == inView && display.hasInputFocus(focused);
        }, 20);
    };

    ASSERT_TRUE(putElsewhere());
    EXPECT_EQ(exitStatus(launch({}), 20), 0);
    EXPECT_TRUE(broughtWithKeyboard(window)) << "a later launch left the window on the other desktop, or without the keyboard";
    const std::vector<std::string> state = display.atomNames(window, "_NET_WM_STATE");
    EXPECT_EQ(std::ranges::find(state, "_NET_WM_STATE_DEMANDS_ATTENTION"), state.end());

    ASSERT_TRUE(putElsewhere());
    EXPECT_EQ(exitStatus(launch({"zentrope://openAndUpdate"}), 20), 0);
    const auto progress = display.waitForWindow("Checking for Updates\u2026", 20);
    ASSERT_TRUE(progress) << "the check under way did not show on the desktop in view";
    EXPECT_TRUE(broughtWithKeyboard(*progress));

    ASSERT_TRUE(putElsewhere());
    ASSERT_TRUE(slow.answerLate(newerFeed)) << "the check did not ask for its feed";
    EXPECT_EQ(exitStatus(launch({}), 20), 0);
    const auto alert = display.waitForWindow("Zentrope 9.9 is available", 20);
    ASSERT_TRUE(alert) << "the answer's alert did not come to the desktop in view";
    EXPECT_TRUE(broughtWithKeyboard(*alert));
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(display.waitForWindows(1, 20)) << "Escape did not close the alert";
}

// Minimised, or on another desktop, the welcome window draws nothing and the application idles. A
// later launch, or the plug-in's URL, shows it again with the keyboard, and the URL's alert over
// it; an alert minimised (with its window, as window managers do) comes back with it.
TEST_F(ApplicationWindowTest, hiddenByTheWindowManagerItIdlesAndALaterLaunchOrItsURLShowsItWithTheKeyboard)
{
    if (!display.windowManagerRuns())
        GTEST_SKIP() << "minimising windows and switching desktops needs a window manager: scripts/test.sh runs this "
                        "in its openbox lane";
    const pid_t application = launch({});
    const unsigned long window = mainWindow();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(pollUntil([&] { return display.hasInputFocus(window); }, 20));
    const auto minimise = [&](unsigned long shown) {
        return xdotool({"windowminimize", std::to_string(shown)}) && pollUntil([&] { return minimised(shown); }, 20);
    };
    const auto shownWithKeyboard = [&](unsigned long focused) {
        return pollUntil([&] { return !minimised(window) && !minimised(focused) && display.hasInputFocus(focused); }, 20);
    };

    ASSERT_TRUE(minimise(window));
    EXPECT_TRUE(idles(application)) << "minimised, the application kept the processor busy";
    EXPECT_EQ(exitStatus(launch({}), 20), 0);
    EXPECT_TRUE(shownWithKeyboard(window)) << "a later launch left the window minimised, or without the keyboard";
    EXPECT_TRUE(titleMoves(window)) << "shown again, the title stood still";

    ASSERT_TRUE(xdotool({"set_desktop", "1"}));
    EXPECT_TRUE(idles(application)) << "on another desktop, the application kept the processor busy";
    ASSERT_TRUE(xdotool({"set_desktop", "0"}));
    EXPECT_TRUE(shownWithKeyboard(window));
    EXPECT_TRUE(titleMoves(window)) << "back on its desktop, the title stood still";

    ASSERT_TRUE(minimise(window));
    EXPECT_EQ(exitStatus(launch({"zentrope://openAndUpdate"}), 20), 0);
    const auto alert = display.waitForWindow("Zentrope 9.9 is available", 20);
    ASSERT_TRUE(alert) << "the URL's alert did not show";
    EXPECT_EQ(display.transientFor(*alert), window);
    EXPECT_TRUE(shownWithKeyboard(*alert)) << "the window stayed minimised under its alert, or the alert took no keyboard";

    ASSERT_TRUE(minimise(*alert));
    EXPECT_TRUE(idles(application)) << "with its alert minimised, the application kept the processor busy";
    EXPECT_EQ(exitStatus(launch({}), 20), 0);
    EXPECT_TRUE(shownWithKeyboard(*alert)) << "a later launch left the alert or its window minimised";
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(shownWithKeyboard(window)) << "the alert's answer left the keyboard elsewhere";
    EXPECT_TRUE(titleMoves(window));
    EXPECT_EQ(feed.requestCount(), 1);
}

TEST_F(ApplicationWindowTest, aSecondLaunchHandsItsURLToTheFirstAndEnds)
{
    const pid_t first = launch({});
    ASSERT_NE(mainWindow(), 0u);

    const pid_t second = launch({"zentrope://openAndUpdate"});
    EXPECT_EQ(exitStatus(second, 20), 0);
    EXPECT_TRUE(display.waitForWindow("Zentrope 9.9 is available", 20));
    EXPECT_EQ(feed.requestCount(), 1);
    EXPECT_FALSE(exitStatus(first, 0));
}

TEST_F(ApplicationWindowTest, theURLSentAgainWhileTheAlertShowsBringsTheAlertForwardAndChecksNoMore)
{
    launch({"zentrope://openAndUpdate"});
    const unsigned long window = mainWindow();
    ASSERT_NE(window, 0u);
    const auto alert = display.waitForWindow("Zentrope 9.9 is available", 20);
    ASSERT_TRUE(alert);
    EXPECT_EQ(display.transientFor(*alert), window);
    // Something put the welcome window in front, as the plug-in's second press did.
    ASSERT_TRUE(raiseOver(window, *alert)) << "the alert took no keyboard, or the window did not come in front";
    // Its title block was drawn before the alert came: the moving picture, not a blank ground
    // under the title's few hundred shades.
    EXPECT_TRUE(pollUntil([&] {
        const std::vector<std::uint32_t> shown = display.pixels(window);
        std::set<std::uint32_t> shades(shown.begin(), shown.begin() + std::min<std::size_t>(shown.size(), 300 * 400));
        return shades.size() > 3000;
    }, 20)) << "the title block is blank behind the alert";

    EXPECT_EQ(exitStatus(launch({"zentrope://openAndUpdate"}), 20), 0);
    EXPECT_TRUE(pollUntil([&] { return display.isAbove(*alert, window); }, 20)) << "the alert stayed behind";
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(display.waitForWindows(1, 20)) << "Escape did not close the alert";
    EXPECT_EQ(feed.requestCount(), 1);
}

TEST_F(ApplicationWindowTest, aCheckWhoseFeedDoesNotAnswerShowsThatItRunsAndEscapeCancelsIt)
{
    const Foundation::SilentHTTPServer silent;
    std::ranges::replace_if(environment, [](const std::string& entry) { return entry.starts_with("ZENTROPE_UPDATE_FEED="); },
                            "ZENTROPE_UPDATE_FEED=" + silent.url("/zentrope/zentrope.xml"));

    launch({"zentrope://openAndUpdate"});
    const unsigned long window = mainWindow();
    ASSERT_NE(window, 0u);
    const auto progress = display.waitForWindow("Checking for Updates\u2026", 20);
    ASSERT_TRUE(progress) << "nothing shows that the check runs";
    EXPECT_EQ(display.transientFor(*progress), window);

    // Asked again, the check under way answers: its window comes to the front. Something put the
    // welcome window in front first.
    ASSERT_TRUE(raiseOver(window, *progress)) << "the progress window took no keyboard, or the window did not come in front";
    EXPECT_EQ(exitStatus(launch({"zentrope://openAndUpdate"}), 20), 0);
    EXPECT_TRUE(pollUntil([&] { return display.isAbove(*progress, window); }, 20)) << "the progress stayed behind";

    // The key goes where the keyboard is: a window manager may raise the window before it hands it
    // the keyboard.
    ASSERT_TRUE(pollUntil([&] { return display.hasInputFocus(*progress); }, 20)) << "the progress took no keyboard";
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(display.waitForWindows(1, 20)) << "Escape did not cancel the check";
}

// A check that fails says why: a feed that is no XML at all is unreadable at its first line. The
// alert shows that text, drawn as this process draws the alert it expects.
TEST_F(ApplicationWindowTest, aFeedThatIsNoXMLIsSaidToBeUnreadableAtItsLine)
{
    const Foundation::LocalHTTPServer notXML{"Feed moved.\nSee elsewhere."};
    const std::string address = notXML.url("/zentrope/zentrope.xml");
    std::ranges::replace_if(environment, [](const std::string& entry) { return entry.starts_with("ZENTROPE_UPDATE_FEED="); },
                            "ZENTROPE_UPDATE_FEED=" + address);
    launch({"zentrope://openAndUpdate"});
    ASSERT_NE(mainWindow(), 0u);
    const auto alert = display.waitForWindow("Zentrope could not check for updates", 20);
    ASSERT_TRUE(alert) << "no failure was told";

    // In the application's dark look, in front of a window as wide as the welcome window.
    AppKit::NSApplication::shared()->setAppearance(AppKit::NSAppearanceNameDarkAqua);
    const auto owner = std::make_shared<AppKit::NSWindow>(CoreGraphics::CGRect{{}, {400, 572}}, AppKit::NSWindowStyleMask::titled);
    AppKit::NSAlert expected;
    expected.setMessageText("Zentrope could not check for updates");
    expected.setInformativeText("The update feed at " + address + " could not be read: malformed XML at line 1: syntax error.");
    expected.addButton("OK");
    expected.beginSheetModal(owner, nullptr);
    const auto drawn = expected.window();
    ASSERT_NE(drawn, nullptr);
    const auto picture = std::make_shared<CoreGraphics::CGBitmapContext>(drawn->contentRect(drawn->frame()).size, 1);
    drawn->displayContent(std::make_shared<AppKit::NSGraphicsContext>(picture, false));
    expected.dismissSheet();
    AppKit::NSApplication::setShared(nullptr);

    XDisplayTester::Geometry size;
    EXPECT_TRUE(pollUntil([&] {
        size = display.geometry(*alert);
        return AppKit::differingShare(display.pixels(*alert), size.width, size.height, *picture, 2) < 0.001;
    }, 20)) << "the alert does not show the feed's fault: " << size.width << "x" << size.height << " against "
            << picture->pixelsWide() << "x" << picture->pixelsHigh();
}

TEST_F(ApplicationWindowTest, theDesktopStartsItForItsURLAndItChecksOnce)
{
    launch({});
    ASSERT_NE(mainWindow(), 0u);
    // The running application told the desktop that it opens "zentrope:" URLs before it showed.
    ASSERT_TRUE(fs::exists(home / "data" / "applications" / "com.varnholt.Zentrope.desktop"));

    const pid_t opener = launch({"zentrope://openAndUpdate"}, "/usr/bin/xdg-open");
    EXPECT_EQ(exitStatus(opener, 20), 0);
    EXPECT_TRUE(display.waitForWindow("Zentrope 9.9 is available", 20));
    EXPECT_EQ(feed.requestCount(), 1);
    // A second check, had the URL come twice, would follow this one's alert: after Escape, the
    // next launch's URL is the only one still to come.
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(display.waitForWindows(1, 20)) << "the alert did not close";
    EXPECT_EQ(exitStatus(launch({"zentrope://openAndUpdate"}), 20), 0);
    EXPECT_TRUE(display.waitForWindow("Zentrope 9.9 is available", 20));
    EXPECT_EQ(feed.requestCount(), 2);
}

TEST_F(ApplicationWindowTest, aURLThatLaunchesTheApplicationChecksOnceItHasStarted)
{
    launch({"zentrope://openAndUpdate", "https://elsewhere.example/"});
    ASSERT_NE(mainWindow(), 0u);
    EXPECT_TRUE(display.waitForWindow("Zentrope 9.9 is available", 20));
    EXPECT_EQ(feed.requestCount(), 1);
}

// A launch whose running instance is stopped neither waits on it for ever nor runs beside it: it
// says so in one line and ends with a failure, and the instance, going on, hears the next launch.
TEST_F(ApplicationWindowTest, aLaunchWhoseRunningInstanceDoesNotAnswerSaysSoAndFails)
{
    const pid_t first = launch({});
    ASSERT_NE(mainWindow(), 0u);
    ASSERT_EQ(kill(first, SIGSTOP), 0);
    const fs::path said = home / "said.txt";
    const auto started = std::chrono::steady_clock::now();
    const pid_t second = launch({"-c", "exec \"$0\" zentrope://openAndUpdate 2>\"$1\"", ZENTROPE_APP_PROGRAM, said.string()},
                                "/bin/sh");
    const std::optional<int> status = exitStatus(second, 60);
    const auto waited = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(kill(first, SIGCONT), 0);
    EXPECT_EQ(status, 1);
    // The 5 seconds the launch gives the instance, and room for a sanitizer build to start on a
    // busy machine.
    EXPECT_LT(waited, std::chrono::seconds(10))
        << "the launch took " << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count() << " ms";
    std::ifstream saidFile(said);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saidFile), {}), "Zentrope: Zentrope is already running, but does not answer\n");
    EXPECT_EQ(display.windows().size(), 1u) << "a second instance showed its window";

    EXPECT_EQ(exitStatus(launch({"zentrope://openAndUpdate"}), 20), 0);
    EXPECT_TRUE(display.waitForWindow("Zentrope 9.9 is available", 20));
}

// Every message of the application begins as its usage's do, with the application's name: that
// there is no display, and that the desktop cannot be told of it (the user's mimeapps.list, a
// loop of links here, cannot be read, and stays as it is).
TEST_F(ApplicationWindowTest, everyMessageOfTheApplicationBeginsWithItsName)
{
    const fs::path said = home / "said.txt";
    // The lines the application wrote on its standard error, once the one expected is among them.
    const auto saidLines = [&](const std::string& expected) {
        std::vector<std::string> lines;
        std::ignore = pollUntil([&] {
            std::ifstream saidFile(said);
            lines.clear();
            for (std::string line; std::getline(saidFile, line);)
                lines.push_back(line);
            return std::ranges::find(lines, expected) != lines.end();
        }, 20);
        return lines;
    };
    const std::vector<std::string> sayingOnStandardError{"-c", "exec \"$0\" 2>\"$1\"", ZENTROPE_APP_PROGRAM, said.string()};

    const std::vector<std::string> withDisplay = environment;
    std::erase_if(environment, [](const std::string& variable) {
        return variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=");
    });
    EXPECT_EQ(exitStatus(launch(sayingOnStandardError, "/bin/sh"), 60), 1);
    environment = withDisplay;
    const std::string noDisplay = "Zentrope: no display to show windows on (DISPLAY is not set)";
    EXPECT_EQ(saidLines(noDisplay), std::vector<std::string>{noDisplay});

    fs::create_symlink("mimeapps.list", home / "config" / "mimeapps.list");
    launch(sayingOnStandardError, "/bin/sh");
    ASSERT_NE(mainWindow(), 0u);
    const std::string unregistered = "Zentrope: the desktop cannot start Zentrope for its URLs: cannot read "
                                     + (home / "config" / "mimeapps.list").string() + ": Too many levels of symbolic links";
    const std::vector<std::string> lines = saidLines(unregistered);
    EXPECT_NE(std::ranges::find(lines, unregistered), lines.end());
    for (const std::string& line : lines)
        EXPECT_TRUE(line.starts_with("Zentrope: ")) << line;
    EXPECT_TRUE(fs::is_symlink(home / "config" / "mimeapps.list"));
}

// Every kind of top-level window the programs show, ended or hidden in every way a desktop has,
// at 1x and 2x: afterwards the program answers, nothing crashes and nothing waits. One row per
// window and ending; the gallery stands for the library's windows and sheets (at 1x: at 2x its
// window is wider than the screen).
TEST_F(ApplicationWindowTest, everyWindowEndsAsItsUserMeansWhenTheDesktopClosesOrHidesIt)
{
    if (!display.windowManagerRuns())
        GTEST_SKIP() << "close buttons, Alt+F4, minimising and desktops need a window manager: scripts/test.sh runs this "
                        "in its openbox lane";
    enum class Kind { welcome, about, alert, progress, gallery, sheet, controllerWindow, editor };
    enum class Ending { closeButton, altF4, taskbarClose, minimise, otherDesktop, ownerClosed };
    const std::map<Kind, std::string> kindNames{{Kind::welcome, "welcome window"}, {Kind::about, "About panel"},
                                                {Kind::alert, "alert"}, {Kind::progress, "progress window"},
                                                {Kind::gallery, "gallery window"}, {Kind::sheet, "sheet"},
                                                {Kind::controllerWindow, "controller window"}, {Kind::editor, "editor's host window"}};
    const std::map<Ending, std::string> endingNames{{Ending::closeButton, "close button"}, {Ending::altF4, "Alt+F4"},
                                                    {Ending::taskbarClose, "taskbar's Close"}, {Ending::minimise, "minimised"},
                                                    {Ending::otherDesktop, "moved to another desktop"},
                                                    {Ending::ownerClosed, "its window closed under it"}};
    const std::vector<Ending> closings{Ending::closeButton, Ending::altF4, Ending::taskbarClose};
    const std::vector<Ending> everyEnding{Ending::closeButton, Ending::altF4, Ending::taskbarClose,
                                          Ending::minimise, Ending::otherDesktop, Ending::ownerClosed};
    std::vector<std::pair<Kind, Ending>> rows;
    for (const Kind kind :
         {Kind::welcome, Kind::about, Kind::alert, Kind::progress, Kind::gallery, Kind::sheet, Kind::controllerWindow, Kind::editor})
        for (const Ending ending : everyEnding)
            // Only what belongs to a window has one to lose.
            if (ending != Ending::ownerClosed || kind == Kind::about || kind == Kind::alert || kind == Kind::progress
                || kind == Kind::sheet)
                rows.emplace_back(kind, ending);

    const Foundation::SilentHTTPServer silent;
    const auto useFeed = [&](const std::string& address) {
        std::erase_if(environment, [](const std::string& entry) { return entry.starts_with("ZENTROPE_UPDATE_FEED="); });
        environment.push_back("ZENTROPE_UPDATE_FEED=" + address);
    };
    const auto gone = [&](unsigned long window) {
        return pollUntil([&] { return std::ranges::count(display.windows(), window) == 0; }, 20);
    };
    const auto withKeyboard = [&](unsigned long window) { return pollUntil([&] { return display.hasInputFocus(window); }, 20); };
    // Ends the window as its user does: Escape once it has the keyboard, again while it shows (a
    // later launch that brings the application forward may hand the keyboard on meanwhile).
    const auto escape = [&](unsigned long window) {
        return pollUntil([&] {
            return xdotool({"windowactivate", std::to_string(window)}) && withKeyboard(window) && xdotool({"key", "Escape"})
                   && pollUntil([&] { return std::ranges::count(display.windows(), window) == 0; }, 2);
        }, 20);
    };
    // The ending done to the window, whose owner is `owner`; false when the desktop did not do it.
    const auto end = [&](Ending ending, unsigned long window, unsigned long owner) {
        const std::string id = std::to_string(window);
        switch (ending) {
        case Ending::closeButton:
            display.close(window);
            return true;
        case Ending::altF4:
            return xdotool({"windowactivate", id}) && withKeyboard(window) && xdotool({"key", "alt+F4"});
        case Ending::taskbarClose:
            display.askWindowManagerToClose(window);
            return true;
        case Ending::minimise:
            return xdotool({"windowminimize", id}) && pollUntil([&] { return minimised(window); }, 20);
        case Ending::otherDesktop:
            return xdotool({"set_desktop_for_window", id, "1"}) && pollUntil([&] { return display.desktop(window) == 1ul; }, 20);
        case Ending::ownerClosed:
            display.close(owner);
            return gone(owner);
        }
        return false;
    };
    const auto closes = [&](Ending ending) { return std::ranges::count(closings, ending) == 1; };

    for (const int scale : {1, 2}) {
        environment.push_back("ZENTROPE_SCALE=" + std::to_string(scale));
        // The application: its welcome window, About, an alert (the feed answers at once) and the
        // window of a check under way (the feed never answers), one launch for each feed.
        for (const bool answering : {true, false}) {
            useFeed(answering ? feed.url("/zentrope/zentrope.xml") : silent.url("/zentrope/zentrope.xml"));
            const pid_t application = launch({});
            // A later launch shows the welcome window with the keyboard, whose menu opens and closes.
            // What went wrong; nothing when all went well.
            const auto answers = [&]() -> std::string {
                if (exitStatus(launch({}), 20) != 0)
                    return "a later launch failed";
                const unsigned long window = mainWindow();
                if (!withKeyboard(window))
                    return "the welcome window has no keyboard";
                if (!xdotool({"key", "F10"}) || !display.waitForWindows(2, 20))
                    return "F10 opens no menu";
                if (!xdotool({"key", "Escape"}) || !display.waitForWindows(1, 20))
                    return "Escape leaves the menu open";
                return "";
            };
            ASSERT_NE(mainWindow(), 0u);
            ASSERT_EQ(answers(), "") << "the application did not start";
            for (const auto& [kind, ending] : rows) {
                if (kind > Kind::progress || (kind == Kind::progress) == answering)
                    continue;
                SCOPED_TRACE(kindNames.at(kind) + ", " + endingNames.at(ending) + ", " + std::to_string(scale) + "x");
                const unsigned long owner = mainWindow();
                std::optional<unsigned long> shown = owner;
                if (kind == Kind::about) {
                    ASSERT_TRUE(withKeyboard(owner) && xdotool({"key", "F10"}) && display.waitForWindows(2, 20));
                    ASSERT_TRUE(xdotool({"key", "Down", "Return"}));
                    shown = display.waitForWindow("About Zentrope", 20);
                } else if (kind == Kind::alert || kind == Kind::progress) {
                    ASSERT_EQ(exitStatus(launch({"zentrope://openAndUpdate"}), 20), 0);
                    shown = display.waitForWindow(kind == Kind::alert ? "Zentrope 9.9 is available" : "Checking for Updates\u2026", 20);
                }
                ASSERT_TRUE(shown) << "the window did not show";
                ASSERT_TRUE(end(ending, *shown, owner)) << "the desktop did not do it";
                if (closes(ending)) {
                    EXPECT_TRUE(gone(*shown)) << "the window stayed";
                } else if (kind != Kind::welcome) {
                    // A later launch brings the application back (with its welcome window, when it
                    // was closed), and the window ends as its user ends it.
                    ASSERT_EQ(exitStatus(launch({}), 20), 0);
                    EXPECT_TRUE(escape(*shown)) << "the window did not come back, or Escape did not end it";
                }
                EXPECT_EQ(answers(), "") << "the application does not answer";
                // A check asked for again runs, and its Cancel ends it.
                if (kind == Kind::progress) {
                    ASSERT_EQ(exitStatus(launch({"zentrope://openAndUpdate"}), 20), 0);
                    const auto again = display.waitForWindow("Checking for Updates\u2026", 20);
                    ASSERT_TRUE(again) << "no check runs";
                    EXPECT_TRUE(escape(*again));
                    EXPECT_EQ(answers(), "") << "the application does not answer";
                }
                ASSERT_FALSE(exitStatus(application, 0)) << "the application ended";
            }
            ASSERT_TRUE(xdotool({"key", "ctrl+q"}));
            ASSERT_EQ(exitStatus(application, 20), 0);
        }

        // The editor in the host's window, one launch a row. Closed, it ends the host; hidden, it
        // comes back with the keyboard when turned to, and closes then.
        for (const auto& [kind, ending] : rows) {
            if (kind != Kind::editor)
                continue;
            SCOPED_TRACE(kindNames.at(kind) + ", " + endingNames.at(ending) + ", " + std::to_string(scale) + "x");
            const pid_t host = launch({"-c", "SDL_AUDIODRIVER=dummy exec \"$0\" edit >/dev/null", ZENTROPE_HOST_PROGRAM}, "/bin/sh");
            const auto shown = display.waitForWindow("Varnholt: Zentrope", 20);
            ASSERT_TRUE(shown) << "no editor window";
            ASSERT_TRUE(end(ending, *shown, 0)) << "the desktop did not do it";
            if (!closes(ending)) {
                EXPECT_TRUE(xdotool({"windowactivate", std::to_string(*shown)}) && withKeyboard(*shown)) << "the window did not come back";
                display.close(*shown);
            }
            EXPECT_EQ(exitStatus(host, 20), 0);
        }

        environment.pop_back();
        // The gallery: its window, a sheet of it and a window controller's window. Closed, its
        // window ends the gallery, which starts again for the next row. At 2x its window is wider
        // than the screen, and its buttons lie beyond it.
        if (scale == 2)
            continue;
        const fs::path log = home / "gallery.log";
        pid_t gallery = 0; // none while 0
        unsigned long galleryWindow = 0;
        // The sheets ended so far, as the gallery reports them.
        const auto sheetsEnded = [&] {
            std::ifstream in(log);
            long count = 0;
            for (std::string line; std::getline(in, line);)
                count += line.ends_with(" action: sheet ended");
            return count;
        };
        const auto click = [&](const std::string& button) {
            std::ifstream in(log);
            for (std::string line; std::getline(in, line);) {
                if (!line.starts_with("placed " + button + ": "))
                    continue;
                double x = 0, y = 0, width = 0, height = 0;
                std::istringstream(line.substr(line.find(": ") + 2)) >> x >> y >> width >> height;
                const auto at = display.geometry(galleryWindow);
                return xdotool({"mousemove", std::to_string(at.x + int((x + width / 2) * scale)),
                                std::to_string(at.y + int((y + height / 2) * scale)), "click", "1"});
            }
            return false;
        };
        // Clicked until the sheet shows: a click that comes before the gallery has taken in that its
        // window has the keyboard back only makes it key.
        const auto showSheet = [&] { return pollUntil([&] { return click("Show Sheet") && display.waitForWindows(2, 1); }, 20); };
        // The window shown besides the gallery's.
        const auto otherWindow = [&] {
            const std::vector<unsigned long> shown = display.windows();
            const auto other = std::ranges::find_if(shown, [&](unsigned long window) { return window != galleryWindow; });
            return other != shown.end() ? *other : 0ul;
        };
        // A sheet shows at Show Sheet, and Escape ends it.
        const auto galleryAnswers = [&]() -> std::string {
            const long ended = sheetsEnded();
            if (!showSheet())
                return "Show Sheet shows no sheet";
            const auto sheet = otherWindow();
            if (!withKeyboard(sheet))
                return "the sheet has no keyboard";
            if (!xdotool({"key", "Escape"}) || !gone(sheet) || !pollUntil([&] { return sheetsEnded() == ended + 1; }, 20))
                return "Escape does not end the sheet";
            return "";
        };
        for (const auto& [kind, ending] : rows) {
            if (kind < Kind::gallery || kind == Kind::editor)
                continue;
            SCOPED_TRACE(kindNames.at(kind) + ", " + endingNames.at(ending) + ", " + std::to_string(scale) + "x");
            if (gallery == 0) {
                gallery = launch({"-c", "exec \"$0\" --window >\"$1\"", ZENTROPE_GALLERY_PROGRAM, log.string()}, "/bin/sh");
                const auto shown = display.waitForWindow("Lintel gallery", 20);
                ASSERT_TRUE(shown) << "no gallery window";
                galleryWindow = *shown;
                // Once it has placed its controls and takes clicks.
                ASSERT_TRUE(showSheet());
                ASSERT_TRUE(escape(otherWindow()));
            }
            std::optional<unsigned long> shown = galleryWindow;
            if (kind == Kind::sheet) {
                ASSERT_TRUE(showSheet());
                shown = otherWindow();
            } else if (kind == Kind::controllerWindow) {
                ASSERT_TRUE(click("Show Window"));
                shown = display.waitForWindow("Window controller", 20);
            }
            ASSERT_TRUE(shown) << "the window did not show";
            const long ended = sheetsEnded();
            ASSERT_TRUE(end(ending, *shown, galleryWindow)) << "the desktop did not do it";
            if (kind == Kind::gallery ? closes(ending) : ending == Ending::ownerClosed) {
                // The gallery's window closed: the gallery ends, well.
                EXPECT_EQ(exitStatus(gallery, 20), 0);
                gallery = 0;
                continue;
            }
            if (closes(ending)) {
                EXPECT_TRUE(gone(*shown)) << "the window stayed";
            } else {
                // Turned to again (the gallery's window first, which a window manager minimises
                // with its sheet), it comes back with the keyboard; a sheet then ends at Escape,
                // and the controller's window at its close button.
                EXPECT_TRUE(xdotool({"windowactivate", std::to_string(galleryWindow)}) && xdotool({"windowactivate", std::to_string(*shown)})
                            && withKeyboard(*shown))
                    << "the window did not come back";
                if (kind == Kind::sheet)
                    EXPECT_TRUE(escape(*shown));
                else if (kind == Kind::controllerWindow)
                    display.close(*shown);
                EXPECT_TRUE(kind == Kind::gallery || gone(*shown));
            }
            if (kind == Kind::sheet) {
                EXPECT_TRUE(pollUntil([&] { return sheetsEnded() == ended + 1; }, 20)) << "the sheet did not end";
            }
            EXPECT_EQ(galleryAnswers(), "") << "the gallery does not answer";
        }
        if (gallery != 0) {
            display.close(galleryWindow);
            EXPECT_EQ(exitStatus(gallery, 20), 0);
        }

    }
}

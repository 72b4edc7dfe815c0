#include "AppKit/testing/XDisplayTester.h"
#include "Foundation/testing/LocalHTTPServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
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
        std::string folderTemplate = (fs::temp_directory_path() / "zentrope-app-XXXXXX").string();
        home = mkdtemp(folderTemplate.data());
        for (const char* folder : {"data", "config", "runtime"})
            fs::create_directories(home / folder);
        fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        // The test's own environment (its display and X authority among it), with these in place.
        const std::map<std::string, std::string> replaced{
            {"HOME", home.string()},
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

    void TearDown() override
    {
        for (const pid_t running : launched)
            if (running > 0 && waitpid(running, nullptr, WNOHANG) == 0) {
                kill(running, SIGTERM);
                waitpid(running, nullptr, 0);
            }
        if (!home.empty())
            fs::remove_all(home);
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
        pid_t child = 0;
        EXPECT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
        launched.push_back(child);
        return child;
    }

    // The program's exit status once it ends within the time; none while it runs on.
    static std::optional<int> exitStatus(pid_t child, double seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        do {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < deadline);
        return std::nullopt;
    }

    // Waits until the feed has been asked `count` times, for up to ten seconds.
    bool waitForChecks(int count) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (feed.requestCount() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return feed.requestCount() >= count;
    }

    // Clicks at a point of the window, from its top left in pixels.
    static void clickAt(const XDisplayTester::Geometry& window, int x, int y)
    {
        ASSERT_TRUE(xdotool({"mousemove", std::to_string(window.x + x), std::to_string(window.y + y)}));
        ASSERT_TRUE(xdotool({"click", "1"}));
    }

    unsigned long mainWindow()
    {
        const auto window = display.waitForWindow("Zentrope", 20);
        EXPECT_TRUE(window) << "the welcome window did not show";
        return window.value_or(0);
    }

    XDisplayTester display;
    Foundation::LocalHTTPServer feed{newerFeed};
    fs::path home;
    std::vector<std::string> environment;
    std::vector<pid_t> launched;
};

} // namespace

TEST_F(ApplicationWindowTest, showsTheWelcomeWindowWhoseTitleBlockAloneMoves)
{
    launch({});
    const unsigned long window = mainWindow();
    ASSERT_NE(window, 0u);
    const auto geometry = display.geometry(window);
    ASSERT_EQ(geometry.width, 400);
    ASSERT_EQ(geometry.height, 572);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::vector<std::uint32_t> first = display.pixels(window);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<std::uint32_t> second = display.pixels(window);
    ASSERT_EQ(first.size(), second.size());

    int changedInTitle = 0;
    int changedBelow = 0;
    for (std::size_t index = 0; index < first.size(); ++index)
        if (first[index] != second[index])
            ++(static_cast<int>(index) / geometry.width < 300 ? changedInTitle : changedBelow);
    EXPECT_GT(changedInTitle, 1000);
    EXPECT_EQ(changedBelow, 0);
}

TEST_F(ApplicationWindowTest, itsMenuChecksForUpdatesAndShowsTheNewerVersion)
{
    launch({});
    const unsigned long window = mainWindow();
    ASSERT_NE(window, 0u);
    // The application menu's title at the window's top left, then its third entry.
    clickAt(display.geometry(window), 30, 12);
    ASSERT_TRUE(xdotool({"key", "Down", "Down", "Return"}));

    EXPECT_TRUE(display.waitForWindow("Zentrope 9.9 is available", 20));
    EXPECT_EQ(feed.requestCount(), 1);
    // Escape answers "Not Now": the application opens nothing and goes on, and the keyboard is
    // the welcome window's again: F10 opens its menu.
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(display.waitForWindows(1, 10)) << "the alert did not close";
    ASSERT_TRUE(xdotool({"key", "F10", "Down", "Return"}));
    EXPECT_TRUE(display.waitForWindow("About Zentrope", 10));
}

TEST_F(ApplicationWindowTest, theKeyboardReachesTheAboutPanelEscapeClosesItAndControlQQuits)
{
    const pid_t application = launch({});
    ASSERT_NE(mainWindow(), 0u);
    ASSERT_TRUE(xdotool({"key", "F10", "Down", "Return"}));
    EXPECT_TRUE(display.waitForWindow("About Zentrope", 20));
    // Escape closes the panel and gives the keyboard back to the welcome window, whose F10 works.
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(display.waitForWindows(1, 10)) << "the About panel did not close";
    ASSERT_TRUE(xdotool({"key", "F10", "Down", "Return"}));
    EXPECT_TRUE(display.waitForWindow("About Zentrope", 10));

    ASSERT_TRUE(xdotool({"key", "ctrl+q"}));
    EXPECT_EQ(exitStatus(application, 10), 0);
    EXPECT_EQ(feed.requestCount(), 0);
}

TEST_F(ApplicationWindowTest, aSecondLaunchHandsItsURLToTheFirstAndEnds)
{
    const pid_t first = launch({});
    ASSERT_NE(mainWindow(), 0u);

    const pid_t second = launch({"zentrope://openAndUpdate"});
    EXPECT_EQ(exitStatus(second, 10), 0);
    EXPECT_TRUE(display.waitForWindow("Zentrope 9.9 is available", 20));
    EXPECT_EQ(feed.requestCount(), 1);
    EXPECT_FALSE(exitStatus(first, 0));
}

TEST_F(ApplicationWindowTest, theDesktopStartsItForItsURLAndItChecksOnce)
{
    launch({});
    ASSERT_NE(mainWindow(), 0u);
    // The running application has told the desktop that it opens "zentrope:" URLs.
    ASSERT_TRUE(fs::exists(home / "data" / "applications" / "com.varnholt.Zentrope.desktop"));

    const pid_t opener = launch({"zentrope://openAndUpdate"}, "/usr/bin/xdg-open");
    EXPECT_EQ(exitStatus(opener, 20), 0);
    EXPECT_TRUE(display.waitForWindow("Zentrope 9.9 is available", 20));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(feed.requestCount(), 1);
}

TEST_F(ApplicationWindowTest, aURLThatLaunchesTheApplicationChecksOnceItHasStarted)
{
    launch({"zentrope://openAndUpdate", "https://elsewhere.example/"});
    ASSERT_NE(mainWindow(), 0u);
    EXPECT_TRUE(display.waitForWindow("Zentrope 9.9 is available", 20));
    EXPECT_EQ(feed.requestCount(), 1);
}

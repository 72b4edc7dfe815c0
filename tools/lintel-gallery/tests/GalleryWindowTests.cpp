#include "AppKit/testing/PrivateXServer.h"
#include "AppKit/testing/XDisplayTester.h"
#include "testing/PollUntil.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using AppKit::XDisplayTester;
using AppKit::xdotool;

// Where a control lies in the window, in points from its top left.
struct Frame {
    double x = 0, y = 0, width = 0, height = 0;
};

// The gallery's live window at a scale, its standard output in a file the test reads as it goes.
class GalleryProcess {
public:
    explicit GalleryProcess(int scale = 1)
    {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
        const std::string program = ZENTROPE_GALLERY_PROGRAM;
        char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--window"), nullptr};
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ZENTROPE_SCALE", std::to_string(scale).c_str(), 1);
        spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out);
    }
    ~GalleryProcess()
    {
        if (spawned) {
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
        }
    }

    bool started() const { return spawned; }
    // Whether the program has not ended.
    bool running() const { return spawned && waitpid(child, nullptr, WNOHANG) == 0; }
    // Every line written so far.
    std::vector<std::string> lines() const
    {
        std::ifstream in(log);
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);)
            all.push_back(line);
        return all;
    }
    // Whether the line shows up within 30 seconds (a sanitizer build on a busy machine).
    bool waitForLine(const std::string& wanted) const
    {
        return Testing::pollUntil([&] {
            const std::vector<std::string> written = lines();
            return std::ranges::find(written, wanted) != written.end();
        }, 30);
    }
    // The frames the gallery placed its controls at, by row.
    std::map<std::string, Frame> frames() const
    {
        std::map<std::string, Frame> placed;
        for (const auto& line : lines()) {
            const auto colon = line.rfind(": ");
            if (line.rfind("placed ", 0) != 0 || colon == std::string::npos)
                continue;
            Frame frame;
            std::istringstream(line.substr(colon + 2)) >> frame.x >> frame.y >> frame.width >> frame.height;
            placed[line.substr(7, colon - 7)] = frame;
        }
        return placed;
    }

private:
    const Testing::TemporaryFolder output;
    const std::filesystem::path log = output / "gallery.log";
    pid_t child = 0;
    bool spawned = false;
};

class GalleryWindow : public testing::Test {
protected:
    void SetUp() override
    {
        if (!xserver.isAvailable())
            GTEST_SKIP() << xserver.unavailableReason();
        ASSERT_TRUE(gallery.started());
        const auto shown = xserver.waitForWindow("Lintel gallery", 20);
        ASSERT_TRUE(shown) << "no gallery window";
        window = *shown;
        ASSERT_TRUE(waitForFirstPicture()) << "the window shows nothing drawn";
        frames = gallery.frames();
    }

    // Whether the first picture shows within 30 seconds: the ground with controls on it, where an
    // undrawn window is one colour.
    bool waitForFirstPicture() const
    {
        return Testing::pollUntil([&] {
            const std::vector<std::uint32_t> shown = xserver.pixels(window);
            return std::any_of(shown.begin(), shown.end(), [&](std::uint32_t pixel) { return pixel != shown.front(); });
        }, 30);
    }

    // A click at a point of the window, in points (the window is at 1x).
    void click(double x, double y)
    {
        const XDisplayTester::Geometry at = xserver.geometry(window);
        ASSERT_TRUE(xdotool({"mousemove", std::to_string(at.x + int(x)), std::to_string(at.y + int(y))}));
        ASSERT_TRUE(xdotool({"click", "1"}));
    }
    void key(const std::string& name) { ASSERT_TRUE(xdotool({"key", name})); }

    XDisplayTester xserver;
    GalleryProcess gallery;
    unsigned long window = 0;
    std::map<std::string, Frame> frames;
};

TEST_F(GalleryWindow, aSearchIsTypedAndCancelledWithRealInput)
{
    const Frame field = frames.at("StyledSearchField");
    click(field.x + 60, field.y + field.height / 2);
    ASSERT_TRUE(xdotool({"type", "--delay", "50", "ab"}));
    EXPECT_TRUE(gallery.waitForLine("StyledSearchField action: a"));
    EXPECT_TRUE(gallery.waitForLine("StyledSearchField action: ab")) << "an action at every change";
    click(field.x + field.width - 8, field.y + field.height / 2);
    EXPECT_TRUE(gallery.waitForLine("StyledSearchField action: ")) << "the cancel button clears the search";
}

TEST_F(GalleryWindow, theComboBoxListOpensOnTheValueStepsFromItAndSendsEachChoiceOnce)
{
    const Frame box = frames.at("StyledComboBox");
    // Waits for the list to show as a window of its own, once `open` was done.
    const auto listOpened = [&](const std::function<void()>& open) {
        const auto before = xserver.windows();
        open();
        unsigned long list = 0;
        // The window that was not there; keys reach it once the gallery has the keyboard.
        const bool opened = Testing::pollUntil([&] {
            for (const unsigned long shown : xserver.windows())
                if (std::find(before.begin(), before.end(), shown) == before.end())
                    list = shown;
            return list != 0;
        }, 30) && xserver.waitForWindowsWithKeyboard(before.size() + 1, 30);
        return opened ? list : 0;
    };
    const auto clickArrow = [&] { click(box.x + box.width - 6, box.y + box.height / 2); };

    // The box shows 2.5: its list opens with 2.5 lit, and Down steps to the item after it.
    ASSERT_NE(listOpened(clickArrow), 0ul) << "the list shows as a window of its own";
    key("Down");
    key("Return");
    EXPECT_TRUE(gallery.waitForLine("StyledComboBox chose: 4")) << "the item after the value, by keyboard";
    EXPECT_TRUE(gallery.waitForLine("StyledComboBox action: 4")) << "a number becomes the value and sends the action";
    ASSERT_TRUE(xserver.waitForWindows(1, 30));

    // The field has the keyboard: Down opens the list on 4, Up steps back.
    ASSERT_NE(listOpened([&] { key("Down"); }), 0ul) << "Down in the field opens the list";
    key("Up");
    key("Return");
    EXPECT_TRUE(gallery.waitForLine("StyledComboBox action: 2.5"));
    ASSERT_TRUE(xserver.waitForWindows(1, 30));
    ASSERT_NE(listOpened([&] { key("alt+Down"); }), 0ul) << "and so does Alt+Down";
    key("Up");
    key("Return");
    EXPECT_TRUE(gallery.waitForLine("StyledComboBox action: 1"));
    ASSERT_TRUE(xserver.waitForWindows(1, 30));

    const unsigned long list = listOpened(clickArrow);
    ASSERT_NE(list, 0ul);
    // The list's four items are rows of one height: the last one's middle.
    const XDisplayTester::Geometry shown = xserver.geometry(list);
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(shown.x + shown.width / 2), std::to_string(shown.y + shown.height * 7 / 8)}));
    ASSERT_TRUE(xdotool({"click", "1"}));
    EXPECT_TRUE(gallery.waitForLine("StyledComboBox chose: 4")) << "the last item, by mouse";
    ASSERT_TRUE(xserver.waitForWindows(1, 30));

    // A click elsewhere ends the edit the first click began, and the search field's action follows
    // every line the box wrote before it.
    const Frame search = frames.at("StyledSearchField");
    click(search.x + 60, search.y + search.height / 2);
    ASSERT_TRUE(xdotool({"type", "x"}));
    ASSERT_TRUE(gallery.waitForLine("StyledSearchField action: x"));
    std::vector<std::string> actions;
    for (const auto& line : gallery.lines())
        if (line.rfind("StyledComboBox action: ", 0) == 0)
            actions.push_back(line.substr(23));
    EXPECT_EQ(actions, (std::vector<std::string>{"4", "2.5", "1", "4"})) << "one action a choice";
}

TEST_F(GalleryWindow, theSwiftUIRowsTheTableThePopUpAndTheSegmentedControlSayWhatWasChosen)
{
    const Frame popUp = frames.at("StyledPopUpButton");
    click(popUp.x + popUp.width / 2, popUp.y + popUp.height / 2);
    ASSERT_TRUE(xserver.waitForWindowsWithKeyboard(2, 30)) << "the menu shows, with the keyboard";
    key("Down");
    key("Return");
    EXPECT_TRUE(gallery.waitForLine("StyledPopUpButton action: Date Modified")) << "the item after the one shown";
    ASSERT_TRUE(xserver.waitForWindows(1, 30));
    const Frame lintelSegments = frames.at("LintelSegmentedControl");
    click(lintelSegments.x + 12, lintelSegments.y + lintelSegments.height / 2);
    EXPECT_TRUE(gallery.waitForLine("LintelSegmentedControl action: Light")) << "the first segment";
    const Frame segments = frames.at("StyledSegmentedControl");
    click(segments.x + 12, segments.y + segments.height / 2);
    EXPECT_TRUE(gallery.waitForLine("StyledSegmentedControl action: Mix"));
    // The table's header is 28 high, its rows 24.
    const Frame table = frames.at("StyledTableView");
    click(table.x + 40, table.y + 28 + 24 + 12);
    EXPECT_TRUE(gallery.waitForLine("StyledTableView chose: Preset 2"));
}

TEST_F(GalleryWindow, thePopUpsSubmenusOpenOnRightAndOpenRecentListsDocumentsToChoose)
{
    const Frame popUp = frames.at("StyledPopUpButton, submenus");
    const auto chooseByKeys = [&](const std::vector<std::string>& keys) {
        click(popUp.x + popUp.width / 2, popUp.y + popUp.height / 2);
        ASSERT_TRUE(xserver.waitForWindowsWithKeyboard(2, 30)) << "the menu shows, with the keyboard";
        for (const std::string& name : keys) {
            if (name == "Right") {
                key(name);
                ASSERT_TRUE(xserver.waitForWindowsWithKeyboard(3, 30)) << "the submenu opens, with the keyboard";
            } else {
                key(name);
            }
        }
    };
    // Name lit: Sort Order two down, then its second item.
    chooseByKeys({"Down", "Down", "Right", "Down", "Return"});
    EXPECT_TRUE(gallery.waitForLine("StyledPopUpButton, submenus action: Descending"));
    EXPECT_TRUE(xserver.waitForWindows(1, 30));
    // A submenu's item chosen lights none of the menu: Open Recent is the fourth to light, past
    // the separator, and its first document lights as it opens.
    chooseByKeys({"Down", "Down", "Down", "Down", "Right", "Return"});
    EXPECT_TRUE(gallery.waitForLine("StyledPopUpButton, submenus chose: Info.plist")) << "the newest recent document";
}

TEST_F(GalleryWindow, showWindowShowsAWindowAsLargeAsItsContentAndShakeWindowSwingsTheGalleryFrameByFrame)
{
    const Frame show = frames.at("Show Window");
    click(show.x + show.width / 2, show.y + show.height / 2);
    const auto shown = xserver.waitForWindow("Window controller", 30);
    ASSERT_TRUE(shown) << "the controller's window shows";
    EXPECT_GT(xserver.geometry(*shown).width, 200);
    EXPECT_GT(xserver.geometry(*shown).height, 40);
    xserver.close(*shown);
    ASSERT_TRUE(xserver.waitForWindows(1, 30));

    const XDisplayTester::Geometry before = xserver.geometry(window);
    const Frame shake = frames.at("Shake Window");
    // A click gives the gallery back the keyboard first.
    click(2, 2);
    click(shake.x + shake.width / 2, shake.y + shake.height / 2);
    std::vector<int> seen;
    EXPECT_TRUE(Testing::pollUntil([&] {
        const int x = xserver.geometry(window).x;
        if (seen.empty() || seen.back() != x)
            seen.push_back(x);
        const std::vector<std::string> lines = gallery.lines();
        return std::ranges::find(lines, "Shake Window action: shaken") != lines.end() && seen.size() > 1 && x == before.x;
    }, 30)) << "the window did not shake and come back";
    const auto [left, right] = std::ranges::minmax(seen);
    const int swing = static_cast<int>(before.width * 0.03);
    EXPECT_GE(seen.size(), 5u) << "frame by frame";
    EXPECT_GE(right, before.x + swing / 2) << "to the right";
    EXPECT_LE(left, before.x - swing / 2) << "to the left";
    EXPECT_LE(right, before.x + swing + 1);
    EXPECT_GE(left, before.x - swing - 1);
    EXPECT_TRUE(Testing::pollUntil([&] { return xserver.geometry(window).x == before.x; }, 30)) << "back where it began";
}

// The lines the gallery wrote for the row, in order.
std::vector<std::string> linesOf(const GalleryProcess& gallery, const std::string& row)
{
    std::vector<std::string> found;
    for (const auto& line : gallery.lines())
        if (line.rfind(row + ' ', 0) == 0)
            found.push_back(line.substr(row.size() + 1));
    return found;
}

TEST_F(GalleryWindow, theWheelMovesTheScrollableSliderAndEachTurnIsComplete)
{
    const Frame slider = frames.at("StyledScrollableSlider");
    const XDisplayTester::Geometry at = xserver.geometry(window);
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(at.x + int(slider.x + slider.width / 2)), std::to_string(at.y + int(slider.y + slider.height / 2))}));
    ASSERT_TRUE(xdotool({"click", "4"}));
    EXPECT_TRUE(gallery.waitForLine("StyledScrollableSlider complete: 50.250000")) << "the wheel turned up: a quarter percent of 0 to 100";
    ASSERT_TRUE(xdotool({"click", "--repeat", "3", "--delay", "50", "5"}));
    EXPECT_TRUE(gallery.waitForLine("StyledScrollableSlider complete: 49.500000"));
    for (const auto& line : linesOf(gallery, "StyledScrollableSlider"))
        EXPECT_EQ(line.rfind("complete: ", 0), 0u) << line;
}

TEST_F(GalleryWindow, theWheelStepsTheTrackingSliderOnceAnEventAndSendsItsAction)
{
    const Frame slider = frames.at("TrackingSlider");
    const XDisplayTester::Geometry at = xserver.geometry(window);
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(at.x + int(slider.x + slider.width / 2)), std::to_string(at.y + int(slider.y + slider.height / 2))}));
    ASSERT_TRUE(xdotool({"click", "4"}));
    EXPECT_TRUE(gallery.waitForLine("TrackingSlider action: 0.510000")) << "the wheel up: one increment, however small the turn";
    ASSERT_TRUE(xdotool({"click", "--repeat", "2", "--delay", "50", "5"}));
    EXPECT_TRUE(gallery.waitForLine("TrackingSlider action: 0.490000"));
}

TEST_F(GalleryWindow, aDragOnTheSliderStartsGoesOnAndCompletes)
{
    const Frame slider = frames.at("StyledSlider");
    const XDisplayTester::Geometry at = xserver.geometry(window);
    const int y = at.y + int(slider.y + slider.height / 2);
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(at.x + int(slider.x) + 6), std::to_string(y)}));
    ASSERT_TRUE(xdotool({"mousedown", "1"}));
    for (const int step : {20, 40, 60})
        ASSERT_TRUE(xdotool({"mousemove", "--sync", std::to_string(at.x + int(slider.x) + 6 + step), std::to_string(y)}));
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    ASSERT_TRUE(Testing::pollUntil([&] {
        const auto lines = linesOf(gallery, "StyledSlider");
        return !lines.empty() && lines.back().rfind("complete", 0) == 0;
    }, 30)) << "the drag did not complete";

    const auto lines = linesOf(gallery, "StyledSlider");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front().rfind("started: ", 0), 0u) << lines.front();
    EXPECT_EQ(lines.back().rfind("complete: ", 0), 0u) << lines.back();
    for (std::size_t index = 1; index + 1 < lines.size(); ++index)
        EXPECT_EQ(lines[index].rfind("ongoing: ", 0), 0u) << lines[index];
    EXPECT_GT(std::stod(lines.back().substr(10)), std::stod(lines.front().substr(9))) << "dragged to the right, the value rose";
}

// The gallery at a scale on an X server of the test's own, whose screen takes the whole window at
// 2x too, so that every control can be clicked.
class GalleryAtScale : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!server.displayName())
            GTEST_SKIP() << "no X server of the test's own: scripts/setup.sh installs Xvfb";
        shared = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        setenv("DISPLAY", server.displayName()->c_str(), 1);
        xserver.emplace();
        ASSERT_TRUE(xserver->isAvailable()) << xserver->unavailableReason();
        gallery.emplace(GetParam());
        ASSERT_TRUE(gallery->started());
        const auto shown = xserver->waitForWindow("Lintel gallery", 20);
        ASSERT_TRUE(shown) << "no gallery window";
        window = *shown;
    }
    void TearDown() override
    {
        gallery.reset();
        xserver.reset();
        setenv("DISPLAY", shared.c_str(), 1);
    }

    // A click at the middle of a control.
    void click(const Frame& frame) const
    {
        const XDisplayTester::Geometry at = xserver->geometry(window);
        const int x = at.x + int((frame.x + frame.width / 2) * GetParam());
        const int y = at.y + int((frame.y + frame.height / 2) * GetParam());
        ASSERT_GE(x, 0);
        ASSERT_LT(x, screenWidth) << "the window lies on the screen";
        ASSERT_TRUE(xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"}));
    }
    // Clicks Show Sheet and answers the sheet's window once it shows; none when it does not.
    std::optional<unsigned long> openSheet() const
    {
        const XDisplayTester::Geometry parent = xserver->geometry(window);
        // Away first: a synchronous move to where the pointer already is waits for a move that
        // does not come.
        xdotool({"mousemove", std::to_string(parent.x + 2), std::to_string(parent.y + 2)});
        click(gallery->frames().at("Show Sheet"));
        std::optional<unsigned long> sheet;
        const bool shown = Testing::pollUntil([&] {
            for (const unsigned long candidate : xserver->windows())
                if (candidate != window && xserver->transientFor(candidate) == window)
                    sheet = candidate;
            return sheet.has_value();
        }, 30);
        return shown ? sheet : std::nullopt;
    }
    // The window's pixels inside a control's frame, rows from the top.
    std::vector<std::uint32_t> pixelsIn(const Frame& frame) const
    {
        const int scale = GetParam();
        const XDisplayTester::Geometry at = xserver->geometry(window);
        const std::vector<std::uint32_t> all = xserver->pixels(window);
        std::vector<std::uint32_t> inside;
        for (int y = int(frame.y * scale); y < int((frame.y + frame.height) * scale) && y < at.height; ++y)
            for (int x = int(frame.x * scale); x < int((frame.x + frame.width) * scale) && x < at.width; ++x)
                inside.push_back(all[std::size_t(y) * std::size_t(at.width) + std::size_t(x)]);
        return inside;
    }
    // The pixels inside the frame once two looks 100 ms apart agree; none when they never do.
    std::optional<std::vector<std::uint32_t>> settledPixelsIn(const Frame& frame) const
    {
        std::vector<std::uint32_t> last = pixelsIn(frame);
        int agreeing = 0;
        const bool settled = Testing::pollUntil([&] {
            std::vector<std::uint32_t> now = pixelsIn(frame);
            agreeing = now == last ? agreeing + 1 : 0;
            last = std::move(now);
            return agreeing >= 1;
        }, 30, std::chrono::milliseconds(100));
        return settled ? std::optional(last) : std::nullopt;
    }
    static constexpr int screenWidth = 2900;
    AppKit::PrivateXServer server{std::to_string(screenWidth) + "x1700"};
    std::string shared;
    std::optional<XDisplayTester> xserver;
    std::optional<GalleryProcess> gallery;
    unsigned long window = 0;
};

TEST_P(GalleryAtScale, everyControlIsClickedOnceAndTheProgramStillRuns)
{
    const auto frames = gallery->frames();
    ASSERT_FALSE(frames.empty());
    for (const auto& [row, frame] : frames) {
        SCOPED_TRACE(row);
        // Its window stays until closed; a case of its own shows it.
        if (row == "Show Window")
            continue;
        click(frame);
        // A menu the click opened closes on Escape; a control that opens none is left as it is. A
        // menu that shows only after the wait closes at the next click, outside it.
        if (xserver->waitForWindows(2, 0.4)) {
            EXPECT_TRUE(xserver->escapeUntilWindows(1, 30)) << "Escape did not close the menu";
        }
        ASSERT_TRUE(gallery->running()) << "the click ended the program";
    }
    EXPECT_EQ(xserver->waitForWindow("Lintel gallery", 30), window) << "its window still shows";
}

TEST_P(GalleryAtScale, aButtonThatGaveUpTheKeyboardShowsNoRing)
{
    const auto frames = gallery->frames();
    const Frame apply = frames.at("StyledButton");
    // The pointer off the controls, the window drawn: the button shows more than its ground.
    const XDisplayTester::Geometry at = xserver->geometry(window);
    ASSERT_TRUE(xdotool({"mousemove", "--sync", std::to_string(at.x + 2), std::to_string(at.y + 2)}));
    ASSERT_TRUE(Testing::pollUntil([&] { const auto shown = pixelsIn(apply); return std::adjacent_find(shown.begin(), shown.end(), std::not_equal_to{}) != shown.end(); }, 30));
    const auto plain = pixelsIn(apply);
    click(apply);
    ASSERT_TRUE(Testing::pollUntil([&] { return pixelsIn(apply) != plain; }, 10)) << "the button shows its ring";
    click(frames.at("StyledButton, fixed width 150"));
    click(frames.at("CornerButton"));
    EXPECT_TRUE(Testing::pollUntil([&] { return pixelsIn(apply) == plain; }, 10)) << "after two other buttons took the keyboard";
}

TEST_P(GalleryAtScale, tabFromTheFirstTextFieldThenTypingChangesTheNextField)
{
    click(gallery->frames().at("StyledTextField"));
    ASSERT_TRUE(xdotool({"key", "--delay", "100", "Tab"}));
    ASSERT_TRUE(xdotool({"type", "--delay", "50", "42"}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_TRUE(gallery->waitForLine("ValidatingTextField action: 42"));
    for (const auto& line : gallery->lines())
        EXPECT_EQ(line.rfind("StyledTextField ", 0), std::string::npos) << line;
}

TEST_P(GalleryAtScale, aPopUpsMenuIsAtLeastAsWideAsItsButton)
{
    const Frame popUp = gallery->frames().at("StyledPopUpButton");
    const auto before = xserver->windows();
    click(popUp);
    ASSERT_TRUE(xserver->waitForWindows(2, 30)) << "the menu shows";
    for (const unsigned long shown : xserver->windows()) {
        if (std::find(before.begin(), before.end(), shown) == before.end()) {
            EXPECT_GE(xserver->geometry(shown).width, popUp.width * GetParam());
        }
    }
    EXPECT_TRUE(xserver->escapeUntilWindows(1, 30));
}

TEST_P(GalleryAtScale, aSheetHangsFromTheWindowsTitleBarAndEndsOnEscapeOrControlPeriodWhereverTheFocusIs)
{
    const XDisplayTester::Geometry parent = xserver->geometry(window);
    const auto sheet = openSheet();
    ASSERT_TRUE(sheet) << "a transient of the gallery's window shows";
    const XDisplayTester::Geometry shown = xserver->geometry(*sheet);
    EXPECT_NEAR(shown.x + shown.width / 2.0, parent.x + parent.width / 2.0, GetParam()) << "centred across the window";
    // Under a window manager its title bar stands there.
    EXPECT_GE(shown.y, parent.y) << "hanging from the top of its content";
    EXPECT_LE(shown.y, parent.y + 32);
    EXPECT_TRUE(Testing::pollUntil([&] { return xserver->hasInputFocus(*sheet); }, 30)) << "with the keyboard";
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(gallery->waitForLine("Show Sheet action: sheet ended"));
    EXPECT_TRUE(xserver->waitForWindows(1, 30)) << "off the screen";

    // A click inside and some typing, then Control-period.
    const auto again = openSheet();
    ASSERT_TRUE(again);
    const XDisplayTester::Geometry field = xserver->geometry(*again);
    ASSERT_TRUE(Testing::pollUntil([&] { return xserver->hasInputFocus(*again); }, 30));
    ASSERT_TRUE(xdotool({"mousemove", "--sync", std::to_string(field.x + field.width / 2), std::to_string(field.y + field.height / 2), "click", "1"}));
    ASSERT_TRUE(xdotool({"type", "--delay", "50", "ab"}));
    ASSERT_TRUE(xdotool({"key", "ctrl+period"}));
    EXPECT_TRUE(Testing::pollUntil([&] {
        const auto lines = gallery->lines();
        return std::ranges::count(lines, std::string("Show Sheet action: sheet ended")) == 2;
    }, 30)) << "ended again";
    EXPECT_TRUE(xserver->waitForWindows(1, 30));
}

TEST_P(GalleryAtScale, theSettingsFormsFieldShowsEachKeyAsItIsTyped)
{
    const Frame form = gallery->frames().at("LintelSettings");
    // The form's text field: past its 20-point margin, the 110-point label column and 8 more,
    // its middle 30 points above the form's bottom.
    const Frame field{form.x + 20 + 110 + 8, form.y + form.height - 40, 40, 20};
    const XDisplayTester::Geometry at = xserver->geometry(window);
    ASSERT_TRUE(xdotool({"mousemove", "--sync", std::to_string(at.x + 2), std::to_string(at.y + 2)}));
    ASSERT_TRUE(Testing::pollUntil([&] {
        const auto shown = pixelsIn(form);
        return std::adjacent_find(shown.begin(), shown.end(), std::not_equal_to{}) != shown.end();
    }, 30)) << "the form is drawn";
    const auto before = settledPixelsIn(form);
    ASSERT_TRUE(before);
    click(field);
    ASSERT_TRUE(Testing::pollUntil([&] { return pixelsIn(form) != *before; }, 30)) << "the field shows its focus";
    const auto focused = settledPixelsIn(form);
    ASSERT_TRUE(focused);
    ASSERT_TRUE(xdotool({"type", "X"}));
    ASSERT_TRUE(Testing::pollUntil([&] { return pixelsIn(form) != *focused; }, 30)) << "the key shows before anything else happens";
    const auto typed = settledPixelsIn(form);
    ASSERT_TRUE(typed);
    ASSERT_TRUE(xdotool({"type", "Y"}));
    EXPECT_TRUE(Testing::pollUntil([&] { return pixelsIn(form) != *typed; }, 30)) << "and the next";
}

TEST_P(GalleryAtScale, aSheetJustShownTakesTypingInItsField)
{
    const auto sheet = openSheet();
    ASSERT_TRUE(sheet) << "a transient of the gallery's window shows";
    ASSERT_TRUE(Testing::pollUntil([&] { return xserver->hasInputFocus(*sheet); }, 30));
    ASSERT_TRUE(xdotool({"type", "--delay", "50", "ab"}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_TRUE(gallery->waitForLine("Show Sheet named: ab")) << "typed without a click into the field";
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(gallery->waitForLine("Show Sheet action: sheet ended"));
}

// The gallery's typing and LintelSlider's clicks, once the gallery has the keyboard back from a
// window it showed: on a server without a window manager the display keeps the keyboard with the
// window shown, and hands it the pointer while a button is held.
TEST_P(GalleryAtScale, afterASecondWindowTheGallerysSliderAndFieldTakeItsClicksAndKeys)
{
    const auto frames = gallery->frames();
    click(frames.at("Show Window"));
    ASSERT_TRUE(xserver->waitForWindow("Window controller", 30)) << "the controller's window shows";
    const XDisplayTester::Geometry at = xserver->geometry(window);
    const auto clickAt = [&](double x, double y) {
        ASSERT_TRUE(xdotool({"mousemove", "--sync", std::to_string(at.x + int(x * GetParam())), std::to_string(at.y + int(y * GetParam())),
                             "click", "1"}));
    };
    // The first click makes the gallery key; it falls on its ground.
    clickAt(4, 4);
    // The track runs from 16 to 204 across the slider (0 to 100): each click away from the knob
    // moves it there and completes.
    const Frame slider = frames.at("LintelSlider");
    for (const int along : {118, 48, 28})
        clickAt(slider.x + 16 + along, slider.y + slider.height / 2);
    const std::vector<std::string> expected{"complete: 62.765957", "complete: 25.531915", "complete: 14.893617"};
    EXPECT_TRUE(Testing::pollUntil([&] { return linesOf(*gallery, "LintelSlider").size() >= expected.size(); }, 30));
    EXPECT_EQ(linesOf(*gallery, "LintelSlider"), expected);

    click(frames.at("ValidatingTextField"));
    ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
    ASSERT_TRUE(xdotool({"type", "--delay", "50", "42"}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_TRUE(gallery->waitForLine("ValidatingTextField action: 42")) << "the keys went to the gallery";
}

// Escape takes back what was typed and keeps the keyboard in the field: Return then sends the
// value the field held before.
TEST_P(GalleryAtScale, escapeInAFieldShowsItsValueAgainAndKeepsTheKeyboard)
{
    click(gallery->frames().at("ValidatingTextField"));
    ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
    ASSERT_TRUE(xdotool({"type", "3"}));
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_TRUE(gallery->waitForLine("ValidatingTextField action: 7.5"));
    for (const auto& line : gallery->lines())
        EXPECT_NE(line, "ValidatingTextField action: 3");
}

INSTANTIATE_TEST_SUITE_P(Scales, GalleryAtScale, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return "at" + std::to_string(info.param) + "x"; });

} // namespace

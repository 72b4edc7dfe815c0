#include "support/HostProgram.h"
#include "support/TestSignals.h"

#include "ZentropeExtension/Editor/MainView.h"
#include "ZentropeExtension/Parameters/ParameterAddress.h"
#include "zentrope-host/AudioFile.h"

#include "Festoon/FestoonCore/FontRegistration.h"
#include "Festoon/FestoonDialsCore/DialLabel.h"
#include "Festoon/FestoonCore/tests/support/BuiltExtension.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/testing/PrivateXServer.h"
#include "AppKit/testing/XDisplayTester.h"
#include "CoreGraphics/CGBitmapContext.h"
#include "SwiftUI/testing/HostingTester.h"
#include "testing/PollUntil.h"
#include "testing/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Zentrope;

namespace {

using AppKit::XDisplayTester;
using AppKit::xdotool;
using SwiftUI::CGPoint;
using testing::HasSubstr;
namespace fs = std::filesystem;
using Testing::pollUntil;
using Testing::TemporaryFolder;

constexpr const char* windowTitle = "Varnholt: Zentrope";
constexpr double deviceRate = 44100; // the tone's, which the host asks the disk driver for, and gets

// The editor as it looks when its model holds the defaults, drawn off screen at the scale, by
// the same code the plug-in draws it with; and where its controls are, in points.
class OffscreenEditor : BuiltExtensionAsMainBundle {
public:
    OffscreenEditor()
    {
        // As the extension does when it is loaded.
        Festoon::registerFonts();
        tester.settle();
    }

    std::unique_ptr<CoreGraphics::CGBitmapContext> render(int scale)
    {
        auto bitmap = std::make_unique<CoreGraphics::CGBitmapContext>(SwiftUI::CGSize{738, 512}, scale);
        bitmap->translateBy(0, 512);
        bitmap->scaleBy(1, -1);
        AppKit::NSGraphicsContext::saveGraphicsState();
        AppKit::NSGraphicsContext::setCurrent(std::make_shared<AppKit::NSGraphicsContext>(
            std::shared_ptr<CoreGraphics::CGContext>(bitmap.get(), [](auto*) {}), true));
        tester.host().draw();
        AppKit::NSGraphicsContext::restoreGraphicsState();
        return bitmap;
    }

    // The value under the dial of that name (the nth of that name from the left), where a click
    // starts typing a value.
    CGPoint dialValue(std::string_view name, std::size_t nth = 0) const
    {
        using SwiftUI::detail::Node;
        const Node* title = tester.findText(name, nth)->node;
        const Node* label = title;
        while (label && !dynamic_cast<const SwiftUI::detail::CustomViewNode<Festoon::DialLabel>*>(label))
            label = label->parent();
        const auto inLabel = [label](const Node& node) {
            for (const Node* around = &node; around != nullptr; around = around->parent())
                if (around == label)
                    return true;
            return false;
        };
        // The label's texts: its name, then its value and the value's unit.
        const auto value = [&](const Node& node) {
            return node.info().role == SwiftUI::detail::NodeInfo::Role::text && &node != title && inLabel(node);
        };
        return tester.find(value)->center();
    }
    // The editor as it looks once the parameter holds the value.
    void show(ParameterAddress address, float value)
    {
        settings->parameter(address)->setValue(value, Festoon::ParameterEditor::parameterObserver, Festoon::ParameterEditorState::change);
        tester.settle();
    }
    CGPoint dryDial() const { return tester.findImage("knobs/chaos-dial-large-grey")->center(); }
    CGPoint distortionA() const { return tester.findText("A")->center(); }
    CGPoint presetMenu() const { return tester.findImage("button-preset")->center(); }

private:
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    SwiftUI::HostingTester tester{SwiftUI::View(MainView(16, 24)).environment(settings), {738, 512}};
};

// xdotool's names of the keys that type the text.
std::vector<std::string> keysTyping(std::string_view text)
{
    std::vector<std::string> keys;
    for (const char character : text)
        keys.push_back(character == '-' ? "minus" : character == '.' ? "period" : std::string(1, character));
    return keys;
}

// The level, in dB, of the last `seconds` of what the disk audio driver wrote by the time the
// file held `bytes`: stereo 32-bit float frames at the device's rate.
double levelBefore(const fs::path& played, std::uintmax_t bytes, double seconds)
{
    const std::size_t frames = static_cast<std::size_t>(seconds * deviceRate);
    const std::uintmax_t frameBytes = 2 * sizeof(float);
    const std::uintmax_t end = bytes / frameBytes * frameBytes;
    std::vector<float> samples(2 * frames);
    std::ifstream file(played, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(end - frames * frameBytes));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    double power = 0;
    for (const float sample : samples)
        power += static_cast<double>(sample) * sample;
    return 10 * std::log10(power / static_cast<double>(samples.size()) + 1e-20);
}

// Bytes of `seconds` of what the disk audio driver writes.
std::uintmax_t bytesOfAudio(double seconds)
{
    return static_cast<std::uintmax_t>(seconds * deviceRate) * 2 * sizeof(float);
}

// Every sample the disk audio driver wrote.
std::vector<float> samplesOf(const fs::path& played)
{
    std::vector<float> samples(fs::file_size(played) / sizeof(float));
    std::ifstream file(played, std::ios::binary);
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

// The host's editor on an X server, playing a tone to SDL's disk driver, worked with real input.
class EditorWindow : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!xserver.isAvailable())
            GTEST_SKIP() << xserver.unavailableReason();
        writeAudioFile(folder / "tone.wav", sineTone(110, 0.5f, 2, 44100, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    }

    std::unique_ptr<HostProcess> startEditor(const std::string& audioDriver = "disk",
                                             const HostProcess::Environment& more = {}, const std::string& input = "tone.wav")
    {
        HostProcess::Environment environment{{"SDL_VIDEODRIVER", "x11"},
                                             {"SDL_AUDIODRIVER", audioDriver},
                                             {"SDL_DISKAUDIOFILE", (folder / "played.raw").string()},
                                             {"ZENTROPE_SCALE", std::to_string(GetParam())}};
        environment.insert(environment.end(), more.begin(), more.end());
        return std::make_unique<HostProcess>(std::vector<std::string>{"edit", input}, folder.path(), environment);
    }

    // The editor's window once it shows a picture that has stopped changing.
    std::optional<unsigned long> settledWindow()
    {
        const auto window = xserver.waitForWindow(windowTitle, 20);
        if (!window || !settles(*window))
            return std::nullopt;
        return window;
    }

    // Whether the window's picture stops changing within 30 s (a sanitizer build on a busy
    // machine): the host has caught up with the input sent so far.
    bool settles(unsigned long window) const
    {
        std::vector<std::uint32_t> last;
        return pollUntil([&] {
            std::vector<std::uint32_t> now = xserver.pixels(window);
            const bool still = !now.empty() && now == last && now.front() != now.back();
            last = std::move(now);
            return still;
        }, 30, std::chrono::milliseconds(100));
    }

    // xdotool's words to move the pointer to a point of the editor.
    std::vector<std::string> moveTo(unsigned long window, CGPoint point) const
    {
        const auto geometry = xserver.geometry(window);
        return {"mousemove", std::to_string(geometry.x + std::lround(point.x * GetParam())),
                std::to_string(geometry.y + std::lround(point.y * GetParam()))};
    }

    // Drags the knob at `dial` down as a hand does: a press, a move past the knob's 6 points that
    // starts its turn, then steps of `step` points, each once the window shows the last, `steps`
    // of them or until `done` holds. A knob turns from where the host first sees the drag, and a
    // window manager that still holds the pointer as it looks at the press hands the host the
    // moves made meanwhile as one: the first step may show nothing. Whether every other did.
    bool dragKnobDown(unsigned long window, CGPoint dial, double step, int steps, const std::function<bool()>& done = [] { return false; })
    {
        std::vector<std::string> press = moveTo(window, dial);
        press.insert(press.end(), {"mousedown", "1"});
        const std::vector<std::string> start = moveTo(window, {dial.x, dial.y + 8});
        press.insert(press.end(), start.begin(), start.end());
        if (!xdotool(press))
            return false;
        bool turned = true;
        for (int taken = 1; taken <= steps && turned && !done(); ++taken) {
            const std::vector<std::uint32_t> before = xserver.pixels(window);
            const bool shown = xdotool(moveTo(window, {dial.x, dial.y + 8 + step * taken}))
                               && pollUntil([&] { return xserver.pixels(window) != before || done(); }, taken == 1 ? 10 : 30);
            turned = shown || taken == 1;
        }
        return xdotool({"mouseup", "1"}) && turned;
    }

    HostRun closeAndWait(std::unique_ptr<HostProcess>& host, unsigned long window)
    {
        xserver.close(window);
        const std::optional<HostRun> run = host->waitFor(20);
        return run.value_or(HostRun{-1, "", "did not end after its window was closed"});
    }

    XDisplayTester xserver;
    TemporaryFolder folder;
};

TEST_P(EditorWindow, showsTheEditorAsItIsDrawnOffScreenAndHearsEveryDragAndClick)
{
    OffscreenEditor editor;
    auto host = startEditor();
    const std::optional<unsigned long> window = settledWindow();
    ASSERT_TRUE(window) << "no editor window";
    const int scale = GetParam();
    const auto geometry = xserver.geometry(*window);
    ASSERT_EQ(geometry.width, 738 * scale);
    ASSERT_EQ(geometry.height, 512 * scale);
    const std::vector<std::uint32_t> before = xserver.pixels(*window);
    EXPECT_LT(AppKit::differingShare(before, geometry.width, geometry.height, *editor.render(scale), 3), 0.002)
        << "the window shows what the editor draws off screen";

    // The tone beats with the oscillators under it: its level before the edits is taken over a
    // second of it.
    ASSERT_TRUE(pollUntil([&] { return fs::file_size(folder / "played.raw") >= bytesOfAudio(1.5); }, 30))
        << "the host did not play a second and a half of the tone";
    const std::uintmax_t playedBefore = fs::file_size(folder / "played.raw");
    // Dry down by 100 points; then distortion A, once the host has taken the drag in. (Far from
    // the knob, the click starts a count of its own, however soon SDL reads it.)
    ASSERT_TRUE(dragKnobDown(*window, editor.dryDial(), 10, 10)) << "the knob did not turn at every step of the drag";
    ASSERT_TRUE(settles(*window));
    std::vector<std::string> click = moveTo(*window, editor.distortionA());
    click.insert(click.end(), {"click", "1"});
    ASSERT_TRUE(xdotool(click));
    // Half a second of what the unit played since, however fast this machine renders it.
    const std::uintmax_t playedAtEdits = fs::file_size(folder / "played.raw");
    ASSERT_TRUE(pollUntil([&] { return fs::file_size(folder / "played.raw") >= playedAtEdits + bytesOfAudio(0.5); }, 30))
        << "the host did not play half a second after the edits";
    const std::uintmax_t playedAfter = fs::file_size(folder / "played.raw");
    const std::vector<std::uint32_t> after = xserver.pixels(*window);

    const HostRun run = closeAndWait(host, *window);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, testing::ContainsRegex("^played [0-9.]+ s at 44100 Hz, [0-9]+ of [0-9]+ callbacks late \\(the longest took [0-9.]+ of its 5.80 ms\\); "
                                                "changed in the editor: Dry=-[0-9.]+, Distortion=A\n$"));
    EXPECT_NE(before, after) << "the window shows the edits";
    EXPECT_GT(std::abs(levelBefore(folder / "played.raw", playedAfter, 0.3) - levelBefore(folder / "played.raw", playedBefore, 1.0)), 3)
        << "the edits are heard";
}

// The fault of a knob flicked within one display frame: the release undid the flick.
TEST_P(EditorWindow, aKnobFlickedWithinOneDisplayFrameKeepsTheValueItWasFlickedTo)
{
    if (xserver.windowManagerRuns())
        GTEST_SKIP() << "a window manager holds the pointer while it takes a press to raise the window, and the server "
                        "merges the moves that come meanwhile into one, which a knob takes as the drag's start alone: "
                        "no flick of several moves within a frame reaches the window";
    OffscreenEditor editor;
    auto host = startEditor();
    const std::optional<unsigned long> window = settledWindow();
    ASSERT_TRUE(window) << "no editor window";
    std::vector<std::string> flick = moveTo(*window, editor.dryDial());
    flick.insert(flick.end(), {"mousedown", "1"});
    for (const double down : {20.0, 40.0}) {
        const auto move = moveTo(*window, {editor.dryDial().x, editor.dryDial().y + down});
        flick.insert(flick.end(), move.begin(), move.end());
    }
    flick.insert(flick.end(), {"mouseup", "1"});
    const std::vector<std::uint32_t> before = xserver.pixels(*window);
    ASSERT_TRUE(xdotool(flick));
    // The window closes once the host has drawn the knob where the flick left it.
    ASSERT_TRUE(pollUntil([&] { return xserver.pixels(*window) != before; }, 30)) << "the window did not show the flick";
    ASSERT_TRUE(settles(*window));

    const HostRun run = closeAndWait(host, *window);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, testing::ContainsRegex("changed in the editor: Dry=-[0-9.]+\n$"));
}

// The fault of Return in a dial's label: typing ended, the label's field went, and the host
// walked on through what had held it. A value typed and dropped with Escape changes nothing, nor
// does text that is no number; one beyond the range takes its end.
TEST_P(EditorWindow, everyDialsLabelTakesAValueTypedWithReturnAndNotWithEscapeAndThenAKnobTurns)
{
    struct LabelEdit {
        const char* dial;
        std::size_t nth;
        const char* typed;
        ParameterAddress parameter;
        float shown;
    };
    const LabelEdit edits[] = {
        {"OCTAVE", 0, "2", oscillatorOneOctave, 2},    {"PITCH", 0, "2.5", oscillatorOnePitch, 250},
        {"GLIDE", 0, "40", oscillatorOneGlide, 40},    {"OSC 1", 0, "-7", oscillatorOneLevel, -7},
        {"DRY", 0, "abc", dryLevel, 0},                {"OSC 2", 0, "-80", oscillatorTwoLevel, -60},
        {"ENV MOD", 0, "12", pitchEnvelopeAmount, 12}, {"SENSE", 0, "150", triggerSensitivity, 0.2f},
        {"DECAY", 0, "50", pitchEnvelopeAttack, 50},   {"OCTAVE", 1, "-2", oscillatorTwoOctave, -2},
        {"PITCH", 1, "x", oscillatorTwoPitch, 0},      {"GLIDE", 1, "100", oscillatorTwoGlide, 100},
    };
    OffscreenEditor editor;
    auto host = startEditor();
    const std::optional<unsigned long> window = settledWindow();
    ASSERT_TRUE(window) << "no editor window";
    for (const LabelEdit& edit : edits) {
        SCOPED_TRACE(std::string(edit.dial) + " " + std::to_string(edit.nth));
        const std::vector<std::string> toLabel = moveTo(*window, editor.dialValue(edit.dial, edit.nth));
        std::vector<std::string> input = toLabel;
        input.insert(input.end(), {"click", "1", "key", "--delay", "40", "1", "Escape"});
        input.insert(input.end(), toLabel.begin(), toLabel.end());
        input.insert(input.end(), {"click", "1", "key", "--delay", "40"});
        const std::vector<std::string> keys = keysTyping(edit.typed);
        input.insert(input.end(), keys.begin(), keys.end());
        input.push_back("Return");
        ASSERT_TRUE(xdotool(input));
    }
    for (const LabelEdit& edit : edits)
        editor.show(edit.parameter, edit.shown);
    editor.show(dryLevel, -60);
    const auto expected = editor.render(GetParam());
    const auto showsExpected = [&] {
        const auto geometry = xserver.geometry(*window);
        return AppKit::differingShare(xserver.pixels(*window), geometry.width, geometry.height, *expected, 3) < 0.002;
    };
    // Then Dry all the way down, in steps of 25 points (200 take a knob from end to end), until the
    // window shows every value.
    EXPECT_TRUE(dragKnobDown(*window, editor.dryDial(), 25, 16, showsExpected)) << "the knob did not turn at every step of the drag";
    EXPECT_TRUE(pollUntil(showsExpected, 30)) << "the window shows every typed value and the knob turned to its end";

    const HostRun run = closeAndWait(host, *window);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("changed in the editor: Octave1=2, Pitch1=250, Glide1=40, Octave2=-2, Glide2=100, "
                                   "Osc 1 Level=-7, Osc 2 Level=-60, Dry=-60, Sense=0.2, Env Mod=12, Decay=50\n"));
}

// The fault of a window resized beyond the editor's shape: beside the dark editor it showed a
// block of the platform's light window background.
TEST_P(EditorWindow, resizedToAnotherShapeShowsTheEditorAtItsTopLeftOnADarkNeutralGrey)
{
    auto host = startEditor();
    const std::optional<unsigned long> window = settledWindow();
    ASSERT_TRUE(window) << "no editor window";
    const int scale = GetParam();
    for (const SwiftUI::CGSize shape : {SwiftUI::CGSize{900, 400}, SwiftUI::CGSize{450, 500}}) {
        SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
        const int width = static_cast<int>(shape.width) * scale;
        const int height = static_cast<int>(shape.height) * scale;
        ASSERT_TRUE(xdotool({"windowmove", std::to_string(*window), "0", "0", "windowsize", std::to_string(*window),
                             std::to_string(width), std::to_string(height)}));
        // The editor keeps its shape, scaled to fit, at the top left; around it, past the pixel
        // its edge's antialiasing may reach, every pixel is one grey (black before it is drawn).
        const double fit = std::min(shape.width / 738, shape.height / 512);
        const int editorWidth = static_cast<int>(std::ceil(738 * fit * scale));
        const int editorHeight = static_cast<int>(std::ceil(512 * fit * scale));
        std::vector<std::uint32_t> pixels;
        const auto pixel = [&](int x, int y) {
            return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
        };
        std::vector<std::uint32_t> around;
        const bool resized = pollUntil([&] {
            if (xserver.geometry(*window).width != width || xserver.geometry(*window).height != height)
                return false;
            pixels = xserver.pixels(*window);
            if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
                return false;
            around.clear();
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (x > editorWidth || y > editorHeight)
                        around.push_back(pixel(x, y));
            return !around.empty() && around.front() != 0
                   && std::ranges::all_of(around, [&](std::uint32_t pixel) { return pixel == around.front(); });
        }, 30);
        ASSERT_TRUE(resized) << "the window takes the shape and shows one colour around the editor";
        const std::uint32_t grey = around.front();
        const std::uint32_t red = grey >> 16;
        EXPECT_TRUE(red == ((grey >> 8) & 0xFF) && red == (grey & 0xFF) && red < 0x40) << std::hex << grey << " is no dark neutral grey";
        EXPECT_NE(pixel(editorWidth / 2, editorHeight / 2), grey) << "the editor shows in its place";
    }
    const HostRun run = closeAndWait(host, *window);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_P(EditorWindow, thePresetMenuPopsUpOnScreenAndItsKeysChooseAPreset)
{
    OffscreenEditor editor;
    auto host = startEditor();
    const std::optional<unsigned long> window = settledWindow();
    ASSERT_TRUE(window) << "no editor window";
    std::vector<std::string> choose = moveTo(*window, editor.presetMenu());
    choose.insert(choose.end(), {"click", "1"});
    ASSERT_TRUE(xdotool(choose));
    ASSERT_TRUE(xserver.waitForWindows(2, 20)) << "the menu shows in a window of its own";
    // The second preset, "Sqaure Up and Up".
    ASSERT_TRUE(xdotool({"key", "--delay", "80", "Down", "Down", "Return"}));
    EXPECT_TRUE(xserver.waitForWindows(1, 20)) << "the menu is gone";

    const HostRun run = closeAndWait(host, *window);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("changed in the editor: Waveform1=Square, Octave1=1, Pitch1=10, Octave2=2, Pitch2=-5, "
                                   "Osc 1 Level=-24, Osc 2 Level=-38, Dry=-6\n"));
}

TEST_P(EditorWindow, withoutAnAudioOutputShowsTheEditorSilentAndSaysSoOnce)
{
    auto host = startEditor("no such driver");
    const std::optional<unsigned long> window = settledWindow();
    ASSERT_TRUE(window) << "no editor window";
    const HostRun run = closeAndWait(host, *window);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, testing::MatchesRegex("zentrope-host: no audio output: [^\n]*; the editor shows without sound\n"));
    EXPECT_EQ(run.out, "changed in the editor: nothing\n");
}

// The fault of a window destroyed from outside (not asked to close): Xlib ended the program on
// SDL's next request about it, and under a window manager SDL waited for ever, as it destroyed
// its window, for news of an unmap that a destroyed window never sends.
TEST_P(EditorWindow, destroyedFromOutsideClosesAsIfAskedAndEndsCleanly)
{
    auto host = startEditor();
    const std::optional<unsigned long> window = settledWindow();
    ASSERT_TRUE(window) << "no editor window";
    ASSERT_TRUE(xdotool({"windowclose", std::to_string(*window)}));
    const std::optional<HostRun> run = host->waitFor(20);
    ASSERT_TRUE(run) << "it still runs";
    EXPECT_EQ(run->exitCode, 0) << run->err;
    EXPECT_THAT(run->out, HasSubstr("changed in the editor: nothing\n"));
}

// A driver that holds its thread for ten minutes between callbacks keeps neither a closed window
// nor a signal from ending the editor: closed, it ends as always; SIGTERM and SIGINT end it by
// the signal, as they end a render.
TEST_P(EditorWindow, endsWhenClosedOrSignalledWhateverTheDriverHoldsItsThreadFor)
{
    for (const int signal : {0, SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == 0 ? "closed" : strsignal(signal));
        auto host = startEditor("disk", {{"SDL_DISKAUDIODELAY", "600000"}});
        const std::optional<unsigned long> window = settledWindow();
        ASSERT_TRUE(window) << "no editor window";
        if (signal != 0) {
            kill(host->processID(), signal);
        } else {
            xserver.close(*window);
        }
        const std::optional<HostRun> run = host->waitFor(20);
        ASSERT_TRUE(run) << "it still runs";
        if (signal != 0) {
            EXPECT_EQ(run->endingSignal, signal) << run->err;
        } else {
            EXPECT_EQ(run->exitCode, 0) << run->err;
            EXPECT_THAT(run->out, HasSubstr("changed in the editor: nothing\n"));
        }
    }
}

// A file at a rate no audio device runs at plays at the nearest one that devices do run at.
TEST_P(EditorWindow, playsAFileAtARateNoDeviceRunsAtAtTheNearestOneThatDevicesDo)
{
    writeAudioFile(folder / "tone.wav", sineTone(110, 0.5f, 2, 1000, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    auto host = startEditor();
    const std::optional<unsigned long> window = settledWindow();
    ASSERT_TRUE(window) << "no editor window";
    const HostRun run = closeAndWait(host, *window);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, testing::ContainsRegex("^played [0-9.]+ s at 8000 Hz, "));
}

// The fault of a window closed mid-wave: the sound stopped at 0.294 and went on at 0, a click.
// Closed, the editor fades its sound out: its last half millisecond is at a tenth of its level at
// most.
TEST_P(EditorWindow, closedFadesItsSoundOut)
{
    auto host = startEditor();
    const std::optional<unsigned long> window = settledWindow();
    ASSERT_TRUE(window) << "no editor window";
    ASSERT_TRUE(pollUntil([&] { return fs::file_size(folder / "played.raw") >= bytesOfAudio(0.5); }, 30));
    const HostRun run = closeAndWait(host, *window);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::vector<float> played = samplesOf(folder / "played.raw");
    const auto last = static_cast<std::size_t>(std::ranges::find_if(played.rbegin(), played.rend(), [](float sample) { return sample != 0.0f; }).base()
                                                - played.begin());
    ASSERT_GT(last, 2 * static_cast<std::size_t>(0.3 * deviceRate)) << "it played";
    const auto peakOver = [&](double fromSeconds, double toSeconds) {
        float peak = 0;
        for (std::size_t index = last - 2 * static_cast<std::size_t>(fromSeconds * deviceRate);
             index < last - 2 * static_cast<std::size_t>(toSeconds * deviceRate); ++index) {
            peak = std::max(peak, std::fabs(played[index]));
        }
        return peak;
    };
    const float level = peakOver(0.2, 0.05);
    const float end = peakOver(0.0005, 0);
    EXPECT_LT(end, 0.1f * level) << "the sound at " << level << " ended at " << end;
}

// The fault of a file cut short as it played: the loop went silent, the silence was counted as
// input come late, and nothing was said until the window closed, then with "No Error.". It is
// said when it happens, in one line, and what is left of the file goes on looping.
TEST_P(EditorWindow, aFileCutShortAsItPlaysIsSaidWhenItHappensAndWhatIsLeftLoops)
{
    writeSineFile(folder / "take.wav", 110, 0.5f, 30, deviceRate, 2);
    auto host = startEditor("disk", {}, "take.wav");
    const std::optional<unsigned long> window = settledWindow();
    ASSERT_TRUE(window) << "no editor window";
    // Two seconds are left of its thirty.
    fs::resize_file(folder / "take.wav", fs::file_size(folder / "take.wav") - static_cast<std::uintmax_t>(28 * deviceRate) * 4);
    ASSERT_TRUE(pollUntil([&] { return host->errorSoFar().find("ended at") != std::string::npos; }, 30)) << host->errorSoFar();
    // More than is left plays after it was said: the loop has started again.
    const std::uintmax_t playedAtReport = fs::file_size(folder / "played.raw");
    ASSERT_TRUE(pollUntil([&] { return fs::file_size(folder / "played.raw") >= playedAtReport + bytesOfAudio(2.5); }, 60));
    const std::uintmax_t playedAfter = fs::file_size(folder / "played.raw");

    const HostRun run = closeAndWait(host, *window);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, testing::MatchesRegex("zentrope-host: take.wav ended at [0-9]+\\.[0-9][0-9] s: it changed after it was opened\n"));
    EXPECT_THAT(run.out, testing::Not(HasSubstr("came late")));
    EXPECT_GT(levelBefore(folder / "played.raw", playedAfter, 2.5), -30) << "the loop went on sounding";
}

// The fault of an input from a pipe: it was refused, for it cannot be read from its start again.
// It plays, over and over, from memory.
TEST_P(EditorWindow, loopsAnInputFromAPipe)
{
    std::signal(SIGPIPE, SIG_IGN); // a host that fails reading the pipe fails the test, not the test program
    ASSERT_EQ(mkfifo((folder / "take").c_str(), 0600), 0);
    std::thread writer([&] {
        int descriptor = -1;
        const bool opened = pollUntil([&] { return (descriptor = open((folder / "take").c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }, 60);
        if (opened && fcntl(descriptor, F_SETFL, 0) == 0) {
            std::ifstream tone(folder / "tone.wav", std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(tone), std::istreambuf_iterator<char>()};
            for (std::size_t written = 0; written < bytes.size();) {
                const ssize_t count = write(descriptor, bytes.data() + written, bytes.size() - written);
                if (count <= 0)
                    break;
                written += static_cast<std::size_t>(count);
            }
        }
        close(descriptor);
    });
    auto host = startEditor("disk", {}, "take");
    const std::optional<unsigned long> window = settledWindow();
    writer.join();
    ASSERT_TRUE(window) << "no editor window";
    // More than its two seconds: the loop has started again.
    ASSERT_TRUE(pollUntil([&] { return fs::file_size(folder / "played.raw") >= bytesOfAudio(2.5); }, 60));
    const std::uintmax_t playedAfter = fs::file_size(folder / "played.raw");
    const HostRun run = closeAndWait(host, *window);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, testing::StartsWith("played "));
    EXPECT_GT(levelBefore(folder / "played.raw", playedAfter, 0.5), -30) << "the loop went on sounding";
}

INSTANTIATE_TEST_SUITE_P(Scales, EditorWindow, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "at" + std::to_string(info.param) + "x"; });

TEST(EditorWithoutADisplay, saysInOneLineToRunItUnderXvfbRunAndFails)
{
    const TemporaryFolder folder;
    HostProcess host({"edit"}, folder.path(), {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    const std::optional<HostRun> run = host.waitFor(20);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->exitCode, 1);
    EXPECT_THAT(run->err, testing::MatchesRegex("zentrope-host: no display to show windows on [^\n]*xvfb-run[^\n]*\n"));
    EXPECT_EQ(run->out, "");
}

// The fault of a server that went away: Xlib ended the program, and on its way out it waited
// for the server's answers for ever, at full speed.
TEST(EditorWhoseDisplayGoesAway, endsAtOnce)
{
    AppKit::PrivateXServer server;
    if (!server.displayName())
        GTEST_SKIP() << "no X server of the test's own: scripts/setup.sh installs Xvfb";
    const TemporaryFolder folder;
    HostProcess host({"edit"}, folder.path(), {{"DISPLAY", *server.displayName()}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}});
    const std::string shared = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    setenv("DISPLAY", server.displayName()->c_str(), 1);
    const bool shown = XDisplayTester().waitForWindow(windowTitle, 20).has_value();
    setenv("DISPLAY", shared.c_str(), 1);
    ASSERT_TRUE(shown) << "no editor window";
    server.end();
    EXPECT_TRUE(host.waitFor(30)) << "it still runs without its display";
}

} // namespace

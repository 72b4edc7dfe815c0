// The editor on screen, on the X server $DISPLAY names (scripts run it under xvfb-run); each
// skips without one.
// - A drag step of the Dry dial, from the SDL event to the window's pixels presented, at the
//   scale ZENTROPE_SCALE asks for (run once with 1 and once with 2), each step started when the
//   window's next display frame is free. The value's text changes a few milliseconds after the
//   dial, through the editor's poll of the parameters, and waits for the display's next frame:
//   the time holds that wait, the CPU time only the work.
// - The CPU that `zentrope-host edit` uses, silent, with its editor idle for 10 s, as a share of
//   one core.
// - `zentrope-host edit --preset "Distort A Lot"` playing the demo phrase at 44.1 kHz on SDL's
//   disk driver, in callbacks of 256 frames, for its first 2 s (where a cold start shows) and for
//   60 s: the callbacks that came late and how long the longest took.
#include "ZentropeExtension/Editor/MainView.h"
#include "zentrope-host/tests/support/HostProgram.h"

#include "Festoon/FestoonCore/FontRegistration.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/XDisplayTester.h"
#include "Foundation/Bundle.h"
#include "SwiftUI/NSHostingView.h"
#include "SwiftUI/testing/HostingTester.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>

using namespace Zentrope;

namespace {

using Clock = std::chrono::steady_clock;


// Runs the application's loop for a while, sending each event.
void runFor(double seconds)
{
    const auto application = AppKit::NSApplication::shared();
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until)
        if (const auto event = application->nextEvent(AppKit::NSEventMaskAny, Foundation::Date::now().addingTimeInterval(0.005),
                                                      Foundation::RunLoop::Mode::defaultMode, true))
            application->sendEvent(*event);
}

// Sends what the loop has until the window has marked what the events changed and presented it,
// looking every millisecond.
void runUntilPresented(const AppKit::NSWindow& window)
{
    const auto application = AppKit::NSApplication::shared();
    bool marked = false;
    do {
        if (const auto event = application->nextEvent(AppKit::NSEventMaskAny, Foundation::Date::now().addingTimeInterval(0.001),
                                                      Foundation::RunLoop::Mode::defaultMode, true))
            application->sendEvent(*event);
        marked = marked || window.viewsNeedDisplay();
    } while (!marked || window.viewsNeedDisplay());
}

SDL_Event mouse(Uint32 type, Uint32 windowID, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion = {type, SDL_GetTicks(), windowID, 0, SDL_BUTTON_LMASK, x, y, 0, 0};
    } else {
        event.button = {type, SDL_GetTicks(), windowID, 0, SDL_BUTTON_LEFT,
                        static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED), 1, 0, x, y};
    }
    return event;
}

void editorKnobDragStep(benchmark::State& state)
{
    const AppKit::XDisplayTester xserver;
    if (!xserver.isAvailable()) {
        state.SkipWithError(xserver.unavailableReason().c_str());
        return;
    }
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR "/Contents/PlugIns/ZentropeExtension.appex"));
    Festoon::registerFonts();
    AppKit::NSApplication::shared()->finishLaunching();
    const auto settings = std::make_shared<Settings>();
    settings->dryLevel()->setValue(-30, Festoon::ParameterEditor::parameterObserver, Festoon::ParameterEditorState::change);
    const SwiftUI::View editor = SwiftUI::View(MainView(16, 24)).environment(settings);
    const auto window = std::make_shared<AppKit::NSWindow>(CoreGraphics::CGRect{{100, 100}, {738, 512}}, AppKit::NSWindowStyleMask::titled);
    window->setContentView(std::make_shared<SwiftUI::NSHostingView>(editor));
    window->makeKeyAndOrderFront();
    runFor(0.5);
    const double scale = window->backingScaleFactor();
    // The editor's window is the newest SDL window: SDL numbers its windows from 1 upwards, and
    // every repetition of the case opens a new one.
    Uint32 windowID = 0;
    for (Uint32 id = 1; id < 4096; ++id) { // far more windows than any run opens
        if (SDL_GetWindowFromID(id) != nullptr)
            windowID = id;
    }
    const SwiftUI::CGPoint dial = SwiftUI::HostingTester(editor, {738, 512}).findImage("knobs/chaos-dial-large-grey")->center();
    const int x = static_cast<int>(dial.x * scale);
    int y = static_cast<int>(dial.y * scale);
    SDL_Event press = mouse(SDL_MOUSEBUTTONDOWN, windowID, x, y);
    SDL_PushEvent(&press);
    for (int step = 0; step < 5; ++step) {
        SDL_Event begin = mouse(SDL_MOUSEMOTION, windowID, x, y += 4 * static_cast<int>(scale));
        SDL_PushEvent(&begin);
    }
    runFor(0.1);

    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The frames the last step drew are done and the next is free: the step measures its own
        // work, not the wait for the display's next frame.
        runFor(0.05);
        const int direction = (step++ / 20) % 2 == 0 ? 1 : -1;
        SDL_Event move = mouse(SDL_MOUSEMOTION, windowID, x, y += 2 * direction * static_cast<int>(scale));
        state.ResumeTiming();
        SDL_PushEvent(&move);
        runUntilPresented(*window);
    }
    SDL_Event release = mouse(SDL_MOUSEBUTTONUP, windowID, x, y);
    SDL_PushEvent(&release);
    runFor(0.1);
    window->orderOut();
    state.SetLabel("at " + std::to_string(static_cast<int>(scale)) + "x");
}

// The CPU time of a process so far, in seconds.
double cpuSeconds(pid_t process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields 14 and 15, user and system time in clock ticks, after the command's closing bracket.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index)
        if (index >= 14)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Runs `zentrope-host edit` with the arguments and environment, its window on the X server, for
// as long as `meanwhile` takes, then closes the window; what the host did, or none (and the
// benchmark skips, saying why) when its window did not show or it did not end.
std::optional<HostRun> runEditor(benchmark::State& state, const std::vector<std::string>& arguments,
                                 const HostProcess::Environment& environment, const std::function<void(const HostProcess&)>& meanwhile)
{
    const AppKit::XDisplayTester xserver;
    if (!xserver.isAvailable()) {
        state.SkipWithError(xserver.unavailableReason().c_str());
        return std::nullopt;
    }
    HostProcess host(arguments, std::filesystem::temp_directory_path(), environment);
    const auto window = xserver.waitForWindow("Varnholt: Zentrope", 20);
    if (!window) {
        state.SkipWithError("the editor's window did not show");
        return std::nullopt;
    }
    meanwhile(host);
    xserver.close(*window);
    std::optional<HostRun> run = host.waitFor(10);
    if (!run)
        state.SkipWithError("the editor did not end when its window was closed");
    return run;
}

void idleEditorWindowCpu(benchmark::State& state)
{
    for (auto _ : state) {
        double used = 0;
        const auto idle = [&used](const HostProcess& host) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const double before = cpuSeconds(host.processID());
            std::this_thread::sleep_for(std::chrono::seconds(10));
            used = cpuSeconds(host.processID()) - before;
        };
        if (!runEditor(state, {"edit"}, {{"SDL_AUDIODRIVER", "none"}}, idle))
            return;
        state.SetIterationTime(10);
        state.counters["coreShare%"] = 100 * used / 10;
    }
}

void editorAudioCallbacks(benchmark::State& state)
{
    const auto seconds = std::chrono::seconds(state.range(0));
    for (auto _ : state) {
        const std::optional<HostRun> run =
            runEditor(state, {"edit", "--preset", "Distort A Lot"}, {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "/dev/null"}},
                      [seconds](const HostProcess&) { std::this_thread::sleep_for(seconds); });
        if (!run)
            return;
        std::smatch found;
        const std::regex summary(R"(played ([0-9.]+) s at ([0-9]+) Hz, ([0-9]+) of ([0-9]+) callbacks late \(the longest took ([0-9.]+) of its ([0-9.]+) ms\))");
        if (!std::regex_search(run->out, found, summary)) {
            state.SkipWithError("the host said nothing of what it played");
            return;
        }
        state.SetIterationTime(std::stod(found[1]));
        state.counters["rateHz"] = std::stod(found[2]);
        state.counters["late"] = std::stod(found[3]);
        state.counters["callbacks"] = std::stod(found[4]);
        state.counters["longestMs"] = std::stod(found[5]);
        state.counters["budgetMs"] = std::stod(found[6]);
    }
}

} // namespace

BENCHMARK(editorKnobDragStep)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(idleEditorWindowCpu)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();
BENCHMARK(editorAudioCallbacks)->ArgName("seconds")->Arg(2)->Arg(60)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

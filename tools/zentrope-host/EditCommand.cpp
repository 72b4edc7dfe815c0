/*
 * Runs the edit session: opens the input or the demo phrase, instantiates the plug-in, applies a
 * preset, records every parameter's value, then shows the plug-in's editor while LoopRenderer
 * plays the looped input to an AudioOutput. The audio side is optional; when no output opens, the
 * window still shows. NSApplication's run loop blocks until the window's delegate stops it. Then
 * the output stops before the input's reading ahead and the unit's render resources end, and a
 * summary reports the playing, late input and parameters changed since the preset.
 */
#include "zentrope-host/HostCommands.h"

#include "zentrope-host/AudioComponentCatalog.h"
#include "zentrope-host/AudioOutput.h"
#include "zentrope-host/CompactAudio.h"
#include "zentrope-host/DemoPhrase.h"
#include "zentrope-host/HostError.h"
#include "zentrope-host/HostedAudioUnit.h"
#include "zentrope-host/LoopRenderer.h"
#include "zentrope-host/LoopedInput.h"
#include "zentrope-host/OfflineRenderer.h"
#include "zentrope-host/ParameterValues.h"
#include "zentrope-host/PluginPresets.h"
#include "zentrope-host/RemovedOnSignal.h"
#include "zentrope-host/RenderJob.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSViewController.h"
#include "AppKit/NSWindow.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zentrope {

namespace fs = std::filesystem;
using namespace AudioToolbox;

namespace {

// Frames per audio callback: short, so an edit is heard within a few milliseconds.
constexpr int callbackFrames = 256;

// Audio rendered before the device starts, to warm what the first callbacks touch.
constexpr double warmUpSeconds = 0.25;

// The host's window of the editor: closing it ends the session.
class EditorWindowDelegate final : public AppKit::NSWindowDelegate {
public:
    // Stopping the shared application makes run() return in edit, which then tears down the audio
    // and prints the summary.
    void windowWillClose(AppKit::NSWindow&) override { AppKit::NSApplication::shared()->stop(); }
};

// The editor's view in a window of the host's own, at the size the view prefers; the view scales
// with the window, and a window of another shape shows a dark neutral grey around it.
std::shared_ptr<AppKit::NSWindow> showEditor(const std::shared_ptr<AppKit::NSViewController>& controller, const std::string& title,
                                             const std::shared_ptr<AppKit::NSWindowDelegate>& delegate)
{
    // The view's frame is set to the preferred size before the window is built from the
    // controller; the window's minimum content size is half that on each side. viewDidAppear is
    // called once the window is in front.
    const auto& view = controller->view();
    const CoreGraphics::CGSize size = controller->preferredContentSize();
    view->setFrame({{}, size});
    auto window = AppKit::NSWindow::windowWithContentViewController(controller);
    window->setTitle(title);
    window->setBackgroundColor(std::make_shared<AppKit::NSColor>(0.12, 0.12, 0.12, 1));
    window->setContentMinSize({size.width / 2, size.height / 2});
    window->setDelegate(delegate);
    window->center();
    window->makeKeyAndOrderFront();
    controller->viewDidAppear();
    return window;
}

// "Dry=-12 dB, Distortion=A": the parameters whose values differ from those given.
std::string changedParameters(const AUParameterTree& tree, const std::vector<AUValue>& before)
{
    // `before` is indexed as allParameters() is, so it must come from the same tree in the same
    // order; any difference in value counts. With no difference the result is "nothing".
    std::string changed;
    const auto& parameters = tree.allParameters();
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        const AUParameter& parameter = *parameters[index];
        if (parameter.value() == before[index]) {
            continue;
        }
        changed += (changed.empty() ? "" : ", ") + parameter.displayName() + "=" + describeValue(parameter, parameter.value());
    }
    return changed.empty() ? "nothing" : changed;
}

} // namespace

void edit(const EditOptions& options, const fs::path& applicationBundle, std::ostream& out, std::ostream& err)
{
    // A signal ends the session at once, by that signal: nothing the window or the audio device
    // waits for can hold it up.
    endOnSignal();
    // A missing display shows up here; it is turned into a HostError that says how to run under
    // xvfb-run.
    try {
        AppKit::NSApplication::shared()->finishLaunching();
    } catch (const AppKit::DisplayUnavailableError& error) {
        throw HostError(std::string(error.what()) + "; to open the editor without a display, run it under xvfb-run: "
                        + "xvfb-run zentrope-host edit");
    }
    std::unique_ptr<AudioSource> input = openInputOrDemoPhrase(options.input);
    // A pipe is read once, and looped from memory.
    if (!input->canRewind()) {
        // The input is read whole before the plug-in is loaded, and named by its path if it passes
        // compactAudioByteLimit.
        input = std::make_unique<CompactAudio>(*input, options.input->string());
    }
    const auto component = findAudioComponent(applicationBundle, pluginComponentDescription());
    if (!component) {
        throw HostError("no audio unit " + describe(pluginComponentDescription()) + " in " + applicationBundle.string());
    }
    const HostedAudioUnit hosted = instantiateAudioUnit(*component);
    const auto controller = std::dynamic_pointer_cast<AppKit::NSViewController>(hosted.principal);
    const auto tree = hosted.unit->parameterTree();
    if (!controller || !tree) {
        throw HostError(hosted.component.name + " has no editor");
    }
    // A preset given wins; with none, an input file plays with the plug-in's own values and the
    // demo phrase gets demoPresetName.
    const std::optional<std::string> preset = options.preset ? options.preset
                                              : options.input ? std::nullopt
                                                              : std::optional<std::string>(demoPresetName);
    if (preset) {
        for (const auto& [parameter, value] : presetValues(*tree, findPreset(*preset))) {
            parameter->setValue(value);
        }
    }
    // Taken after the preset, so the summary reports only what the editor changed.
    std::vector<AUValue> before;
    for (const auto& parameter : tree->allParameters()) {
        before.push_back(parameter->value());
    }

    const auto channels = static_cast<int>(input->channelCount());
    // Declared before the output, so that they outlive its playing whatever ends the session.
    std::unique_ptr<LoopedInput> looped;
    std::unique_ptr<LoopRenderer> renderer;
    std::unique_ptr<AudioOutput> output;
    // A failure to open the output is reported once and not rethrown: output stays null and every
    // audio step below is skipped.
    try {
        output = std::make_unique<AudioOutput>(channels, callbackFrames, input->sampleRate());
    } catch (const HostError& error) {
        err << "zentrope-host: " << error.what() << "; the editor shows without sound\n";
    }
    if (output) {
        // The looped input takes the output's actual rate, which may differ from the input's; its
        // messages go to err.
        looped = std::make_unique<LoopedInput>(std::move(input), output->sampleRate(), [&err](const std::string& line) {
            err << "zentrope-host: " << line << std::endl;
        });
        // Render resources are allocated for the output's rate and the callback length before the
        // renderer asks the unit for its render block.
        allocateForRendering(*hosted.unit, output->sampleRate(), static_cast<std::uint32_t>(channels), callbackFrames);
        renderer = std::make_unique<LoopRenderer>(*hosted.unit, *looped, callbackFrames);
        // warmUp renders and discards audio, then resets the unit and restarts the loop, so
        // playback still begins at the input's first frame; reading ahead starts only after that.
        renderer->warmUp(static_cast<std::size_t>(warmUpSeconds * output->sampleRate()));
        looped->startReadingAhead();
    }

    const auto delegate = std::make_shared<EditorWindowDelegate>();
    const auto window = showEditor(controller, hosted.component.name, delegate);
    if (output) {
        output->start(*renderer);
    }
    // Blocks until EditorWindowDelegate stops the application.
    AppKit::NSApplication::shared()->run();
    std::optional<std::string> readingFailure;
    if (output) {
        // The output stops first, so no callback renders while reading ahead stops or the unit's
        // render resources are released.
        output->stop();
        readingFailure = looped->stopReadingAhead();
        hosted.unit->deallocateRenderResources();
    }

    // Left empty without an output, so the summary then holds only the parameter changes.
    char playing[200] = "";
    char inputLate[100] = "";
    if (output) {
        // 256 frames at 48000 Hz is 5.33 ms per callback; a longest load of 0.5 prints as 2.67 of
        // its 5.33 ms.
        const double callbackSeconds = callbackFrames / output->sampleRate();
        std::snprintf(playing, sizeof playing,
                      "played %.1f s at %.0f Hz, %llu of %llu callbacks late (the longest took %.2f of its %.2f ms); ",
                      static_cast<double>(output->callbacks()) * callbackSeconds, output->sampleRate(),
                      static_cast<unsigned long long>(output->lateCallbacks()), static_cast<unsigned long long>(output->callbacks()),
                      1000 * output->longestCallbackLoad() * callbackSeconds, 1000 * callbackSeconds);
        if (looped->framesMissed() > 0) {
            std::snprintf(inputLate, sizeof inputLate, "%.2f s of the input came late and played as silence; ",
                          static_cast<double>(looped->framesMissed()) / output->sampleRate());
        }
    }
    out << playing << inputLate << "changed in the editor: " << changedParameters(*tree, before) << "\n";
    if (readingFailure) {
        // The summary is already printed, so a reading failure still reports what played.
        throw HostError(*readingFailure + "; the loop went silent from there on");
    }
}

} // namespace Zentrope

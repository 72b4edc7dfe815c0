#include "zentrope-host/RenderJob.h"

#include "zentrope-host/DemoPhrase.h"
#include "zentrope-host/HostError.h"
#include "zentrope-host/OfflineRenderer.h"
#include "zentrope-host/OutputFormat.h"
#include "zentrope-host/ParameterValues.h"
#include "zentrope-host/PluginPresets.h"
#include "zentrope-host/ProgressBar.h"

#include "Foundation/RunLoop.h"
#include "Foundation/Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Zentrope {

namespace fs = std::filesystem;
using namespace AudioToolbox;

namespace {

fs::path defaultOutputFor(const fs::path& input)
{
    return input.parent_path() / (input.stem().string() + "-zentrope" + input.extension().string());
}

bool sameFile(const fs::path& left, const fs::path& right)
{
    std::error_code leftError;
    std::error_code rightError;
    const fs::path leftPath = fs::weakly_canonical(left, leftError);
    const fs::path rightPath = fs::weakly_canonical(right, rightError);
    std::error_code ignored;
    return (!leftError && !rightError && leftPath == rightPath) || fs::equivalent(left, right, ignored);
}

std::string secondsText(double value, int digits)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*g s", digits, value);
    return text;
}

// The two times, each in three significant digits or as many more as tell them apart.
std::pair<std::string, std::string> distinctSeconds(double first, double second)
{
    int digits = 3;
    while (digits < 17 && secondsText(first, digits) == secondsText(second, digits)) {
        ++digits;
    }
    return {secondsText(first, digits), secondsText(second, digits)};
}

// What the command line sets: values before the render (the preset's, then each --set without a
// time, in order) and changes during it (each --set with a time).
struct ParameterPlan {
    std::vector<std::pair<std::shared_ptr<AUParameter>, AUValue>> valuesBefore;
    std::vector<ScheduledParameterChange> changesDuring;
};

// Throws HostError for an unknown preset, parameter or value, or a time past the input's end, so
// nothing is set unless everything can be.
ParameterPlan planParameters(const AUParameterTree& tree, const RenderOptions& options, const AudioSource& input)
{
    ParameterPlan plan;
    const std::optional<std::string> presetName =
        options.preset ? options.preset : options.input ? std::nullopt : std::optional<std::string>(demoPresetName);
    if (presetName) {
        plan.valuesBefore = presetValues(tree, findPreset(*presetName));
    }
    for (const ParameterSetting& setting : options.settings) {
        auto parameter = findParameter(tree, setting.parameter);
        const AUValue value = parameterValue(*parameter, setting.value);
        if (!setting.seconds) {
            plan.valuesBefore.emplace_back(std::move(parameter), value);
            continue;
        }
        plan.changesDuring.push_back({changeSampleTime(setting, input.frameCount(), input.sampleRate()), parameter->address(), value});
    }
    return plan;
}

// Runs the render on a thread of its own while this thread runs the main run loop, as a host's
// main thread does (the plug-in's timers and main-queue work run there meanwhile); returns the
// unit's status once the render thread has finished, or throws what the render threw.
OSStatus renderOnRenderThread(OfflineRenderer& renderer, const AudioSource& input)
{
    ProgressBar progress(input.frameCount(), input.sampleRate());
    auto progressTimer = std::make_shared<Foundation::Timer>(
        0.1, true, [&](Foundation::Timer&) { progress.update(renderer.framesRendered()); });
    Foundation::RunLoop::main().add(progressTimer, Foundation::RunLoop::Mode::common);

    OSStatus status = noErr;
    std::exception_ptr failure;
    std::thread renderThread([&] {
        try {
            status = renderer.render();
        } catch (...) {
            failure = std::current_exception();
        }
        Foundation::RunLoop::main().stop();
    });
    Foundation::RunLoop::main().run();
    renderThread.join();
    progressTimer->invalidate();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return status;
}

// Where the job's output goes; throws HostError when that would replace the input.
fs::path outputPathFor(const RenderOptions& options)
{
    const fs::path output = options.output ? *options.output : options.input ? defaultOutputFor(*options.input) : demoOutputName;
    if (options.input && sameFile(*options.input, output)) {
        throw HostError(output.string() + ": the output would replace the input; name another with -o");
    }
    return output;
}

// Deallocates the unit's render resources when the render is over, however it ends.
struct RenderResourcesHeld {
    AUAudioUnit& unit;
    ~RenderResourcesHeld() { unit.deallocateRenderResources(); }
};

} // namespace

AUEventSampleTime changeSampleTime(const ParameterSetting& setting, std::size_t frameCount, double sampleRate)
{
    const double seconds = setting.seconds.value_or(0);
    const double duration = static_cast<double>(frameCount) / sampleRate;
    if (seconds > duration) {
        const auto [time, end] = distinctSeconds(seconds, duration);
        throw HostError("--set " + setting.text + ": " + time + " is past the input's end, at " + end);
    }
    if (!(seconds < duration)) {
        const auto [end, lastFrame] = distinctSeconds(duration, static_cast<double>(frameCount - 1) / sampleRate);
        throw HostError("--set " + setting.text + ": " + end + " is the input's end; its last frame is at " + lastFrame);
    }
    // A time nearer the end than the last frame takes the last frame.
    return static_cast<AUEventSampleTime>(std::min(std::round(seconds * sampleRate), static_cast<double>(frameCount - 1)));
}

RenderJob::RenderJob(const RenderOptions& options)
    : jobOptions(options),
      input(openInputOrDemoPhrase(options.input)),
      destination(outputPathFor(options)),
      outputFormat(options.output
                        ? outputFormatFor(*options.output, input->format(), input->sampleRate(), input->channelCount())
                        : input->format()),
      writer(destination, outputFormat, input->sampleRate(), input->channelCount())
{
}

RenderSummary RenderJob::run(AUAudioUnit& unit)
{
    const auto tree = unit.parameterTree();
    if (!tree) {
        throw HostError("the plug-in has no parameter tree");
    }
    ParameterPlan plan = planParameters(*tree, jobOptions, *input);
    for (const auto& [parameter, value] : plan.valuesBefore) {
        parameter->setValue(value);
    }
    allocateForRendering(unit, input->sampleRate(), static_cast<std::uint32_t>(input->channelCount()),
                         jobOptions.blockFrames);
    OfflineRenderer renderer(unit, *input, writer, std::move(plan.changesDuring), jobOptions.blockFrames);
    const OSStatus status = [&] {
        const RenderResourcesHeld held{unit};
        return renderOnRenderThread(renderer, *input);
    }();
    if (status != noErr) {
        throw HostError("the plug-in stopped rendering with status " + std::to_string(status));
    }

    writer.finish();
    RenderSummary summary;
    summary.outputPath = fs::absolute(destination);
    summary.frames = renderer.framesRendered();
    summary.sampleRate = input->sampleRate();
    summary.channels = input->channelCount();
    summary.renderSeconds = renderer.renderSeconds();
    summary.inputFramesMissing = input->framesMissing();
    summary.inputSamplesNotFinite = input->samplesNotFinite();
    summary.inputLevels = renderer.inputLevels();
    summary.outputLevels = renderer.outputLevels();
    summary.clippedSamples = writer.samplesClipped();
    return summary;
}

} // namespace Zentrope

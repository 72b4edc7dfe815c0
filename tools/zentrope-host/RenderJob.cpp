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

#include <exception>
#include <cmath>
#include <cstdio>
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

std::string seconds(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3g s", value);
    return text;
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
    const double duration = static_cast<double>(input.frameCount()) / input.sampleRate();
    for (const ParameterSetting& setting : options.settings) {
        auto parameter = findParameter(tree, setting.parameter);
        const AUValue value = parameterValue(*parameter, setting.value);
        if (!setting.seconds) {
            plan.valuesBefore.emplace_back(std::move(parameter), value);
            continue;
        }
        const auto sampleTime = static_cast<AUEventSampleTime>(std::llround(*setting.seconds * input.sampleRate()));
        if (sampleTime >= static_cast<AUEventSampleTime>(input.frameCount())) {
            throw HostError("--set " + setting.text + ": " + seconds(*setting.seconds) + " is past the input's end, at "
                            + seconds(duration));
        }
        plan.changesDuring.push_back({sampleTime, parameter->address(), value});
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

std::unique_ptr<AudioSource> openInput(const RenderOptions& options)
{
    if (options.input) {
        return std::make_unique<AudioFileReader>(*options.input);
    }
    return std::make_unique<AudioInMemory>(makeDemoPhrase());
}

} // namespace

RenderJob::RenderJob(const RenderOptions& options)
    : jobOptions(options),
      input(openInput(options)),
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

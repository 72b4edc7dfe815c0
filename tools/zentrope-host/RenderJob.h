#pragma once

#include "zentrope-host/AudioFile.h"
#include "zentrope-host/CommandLine.h"
#include "zentrope-host/RenderSummary.h"

#include "AudioToolbox/AUAudioUnit.h"

#include <filesystem>
#include <memory>

namespace Zentrope {

// One render as the command line asks for it. Everything that can be checked without the plug-in
// is checked when the job is made, before any plug-in is loaded; everything else before the
// render starts. The output file is opened when the job is made and is put in place only when
// the render has succeeded. Main thread.
class RenderJob {
public:
    // Opens the input (or makes the demo phrase), settles where the output goes and in what
    // format (that which -o's extension names, else the input's) and opens it. Throws HostError
    // for an input it cannot read, an output that would replace the input, an output name that
    // names no format, or an output that cannot be written.
    explicit RenderJob(const RenderOptions& options);

    // Sets the preset and parameters through the unit's parameter tree, renders on a render
    // thread of its own while this thread runs the main run loop, writing the output as it goes,
    // then puts the output in place.
    // Throws HostError for an unknown preset, parameter or value, a change timed past the
    // input's end, a format the unit refuses, a failed render or a failed write.
    RenderSummary run(AudioToolbox::AUAudioUnit& unit);

private:
    const RenderOptions& jobOptions;
    std::unique_ptr<AudioSource> input;
    std::filesystem::path destination;
    int outputFormat;
    AudioFileWriter writer;
};

// The sample time at which a --set with a time takes effect: the input's frame nearest the time
// (its last frame at worst). Throws HostError, giving both times, for a time at or past the end
// of `frameCount` frames at `sampleRate`.
AudioToolbox::AUEventSampleTime changeSampleTime(const ParameterSetting& setting, std::size_t frameCount, double sampleRate);

// What a render without an input uses: the demo phrase, with this preset (unless another is asked
// for), into this file (unless another is named).
inline constexpr const char* demoPresetName = "Up and Down";
inline constexpr const char* demoOutputName = "zentrope-demo.wav";

} // namespace Zentrope

/*
 * A test audio unit whose kernel copies its input to its output and records every parameter change
 * with the number of frames rendered before it. RecordingUnit wires that kernel into the plug-in's
 * AUProcessHelper and BufferedInputBus, and renders through Zentrope::renderBlock, so tests drive
 * the plug-in's own render path. allocateRenderResources must run before rendering: it sizes the
 * input bus, gives the kernel its frame limit and sets the helper's channel counts. ramp builds
 * input whose sample values reveal where each frame ended up.
 */
#pragma once

#include "zentrope-host/AudioFile.h"
#include "zentrope-host/OfflineRenderer.h"

#include "ZentropeExtension/Kernel/RenderBlock.h"

#include <sndfile.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Zentrope {

// Copies its input to its output and notes, for every parameter it is given, the frame of the
// render it arrived at, in room kept beforehand (rendering allocates nothing).
struct RecordingKernel {
    // Up to 256 changes can be recorded without push_back allocating during a render.
    RecordingKernel() { changes.reserve(256); }

    // This is 0 until the unit's resources are allocated.
    AudioToolbox::AUAudioFrameCount maximumFramesToRender() const noexcept { return frameLimit; }

    void setParameter(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue value, bool markDirty) noexcept
    {
        // The recorded time is the frame count processed before the call. A change applied between
        // sub-blocks therefore records the frame where the split fell, and one applied before any
        // render records 0.
        changes.push_back({static_cast<AudioToolbox::AUEventSampleTime>(framesProcessed), address, value});
        // Once any change arrives with markDirty false, this stays false.
        allMarkedDirty = allMarkedDirty && markDirty;
    }

    void process(const float* const* inputs, std::uint32_t inputCount, float* const* outputs, std::uint32_t outputCount,
                 AudioToolbox::AUAudioFrameCount frameCount) noexcept
    {
        // Only channels present on both sides are copied; any extra output channels are left
        // untouched.
        for (std::uint32_t channel = 0; channel < std::min(inputCount, outputCount); ++channel) {
            std::copy_n(inputs[channel], frameCount, outputs[channel]);
        }
        framesProcessed += frameCount;
    }

    AudioToolbox::AUAudioFrameCount frameLimit = 0;
    std::size_t framesProcessed = 0;
    std::vector<ScheduledParameterChange> changes;
    bool allMarkedDirty = true;
};

// An effect with one input and one output bus on the plug-in's own render path, over the
// recording kernel.
class RecordingUnit : public AudioToolbox::AUAudioUnit {
public:
    RecordingUnit() : AudioToolbox::AUAudioUnit(AudioToolbox::AudioComponentDescription{0x61756678, 0x74657374, 0x566e686c, 0, 0}) {}

    std::shared_ptr<AudioToolbox::AUAudioUnitBusArray> inputBusses() override { return inputs; }
    std::shared_ptr<AudioToolbox::AUAudioUnitBusArray> outputBusses() override { return outputs; }
    AudioToolbox::AUInternalRenderBlock internalRenderBlock() override { return Zentrope::renderBlock(helper); }

    void allocateRenderResources() override
    {
        // The format is read at allocation time, so a format set on the input bus beforehand is
        // the one used.
        const auto format = inputs->operator[](0)->format();
        inputBus.init(format, "Main");
        inputBus.allocateRenderResources(maximumFramesToRender());
        kernel.frameLimit = maximumFramesToRender();
        helper.setChannelCounts(format->channelCount(), outputs->operator[](0)->format()->channelCount());
        AudioToolbox::AUAudioUnit::allocateRenderResources();
    }

    // Only counts calls; the recorded changes and frame count are kept.
    void reset() override { ++resets; }

    RecordingKernel kernel;
    int resets = 0;
    BufferedInputBus inputBus;
    // Declared after kernel and inputBus, which it is built from, so both already exist when it is
    // initialized.
    AUProcessHelper<RecordingKernel> helper{kernel, inputBus};
    std::shared_ptr<AudioToolbox::AUAudioUnitBusArray> inputs = AudioToolbox::AUAudioUnitBusArray::make(
        *this, AudioToolbox::AUAudioUnitBusType::input, {AudioToolbox::AUAudioUnitBus::make(AudioToolbox::AVAudioFormat::standardFormat(44100, 2))});
    std::shared_ptr<AudioToolbox::AUAudioUnitBusArray> outputs = AudioToolbox::AUAudioUnitBusArray::make(
        *this, AudioToolbox::AUAudioUnitBusType::output, {AudioToolbox::AUAudioUnitBus::make(AudioToolbox::AVAudioFormat::standardFormat(44100, 2))});
};

// Each channel counts up from its own base, so a misplaced frame shows.
inline AudioFile ramp(std::size_t channels, std::size_t frames, double sampleRate)
{
    // Sample = frame index + 100000 × channel; for example, channel 1, frame 5 holds 100005. The
    // values stay exact in float only while they are below 2^24 (16777216).
    AudioFile audio{SF_FORMAT_WAV | SF_FORMAT_FLOAT, sampleRate, {}};
    for (std::size_t channel = 0; channel < channels; ++channel) {
        std::vector<float> samples(frames);
        for (std::size_t index = 0; index < frames; ++index) {
            samples[index] = static_cast<float>(index + 100000 * channel);
        }
        audio.channels.push_back(std::move(samples));
    }
    return audio;
}

} // namespace Zentrope

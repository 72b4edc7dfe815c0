#pragma once

#include "zentrope-host/AudioFile.h"
#include "zentrope-host/SignalLevels.h"

#include "AudioToolbox/AUAudioUnit.h"
#include "AudioToolbox/AURenderEvent.h"
#include "AudioToolbox/AudioBufferList.h"

#include <atomic>
#include <cstddef>
#include <vector>

namespace Zentrope {

// A parameter change that reaches the unit as a render event at its sample time.
struct ScheduledParameterChange {
    AudioToolbox::AUEventSampleTime sampleTime = 0; // frames from the start of the input
    AudioToolbox::AUParameterAddress address = 0;
    AudioToolbox::AUValue value = 0;
};

// Readies the unit to render audio of this rate and channel count in blocks of up to
// blockFrames, as a host does before it starts its render thread: both busses take the format,
// the frame limit becomes the block size, and the render resources are allocated. Throws
// HostError when the unit refuses. Main thread.
void allocateForRendering(AudioToolbox::AUAudioUnit& unit, double sampleRate, std::uint32_t channelCount,
                          AudioToolbox::AUAudioFrameCount blockFrames);

// Renders a whole source through an allocated unit into a sink, as a host's render thread does:
// a chunk of the source at a time, each chunk in blocks through the unit's render block, the
// input supplied by the pull-input block, each change delivered as a render event within the
// block that holds its time. Memory stays that of one chunk whatever the source's length, and the
// unit's render calls find everything prepared when the renderer was made.
class OfflineRenderer {
public:
    // Main thread. Changes at or beyond the source's end are never delivered.
    OfflineRenderer(AudioToolbox::AUAudioUnit& unit, AudioSource& source, AudioSink& sink,
                    std::vector<ScheduledParameterChange> changes, AudioToolbox::AUAudioFrameCount blockFrames);
    OfflineRenderer(const OfflineRenderer&) = delete;
    OfflineRenderer& operator=(const OfflineRenderer&) = delete;

    // Render thread, once: renders every block from the start; stops at the first status the unit
    // reports other than noErr and returns it. Throws HostError when the source or sink fails.
    AudioToolbox::OSStatus render();

    // Any thread: frames rendered so far.
    std::size_t framesRendered() const noexcept { return renderedFrameCount.load(std::memory_order_relaxed); }

    // After render(): the seconds it took, from the first block to the last, and the levels of
    // the input and of the output as rendered.
    double renderSeconds() const noexcept { return secondsRendering; }
    SignalLevels inputLevels() const noexcept { return inputMeter.levels(); }
    SignalLevels outputLevels() const noexcept { return outputMeter.levels(); }

private:
    AudioToolbox::OSStatus pullInput(const AudioToolbox::AudioTimeStamp& timestamp,
                                     AudioToolbox::AUAudioFrameCount frameCount,
                                     AudioToolbox::AudioBufferList& inputData) const noexcept;
    // Renders the chunk's frames in blocks into the output chunk.
    AudioToolbox::OSStatus renderChunk(std::size_t frames) noexcept;
    // Links the events of [blockStart, blockEnd) into a list; returns its head, or null.
    const AudioToolbox::AURenderEvent* eventsBefore(AudioToolbox::AUEventSampleTime blockEnd) noexcept;

    AudioSource& source;
    AudioSink& sink;
    AudioToolbox::AUAudioFrameCount framesPerBlock;
    AudioToolbox::AURenderBlock unitRenderBlock;
    AudioToolbox::AURenderPullInputBlock pullInputBlock;
    AudioToolbox::AudioBufferListStorage outputList;
    // One chunk, a whole number of blocks, of input and of output, and pointers to their channels.
    std::vector<std::vector<float>> inputChunk;
    std::vector<std::vector<float>> outputChunk;
    std::vector<float*> inputChannels;
    std::vector<float*> outputChannels;
    std::size_t chunkStart = 0; // frames from the start of the source
    std::vector<AudioToolbox::AURenderEvent> scheduledEvents; // in time order
    std::size_t nextEvent = 0;
    std::atomic<std::size_t> renderedFrameCount{0};
    double secondsRendering = 0;
    LevelMeter inputMeter;
    LevelMeter outputMeter;
};

} // namespace Zentrope

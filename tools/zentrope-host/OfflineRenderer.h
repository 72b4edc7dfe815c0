#pragma once

#include "zentrope-host/AudioFile.h"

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

// Renders a whole input through an allocated unit in blocks, as a host's render thread does:
// through the unit's render block, the input supplied by the pull-input block, each change
// delivered as a render event within the block that holds its time. Everything is prepared when
// it is made, so render() allocates nothing and locks nothing.
class OfflineRenderer {
public:
    // Main thread. Changes at or beyond the input's end are never delivered.
    OfflineRenderer(AudioToolbox::AUAudioUnit& unit, const AudioFile& input,
                    std::vector<ScheduledParameterChange> changes, AudioToolbox::AUAudioFrameCount blockFrames);
    OfflineRenderer(const OfflineRenderer&) = delete;
    OfflineRenderer& operator=(const OfflineRenderer&) = delete;

    // Render thread: renders every block from the start; stops at the first status the unit
    // reports other than noErr and returns it.
    AudioToolbox::OSStatus render() noexcept;

    // Any thread: frames rendered so far.
    std::size_t framesRendered() const noexcept { return renderedFrameCount.load(std::memory_order_relaxed); }

    // Seconds the render took, from the first block to the last. After render().
    double renderSeconds() const noexcept { return secondsRendering; }

    // The rendered audio, in the input's format. After render().
    const AudioFile& output() const noexcept { return renderedAudio; }

private:
    AudioToolbox::OSStatus pullInput(const AudioToolbox::AudioTimeStamp& timestamp,
                                     AudioToolbox::AUAudioFrameCount frameCount,
                                     AudioToolbox::AudioBufferList& inputData) const noexcept;
    // Links the events of [blockStart, blockEnd) into a list; returns its head, or null.
    const AudioToolbox::AURenderEvent* eventsBefore(AudioToolbox::AUEventSampleTime blockEnd) noexcept;

    const AudioFile& source;
    AudioFile renderedAudio;
    AudioToolbox::AUAudioFrameCount framesPerBlock;
    AudioToolbox::AURenderBlock unitRenderBlock;
    AudioToolbox::AURenderPullInputBlock pullInputBlock;
    AudioToolbox::AudioBufferListStorage outputList;
    std::vector<AudioToolbox::AURenderEvent> scheduledEvents; // in time order
    std::size_t nextEvent = 0;
    std::atomic<std::size_t> renderedFrameCount{0};
    double secondsRendering = 0;
};

} // namespace Zentrope

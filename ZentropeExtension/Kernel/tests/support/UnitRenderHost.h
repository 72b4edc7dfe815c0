#pragma once

#include "ZentropeExtension/Kernel/tests/support/TestSignals.h"

#include "AudioToolbox/AUAudioUnit.h"

#include <array>
#include <cstddef>
#include <span>

namespace Zentrope {

// One event a host places in a render call, at a frame offset into the call's buffer.
struct HostEvent {
    AudioToolbox::AUEventSampleTime offset;
    AudioToolbox::AURenderEventType type;
    AudioToolbox::AUParameterAddress address = 0;
    AudioToolbox::AUValue value = 0;
};

// Renders a stereo signal through an allocated unit's render block as a host does, call by call:
// its pull block copies the next frames of the input into the unit's buffers, the output list
// points into the output signal, and each call's events are linked in fixed storage. Once made,
// rendering allocates nothing.
class UnitRenderHost {
public:
    static constexpr std::size_t maximumEvents = 64;

    // The unit must be allocated; input and output must outlive the host and be equally long.
    UnitRenderHost(AudioToolbox::AUAudioUnit& unit, StereoBuffer& input, StereoBuffer& output);
    UnitRenderHost(const UnitRenderHost&) = delete;
    UnitRenderHost& operator=(const UnitRenderHost&) = delete;

    // Renders the next `frames` frames with the events (at most maximumEvents, in time order) and
    // moves on by that many frames whatever the status.
    AudioToolbox::OSStatus renderNext(AudioToolbox::AUAudioFrameCount frames, std::span<const HostEvent> events = {});

    // The first frame of the next call.
    std::size_t position() const noexcept { return nextFrame; }

private:
    StereoBuffer& inputSignal;
    StereoBuffer& outputSignal;
    std::size_t nextFrame = 0;
    AudioToolbox::AURenderBlock unitRenderBlock;
    AudioToolbox::AURenderPullInputBlock pullBlock;
    AudioToolbox::AudioBufferListStorage outputList{2};
    std::array<AudioToolbox::AURenderEvent, maximumEvents> eventStorage{};
};

} // namespace Zentrope

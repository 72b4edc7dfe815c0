#pragma once

#include "AudioToolbox/AURenderEvent.h"
#include "AudioToolbox/AudioBufferList.h"
#include "AudioToolbox/AudioTimeStamp.h"
#include "AudioToolbox/AudioUnitTypes.h"

#include <cstdint>
#include <functional>

namespace AudioToolbox {

// The host's source of a unit's input: fills inputData (whose buffers it may repoint) with
// frameCount frames of input bus inputBusNumber. Called on the render thread.
using AURenderPullInputBlock =
    std::function<OSStatus(AudioUnitRenderActionFlags* actionFlags, const AudioTimeStamp* timestamp,
                           AUAudioFrameCount frameCount, std::int64_t inputBusNumber, AudioBufferList* inputData)>;

// Renders frameCount frames into outputData, applying the events of the list at their times and
// pulling input through pullInputBlock (null: the host gave none). Runs on the render thread:
// allocates nothing, locks nothing.
using AUInternalRenderBlock = std::function<OSStatus(
    AudioUnitRenderActionFlags* actionFlags, const AudioTimeStamp* timestamp, AUAudioFrameCount frameCount,
    std::int64_t outputBusNumber, AudioBufferList* outputData, const AURenderEvent* realtimeEventListHead,
    const AURenderPullInputBlock* pullInputBlock)>;

// What the host calls. Hosts here hand their parameter events straight to the unit, so it has
// the internal block's shape.
using AURenderBlock = AUInternalRenderBlock;

} // namespace AudioToolbox

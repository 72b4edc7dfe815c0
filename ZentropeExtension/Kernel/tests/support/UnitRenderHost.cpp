/*
 * Plays the host's side of rendering an allocated unit. The constructor keeps the unit's render
 * block and builds a pull block over the input signal. Each `renderNext` writes that call's events
 * into fixed storage as a linked list, points the output list at the output signal, and calls the
 * render block. During that call the pull block reads input at the same `nextFrame`, which only
 * advances afterwards.
 */
#include "ZentropeExtension/Kernel/tests/support/UnitRenderHost.h"

#include <algorithm>
#include <cstring>

namespace Zentrope {

using namespace AudioToolbox;

UnitRenderHost::UnitRenderHost(AUAudioUnit& unit, StereoBuffer& input, StereoBuffer& output)
    : inputSignal(input), outputSignal(output), unitRenderBlock(unit.renderBlock())
{
    // The block captures `this`, which is one reason the host cannot be copied. It copies
    // `frameCount` floats from `nextFrame` into at most the first two buffers the unit offers.
    pullBlock = [this](AudioUnitRenderActionFlags*, const AudioTimeStamp*, AUAudioFrameCount frameCount, std::int64_t,
                   AudioBufferList* inputData) {
        const float* channels[] = {inputSignal.left.data() + nextFrame, inputSignal.right.data() + nextFrame};
        for (std::uint32_t buffer = 0; buffer < std::min<std::uint32_t>(inputData->mNumberBuffers, 2); ++buffer) {
            std::memcpy(inputData->mBuffers[buffer].mData, channels[buffer], frameCount * sizeof(float));
        }
        return noErr;
    };
}

OSStatus UnitRenderHost::renderNext(AUAudioFrameCount frames, std::span<const HostEvent> events)
{
    const auto start = static_cast<AUEventSampleTime>(nextFrame);
    // Events past `maximumEvents` are dropped.
    const std::size_t count = std::min(events.size(), maximumEvents);
    for (std::size_t index = 0; index < count; ++index) {
        AUParameterEvent& event = eventStorage[index].parameter;
        // Each event links to the next, and the last gets null, so the unit walks exactly `count`
        // events.
        event.next = index + 1 < count ? &eventStorage[index + 1] : nullptr;
        // Times are absolute: an event at offset 10 in a call starting at frame 512 lands at 522.
        event.eventSampleTime = start + events[index].offset;
        event.eventType = events[index].type;
        // A ramp spans the whole call; other event types get no ramp length.
        event.rampDurationSampleFrames = events[index].type == AURenderEventParameterRamp ? frames : 0;
        event.parameterAddress = events[index].address;
        event.value = events[index].value;
    }
    AudioBufferList* list = outputList.get();
    list->mNumberBuffers = 2;
    list->mBuffers[0] = {1, frames * static_cast<std::uint32_t>(sizeof(float)), outputSignal.left.data() + nextFrame};
    list->mBuffers[1] = {1, frames * static_cast<std::uint32_t>(sizeof(float)), outputSignal.right.data() + nextFrame};

    AudioUnitRenderActionFlags flags = 0;
    // The first member of `AudioTimeStamp` is the sample time, so the call is stamped with its
    // starting frame.
    const AudioTimeStamp timestamp{static_cast<double>(start)};
    // The event list is null when there are no events.
    const OSStatus status = unitRenderBlock(&flags, &timestamp, frames, 0, list, count > 0 ? eventStorage.data() : nullptr, &pullBlock);
    // The position moves on whatever the status, so input and output stay in step with the frames
    // asked for.
    nextFrame += frames;
    return status;
}

} // namespace Zentrope

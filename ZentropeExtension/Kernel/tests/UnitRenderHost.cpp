/*
 * Drives an AUAudioUnit's render block through consecutive stretches of caller-owned stereo
 * buffers, as a host would. Each renderNext call points the output list at output_ from position_,
 * answers pulls from input_ at that same position, and then advances position_ by the frames asked
 * for, whether or not the render succeeded.
 */
#include "ZentropeExtension/Kernel/tests/UnitRenderHost.h"

#include <algorithm>
#include <cstring>

using namespace AudioToolbox;

UnitRenderHost::UnitRenderHost(AUAudioUnit& unit, StereoBuffer& input, StereoBuffer& output)
    : input_(input), output_(output), block_(unit.renderBlock())
{
    // The pull reads position_ while block_ runs, before renderNext advances it, so it copies the
    // input frames that line up with the output stretch, filling at most two buffers.
    pull_ = [this](AudioUnitRenderActionFlags*, const AudioTimeStamp*, AUAudioFrameCount frameCount, std::int64_t,
                   AudioBufferList* inputData) {
        const float* channels[] = {input_.left.data() + position_, input_.right.data() + position_};
        for (std::uint32_t buffer = 0; buffer < std::min<std::uint32_t>(inputData->mNumberBuffers, 2); ++buffer) {
            std::memcpy(inputData->mBuffers[buffer].mData, channels[buffer], frameCount * sizeof(float));
        }
        return noErr;
    };
}

OSStatus UnitRenderHost::renderNext(AUAudioFrameCount frames, std::span<const HostEvent> events)
{
    const auto start = static_cast<AUEventSampleTime>(position_);
    // Only the first maximumEvents events are sent, and the rest are ignored.
    const std::size_t count = std::min(events.size(), maximumEvents);
    for (std::size_t index = 0; index < count; ++index) {
        AUParameterEvent& event = events_[index].parameter;
        event.next = index + 1 < count ? &events_[index + 1] : nullptr;
        // Offsets count from this call's first frame, so offset 10 at position 512 becomes sample
        // time 522.
        event.eventSampleTime = start + events[index].offset;
        event.eventType = events[index].type;
        // A ramp is given the whole call's frame count as its duration.
        event.rampDurationSampleFrames = events[index].type == AURenderEventParameterRamp ? frames : 0;
        event.parameterAddress = events[index].address;
        event.value = events[index].value;
    }
    AudioBufferList* list = outputList_.get();
    list->mNumberBuffers = 2;
    list->mBuffers[0] = {1, frames * static_cast<std::uint32_t>(sizeof(float)), output_.left.data() + position_};
    list->mBuffers[1] = {1, frames * static_cast<std::uint32_t>(sizeof(float)), output_.right.data() + position_};

    AudioUnitRenderActionFlags flags = 0;
    const AudioTimeStamp timestamp{static_cast<double>(start)};
    const OSStatus status = block_(&flags, &timestamp, frames, 0, list, count > 0 ? events_.data() : nullptr, &pull_);
    // Advanced even when the status is an error, so the next call moves on to fresh frames.
    position_ += frames;
    return status;
}

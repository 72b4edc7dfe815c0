#pragma once

#include "ZentropeExtension/Kernel/BufferedInputBus.h"

#include "AudioToolbox/AURenderEvent.h"
#include "AudioToolbox/AudioBufferList.h"
#include "AudioToolbox/AudioTimeStamp.h"
#include "AudioToolbox/AudioUnitTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Zentrope {

// Renders one host buffer through the kernel in slices cut at the sample times of the host's
// parameter events, so each event takes effect at its own frame. Kernel is the unit's DSPKernel
// (a recording stand-in in tests); it provides
//   AUAudioFrameCount maximumFramesToRender() const noexcept;
//   void setParameter(AUParameterAddress address, AUValue value, bool markDirty) noexcept;
//   void process(const float* const* inputs, std::uint32_t inputCount,
//                float* const* outputs, std::uint32_t outputCount, AUAudioFrameCount frameCount) noexcept;
template <class Kernel>
class AUProcessHelper {
public:
    // Refers to the unit's own kernel and input bus, which outlive the helper.
    AUProcessHelper(Kernel& kernel, BufferedInputBus& inputBus) : renderedKernel(kernel), pulledInputBus(inputBus) {}

    Kernel& kernel() noexcept { return renderedKernel; }
    BufferedInputBus& inputBus() noexcept { return pulledInputBus; }

    // Sizes the channel pointers for the bus formats; at each allocation, never while rendering.
    void setChannelCounts(std::uint32_t inputChannelCount, std::uint32_t outputChannelCount)
    {
        inputChannels.assign(inputChannelCount, nullptr);
        outputChannels.assign(outputChannelCount, nullptr);
    }

    // Whether the lists hold every buffer the kernel will use, each with room for frameCount
    // frames: at least one output buffer, and no null or short buffer among the channels used.
    // Render thread.
    [[zentrope::render_thread]]
    bool holdsUsableBuffers(const AudioToolbox::AudioBufferList& inputList, const AudioToolbox::AudioBufferList* outputList,
                            AudioToolbox::AUAudioFrameCount frameCount) const noexcept
    {
        return outputList != nullptr && outputList->mNumberBuffers > 0
               && usable(inputList, inputChannelsIn(inputList), frameCount)
               && usable(*outputList, outputChannelsIn(*outputList), frameCount);
    }

    // Renders frameCount frames from inputList into outputList, applying the events from
    // firstEvent on between slices. The kernel gets only the channels both the bus format and the
    // list hold. Render thread.
    [[zentrope::render_thread]]
    void renderWithEvents(const AudioToolbox::AudioBufferList& inputList, AudioToolbox::AudioBufferList& outputList,
                          const AudioToolbox::AudioTimeStamp& timestamp, AudioToolbox::AUAudioFrameCount frameCount,
                          const AudioToolbox::AURenderEvent* firstEvent) noexcept
    {
        if (frameCount == 0) {
            return;
        }
        const std::uint32_t inputCount = inputChannelsIn(inputList);
        const std::uint32_t outputCount = outputChannelsIn(outputList);
        const auto processFrom = [&](AudioToolbox::AUAudioFrameCount offset, AudioToolbox::AUAudioFrameCount frames) {
            pointChannels(inputList, inputCount, outputList, outputCount, offset);
            renderedKernel.process(inputChannels.data(), inputCount, outputChannels.data(), outputCount, frames);
        };

        AudioToolbox::AUEventSampleTime now = sampleTimeOf(timestamp);
        AudioToolbox::AUAudioFrameCount remaining = frameCount;
        const AudioToolbox::AURenderEvent* event = firstEvent;
        while (remaining > 0) {
            if (event == nullptr) {
                processFrom(frameCount - remaining, remaining);
                return;
            }
            const AudioToolbox::AUAudioFrameCount segment = framesUntil(event->head.eventSampleTime, now, remaining);
            if (segment > 0) {
                processFrom(frameCount - remaining, segment);
                remaining -= segment;
                now += segment;
            }
            event = applyEventsUpTo(now, event);
        }
    }

    // Applies the event, then each one after it due by now; returns the first event left (or
    // null). A parameter ramp sets its end value at once; MIDI events do nothing. Render thread.
    [[zentrope::render_thread]]
    const AudioToolbox::AURenderEvent* applyEventsUpTo(AudioToolbox::AUEventSampleTime now,
                                                       const AudioToolbox::AURenderEvent* event) noexcept
    {
        do {
            const auto type = event->head.eventType;
            if (type == AudioToolbox::AURenderEventParameter || type == AudioToolbox::AURenderEventParameterRamp) {
                renderedKernel.setParameter(event->parameter.parameterAddress, event->parameter.value, true);
            }
            event = event->head.next;
        } while (event != nullptr && event->head.eventSampleTime <= now);
        return event;
    }

private:
    std::uint32_t inputChannelsIn(const AudioToolbox::AudioBufferList& list) const noexcept
    {
        return std::min(static_cast<std::uint32_t>(inputChannels.size()), list.mNumberBuffers);
    }

    std::uint32_t outputChannelsIn(const AudioToolbox::AudioBufferList& list) const noexcept
    {
        return std::min(static_cast<std::uint32_t>(outputChannels.size()), list.mNumberBuffers);
    }

    static bool usable(const AudioToolbox::AudioBufferList& list, std::uint32_t count,
                       AudioToolbox::AUAudioFrameCount frameCount) noexcept
    {
        return std::all_of(list.mBuffers, list.mBuffers + count, [frameCount](const AudioToolbox::AudioBuffer& buffer) {
            return buffer.mData != nullptr && buffer.mDataByteSize / sizeof(float) >= frameCount;
        });
    }

    // The timestamp's sample time truncated; one beyond any reachable count (or not a number)
    // counts as 0, so the slicing arithmetic cannot overflow.
    static AudioToolbox::AUEventSampleTime sampleTimeOf(const AudioToolbox::AudioTimeStamp& timestamp) noexcept
    {
        constexpr double reachable = 0x1p62;
        const double time = timestamp.mSampleTime;
        return time > -reachable && time < reachable ? static_cast<AudioToolbox::AUEventSampleTime>(time) : 0;
    }

    // Frames from now until the event, at least 0 and at most remaining.
    static AudioToolbox::AUAudioFrameCount framesUntil(AudioToolbox::AUEventSampleTime eventTime,
                                                       AudioToolbox::AUEventSampleTime now,
                                                       AudioToolbox::AUAudioFrameCount remaining) noexcept
    {
        if (eventTime <= now) {
            return 0;
        }
        const std::uint64_t distance = static_cast<std::uint64_t>(eventTime) - static_cast<std::uint64_t>(now);
        return static_cast<AudioToolbox::AUAudioFrameCount>(std::min<std::uint64_t>(distance, remaining));
    }

    void pointChannels(const AudioToolbox::AudioBufferList& inputList, std::uint32_t inputCount,
                       AudioToolbox::AudioBufferList& outputList, std::uint32_t outputCount,
                       AudioToolbox::AUAudioFrameCount offset) noexcept
    {
        for (std::uint32_t channel = 0; channel < inputCount; ++channel) {
            inputChannels[channel] = static_cast<const float*>(inputList.mBuffers[channel].mData) + offset;
        }
        for (std::uint32_t channel = 0; channel < outputCount; ++channel) {
            outputChannels[channel] = static_cast<float*>(outputList.mBuffers[channel].mData) + offset;
        }
    }

    Kernel& renderedKernel;
    BufferedInputBus& pulledInputBus;
    std::vector<const float*> inputChannels;
    std::vector<float*> outputChannels;
};

} // namespace Zentrope

/*
 * Returns the audio unit's internal render block, which refuses a slice longer than the kernel's
 * maximum or one with no pull-input block, pulls the input into the helper's input bus, checks the
 * input and output buffers, and only then renders the slice with its realtime events through the
 * helper. Each failed step returns its own status and leaves the output untouched.
 */
#pragma once

#include "ZentropeExtension/Kernel/AUProcessHelper.h"

#include "AudioToolbox/AURenderBlock.h"

namespace Zentrope {

// The unit's internal render block: checks the call, pulls the input into the input bus, then
// renders through the helper. Refers to the helper, which must outlive it. Render thread.
template <class Kernel>
AudioToolbox::AUInternalRenderBlock renderBlock(AUProcessHelper<Kernel>& processHelper)
{
    using namespace AudioToolbox;
    // The helper is captured by reference, so the block must not be called after the helper is
    // destroyed.
    return [&processHelper](AudioUnitRenderActionFlags*, const AudioTimeStamp* timestamp, AUAudioFrameCount frameCount,
                            std::int64_t, AudioBufferList* outputData, const AURenderEvent* realtimeEventListHead,
                            const AURenderPullInputBlock* pullInputBlock) noexcept
               [[zentrope::render_thread]] -> OSStatus {
        if (frameCount > processHelper.kernel().maximumFramesToRender()) {
            return kAudioUnitErr_TooManyFramesToProcess;
        }
        if (pullInputBlock == nullptr || !*pullInputBlock) {
            return kAudioUnitErr_NoConnection;
        }
        BufferedInputBus& inputBus = processHelper.inputBus();
        inputBus.prepareForPull(frameCount);
        AudioUnitRenderActionFlags pullFlags = 0;
        const OSStatus pullStatus = (*pullInputBlock)(&pullFlags, timestamp, frameCount, 0, inputBus.mutableBufferList);
        if (pullStatus != noErr) {
            // A failed pull passes the upstream status on unchanged, and nothing is rendered.
            return pullStatus;
        }
        if (!processHelper.holdsUsableBuffers(*inputBus.mutableBufferList, outputData, frameCount)) {
            return kAudioUnitErr_InvalidProperty;
        }
        processHelper.renderWithEvents(*inputBus.mutableBufferList, *outputData, *timestamp, frameCount,
                                       realtimeEventListHead);
        return noErr;
    };
}

} // namespace Zentrope

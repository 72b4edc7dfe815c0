#pragma once

#include "AudioToolbox/AUAudioUnitBus.h"
#include "AudioToolbox/AVAudioFormat.h"
#include "AudioToolbox/AVAudioPCMBuffer.h"
#include "AudioToolbox/AudioBufferList.h"
#include "AudioToolbox/AudioUnitTypes.h"

#include <memory>
#include <string>

namespace Zentrope {

// The buffer the host's input is pulled into, made at each allocation of render resources.
struct BufferedInputBus {
    // Forgets the previous buffer, then makes a bus of the format (none when there is no format)
    // and names it. Not on the render thread.
    void init(std::shared_ptr<AudioToolbox::AVAudioFormat> format, std::string name);

    // Makes the buffer: maxFrames frames of the bus's format. Throws
    // OSStatusError(kAudioUnitErr_FormatNotSupported) when the bus has no format, which leaves the
    // unit unallocated, so it never renders without a buffer. Not on the render thread.
    void allocateRenderResources(AudioToolbox::AUAudioFrameCount maxFrames);

    // Readies mutableBufferList for one pull of frameCount frames: the buffers of bufferList,
    // each min(maxFrames, frameCount) frames long, whatever the previous pull made of them.
    // Render thread.
    [[zentrope::render_thread]]
    void prepareForPull(AudioToolbox::AUAudioFrameCount frameCount) noexcept;

    std::shared_ptr<AudioToolbox::AUAudioUnitBus> bus; // only its format is used
    AudioToolbox::AUAudioFrameCount maxFrames = 0;
    std::shared_ptr<AudioToolbox::AVAudioPCMBuffer> pcmBuffer;
    const AudioToolbox::AudioBufferList* bufferList = nullptr;  // the buffer's true layout
    AudioToolbox::AudioBufferList* mutableBufferList = nullptr; // what the host's pull block fills
};

} // namespace Zentrope

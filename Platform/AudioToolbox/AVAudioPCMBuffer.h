#pragma once

#include "AudioToolbox/AVAudioFormat.h"
#include "AudioToolbox/AudioBufferList.h"
#include "AudioToolbox/AudioUnitTypes.h"

#include <memory>
#include <vector>

namespace AudioToolbox {

// Samples for up to frameCapacity frames of a standard format, one buffer per channel.
class AVAudioPCMBuffer {
public:
    // Null without a format.
    static std::shared_ptr<AVAudioPCMBuffer> make(std::shared_ptr<AVAudioFormat> pcmFormat,
                                                  AUAudioFrameCount frameCapacity);

    const std::shared_ptr<AVAudioFormat>& format() const noexcept { return format_; }
    AUAudioFrameCount frameCapacity() const noexcept { return frameCapacity_; }

    // The buffer's own list: one buffer per channel, each the whole capacity long.
    const AudioBufferList* audioBufferList() const noexcept { return list_.get(); }

    // A second list over the same samples, for a caller that repoints or shortens its buffers
    // (as a host's pull block may); audioBufferList() keeps the true layout.
    AudioBufferList* mutableAudioBufferList() noexcept { return mutableList_.get(); }

private:
    AVAudioPCMBuffer(std::shared_ptr<AVAudioFormat> format, AUAudioFrameCount frameCapacity);

    std::shared_ptr<AVAudioFormat> format_;
    AUAudioFrameCount frameCapacity_;
    std::vector<float> samples_;
    AudioBufferListStorage list_;
    AudioBufferListStorage mutableList_;
};

} // namespace AudioToolbox

/*
 * Allocates one float block for every channel up front and points two buffer lists at per-channel
 * slices of it.
 */
#include "AudioToolbox/AVAudioPCMBuffer.h"

namespace AudioToolbox {

std::shared_ptr<AVAudioPCMBuffer> AVAudioPCMBuffer::make(std::shared_ptr<AVAudioFormat> pcmFormat,
                                                         AUAudioFrameCount frameCapacity)
{
    if (!pcmFormat) {
        return nullptr;
    }
    return std::shared_ptr<AVAudioPCMBuffer>(new AVAudioPCMBuffer(std::move(pcmFormat), frameCapacity));
}

AVAudioPCMBuffer::AVAudioPCMBuffer(std::shared_ptr<AVAudioFormat> format, AUAudioFrameCount frameCapacity)
    : format_(std::move(format)),
      frameCapacity_(frameCapacity),
      samples_(static_cast<std::size_t>(format_->channelCount()) * frameCapacity),
      list_(format_->channelCount()),
      mutableList_(format_->channelCount())
{
    for (std::uint32_t channel = 0; channel < format_->channelCount(); ++channel) {
        // Each buffer is mono; with 2 channels of 512 frames, channel 1 starts at float 512 and
        // spans 2048 bytes.
        const AudioBuffer buffer{1, static_cast<std::uint32_t>(frameCapacity * sizeof(float)),
                                 samples_.data() + static_cast<std::size_t>(channel) * frameCapacity};
        // Both lists start identical; only mutableList_ may later be repointed or shortened by a
        // caller.
        list_.get()->mBuffers[channel] = buffer;
        mutableList_.get()->mBuffers[channel] = buffer;
    }
}

} // namespace AudioToolbox

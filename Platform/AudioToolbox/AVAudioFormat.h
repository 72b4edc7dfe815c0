#pragma once

#include <cstdint>
#include <memory>

namespace AudioToolbox {

using AVAudioChannelCount = std::uint32_t;

// A standard audio format: deinterleaved 32-bit float samples, one buffer per channel.
class AVAudioFormat {
public:
    // Null for a sample rate that is not a positive finite number, or for no channels.
    static std::shared_ptr<AVAudioFormat> standardFormat(double sampleRate, AVAudioChannelCount channels);

    double sampleRate() const noexcept { return sampleRate_; }             // Hz
    AVAudioChannelCount channelCount() const noexcept { return channelCount_; }

private:
    AVAudioFormat(double sampleRate, AVAudioChannelCount channels) : sampleRate_(sampleRate), channelCount_(channels) {}

    double sampleRate_;
    AVAudioChannelCount channelCount_;
};

} // namespace AudioToolbox

/*
 * Validates the rate and channel count, then builds a standard format.
 */
#include "AudioToolbox/AVAudioFormat.h"

#include <cmath>

namespace AudioToolbox {

std::shared_ptr<AVAudioFormat> AVAudioFormat::standardFormat(double sampleRate, AVAudioChannelCount channels)
{
    // Written as !(x > 0) so that NaN is refused here; isfinite then refuses infinity.
    if (!(sampleRate > 0) || !std::isfinite(sampleRate) || channels == 0) {
        return nullptr;
    }
    return std::shared_ptr<AVAudioFormat>(new AVAudioFormat(sampleRate, channels));
}

} // namespace AudioToolbox

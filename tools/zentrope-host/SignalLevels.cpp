#include "zentrope-host/SignalLevels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zentrope {

namespace {

double decibels(double amplitude)
{
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

} // namespace

SignalLevels measureLevels(const AudioFile& audio)
{
    double peak = 0;
    double sumOfSquares = 0;
    std::size_t samples = 0;
    std::size_t beyondFullScale = 0;
    for (const auto& channel : audio.channels) {
        for (const float sample : channel) {
            peak = std::max(peak, static_cast<double>(std::fabs(sample)));
            sumOfSquares += static_cast<double>(sample) * sample;
            beyondFullScale += std::fabs(sample) > 1.0f ? 1 : 0;
        }
        samples += channel.size();
    }
    const double rms = samples > 0 ? std::sqrt(sumOfSquares / static_cast<double>(samples)) : 0;
    return {decibels(peak), decibels(rms), beyondFullScale};
}

} // namespace Zentrope

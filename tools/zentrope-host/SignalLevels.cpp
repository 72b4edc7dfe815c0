/*
 * Accumulates the peak absolute sample and the sum of squares over pieces of any size, and turns
 * both into decibels only when asked. measureLevels feeds every channel through one meter, so the
 * channels pool into a single level.
 */
#include "zentrope-host/SignalLevels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zentrope {

namespace {

double decibels(double amplitude)
{
    // Zero amplitude maps to negative infinity instead of calling log10(0); an amplitude of 0.5
    // gives about -6.0 dB.
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

} // namespace

void LevelMeter::add(const float* samples, std::size_t count) noexcept
{
    for (std::size_t index = 0; index < count; ++index) {
        const float sample = samples[index];
        peak = std::max(peak, static_cast<double>(std::fabs(sample)));
        sumOfSquares += static_cast<double>(sample) * sample;
    }
    sampleCount += count;
}

SignalLevels LevelMeter::levels() const noexcept
{
    const double rms = sampleCount > 0 ? std::sqrt(sumOfSquares / static_cast<double>(sampleCount)) : 0;
    return {decibels(peak), decibels(rms)};
}

SignalLevels measureLevels(const AudioFile& audio)
{
    LevelMeter meter;
    for (const auto& channel : audio.channels) {
        meter.add(channel.data(), channel.size());
    }
    return meter.levels();
}

} // namespace Zentrope

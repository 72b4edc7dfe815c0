#pragma once

#include "zentrope-host/AudioFile.h"

#include <cstddef>

namespace Zentrope {

// The loudest sample and the root mean square of every sample of every channel, in dBFS
// (negative infinity for silence).
struct SignalLevels {
    double peakDecibels = 0;
    double rmsDecibels = 0;
};

// Measures the levels of audio that arrives a piece at a time.
class LevelMeter {
public:
    void add(const float* samples, std::size_t count) noexcept;
    SignalLevels levels() const noexcept;

private:
    double peak = 0;
    double sumOfSquares = 0;
    std::size_t sampleCount = 0;
};

SignalLevels measureLevels(const AudioFile& audio);

} // namespace Zentrope

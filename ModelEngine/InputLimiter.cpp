#include "ModelEngine/InputLimiter.h"

namespace Varnholt {
namespace {

// The index of the first sample whose sign is opposite to the one before it (m if none). A
// stored last sample of exactly 0 counts as a crossing at 0. A 0 inside the block is no crossing,
// and neither is the sample after it, since their products with it are 0; the walk goes on.
std::size_t firstZeroCrossing(const float* samples, std::size_t m, float lastSample) noexcept
{
    if (lastSample == 0.0f)
        return 0;
    float previous = lastSample;
    for (std::size_t i = 0; i < m; ++i) {
        if (previous * samples[i] < 0.0f)
            return i;
        previous = samples[i];
    }
    return m;
}

} // namespace

void InputLimiter::apply(float* samples, std::size_t m, float newGain) noexcept
{
    if (m == 0)
        return;
    const std::size_t crossing = firstZeroCrossing(samples, m, lastSample);
    for (std::size_t i = 0; i < crossing; ++i)
        samples[i] *= gain;
    for (std::size_t i = crossing; i < m; ++i)
        samples[i] *= newGain;
    lastSample = samples[m - 1];
    gain = newGain;
}

} // namespace Varnholt

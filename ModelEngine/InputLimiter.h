#pragma once

#include <cstddef>

namespace Varnholt {

// One channel's side of the input limiter. Both channels share one gain per block, derived from
// their joint peak; each channel switches to it at its own first zero crossing, so the change of
// gain never makes a step in the waveform.
struct InputLimiter {
    float gain = 1.0f;
    // The last sample of the previous block, after scaling.
    float lastSample = 0.0f;

    // The gain that brings peak down to threshold: threshold / peak when 0 < threshold < peak,
    // else 1 (a threshold of 0 or below turns the limiter off). Runs on the render thread.
    static float gainFor(float threshold, float peak) noexcept
    {
        return threshold > 0.0f && threshold < peak ? threshold / peak : 1.0f;
    }

    // Scales the block: the samples before the first zero crossing by the stored gain, the rest by
    // newGain, which is then stored. Runs on the render thread.
    void apply(float* samples, std::size_t m, float newGain) noexcept;

    void reset() noexcept { *this = InputLimiter{}; }
};

} // namespace Varnholt

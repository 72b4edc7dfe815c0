#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Zentrope {

// The scratch the detector decimates its input history into.
inline constexpr std::size_t pitchAnalysisSize = 1024;

// How many input samples the detector averages into one analysis sample: 2 up to 48 kHz, and
// at higher rates the power of two that brings the analysis rate down to 24 kHz or below (4 at
// 88.2 and 96 kHz, 8 at 176.4 and 192 kHz), at most 32. The analysis then spans about 46 ms at
// 22 to 24 kHz whatever the rate, and the lags from 50 to 1000 Hz stay within its reach.
std::size_t pitchDecimation(double sampleRate) noexcept;

// The input history a channel keeps for the detector at a rate, in samples: a power of two,
// 2048 up to 48 kHz. The kernel analyses it whenever that many new samples have arrived.
std::size_t pitchRingSize(double sampleRate) noexcept;

// Render thread. Estimates the fundamental of the input history `ring`, of pitchRingSize
// samples for `sampleRate`, with `writeIndex` at its oldest sample: decimated by averaging, mean
// removed, normalised autocorrelation searched past the lobe around lag 0 on a coarse grid of lags
// (step 4) and refined by up to 3 lags either side; the period is then the shortest whole fraction
// of that lag whose peak comes close to it, so that a multiple of the period is not taken for it.
// In the top octave the peak's position between lags is interpolated. Returns the estimate in Hz,
// or `previous` when the input is silent, too weakly periodic (correlation below 0.3), or
// outside 50-1000 Hz, or when the ring is not of its rate's size. Writes only `analysis`.
[[zentrope::render_thread]]
float detectPitch(std::span<const float> ring, std::size_t writeIndex, double sampleRate, float previous,
                  std::span<float, pitchAnalysisSize> analysis) noexcept;

} // namespace Zentrope

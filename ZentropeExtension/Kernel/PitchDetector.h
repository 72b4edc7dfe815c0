#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The input history the detector reads per channel, and the scratch it decimates into.
inline constexpr std::size_t pitchRingSize = 2048;
inline constexpr std::size_t pitchAnalysisSize = pitchRingSize / 2;

// Render thread. Estimates the fundamental of the last 2048 input samples: decimated by two,
// mean removed, normalised autocorrelation searched on a coarse grid of lags (step 4) and then
// refined by up to 3 lags either side. `ring` holds the history with `writeIndex` at its oldest
// sample. Returns the estimate in Hz, or `previous` when the input is silent, too weakly
// periodic (correlation below 0.3), peaks on the shortest lag searched, or lies outside
// 50-1000 Hz. Writes only `analysis`.
float detectPitch(std::span<const float, pitchRingSize> ring, std::int32_t writeIndex, double sampleRate,
                  float previous, std::span<float, pitchAnalysisSize> analysis) noexcept;

#pragma once

namespace Varnholt::AudioUtils {

// 10^(decibels / 20) in single precision: 0 dB gives 1, -20 dB 0.1, -60 dB 0.001. Runs on any
// thread, the render thread included.
float decibelToScale(float decibels) noexcept;

} // namespace Varnholt::AudioUtils

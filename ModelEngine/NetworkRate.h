#pragma once

namespace Varnholt {

// The one rate the networks run at, in Hz.
inline constexpr double networkSampleRate = 44100.0;

} // namespace Varnholt

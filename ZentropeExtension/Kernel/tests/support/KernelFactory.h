#pragma once

#include "ZentropeExtension/Kernel/DSPKernel.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Zentrope {

// Headless kernels for tests and benchmarks, set up the way the audio unit sets one up.

// Loads the three cycle banks the build ships into both channels' source banks; false when
// any failed to load.
bool loadShippedBanks(DSPKernel& kernel);

// A kernel with the test weight documents, `maximumFrames`, initialised at `sampleRate` with the
// shipped banks adopted; the banks of `missingWaveform`, if given, are left empty as when its
// file is absent. Its playing oscillators draw frames from a fixed random
// state, so two kernels fed alike render alike.
std::unique_ptr<DSPKernel> makeKernel(double sampleRate, std::uint32_t maximumFrames = 1024,
                                      std::optional<std::size_t> missingWaveform = std::nullopt);

} // namespace Zentrope

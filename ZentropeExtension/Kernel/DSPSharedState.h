#pragma once

#include "ZentropeExtension/Parameters/ParameterAddress.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Zentrope {

// The block the render thread shares with the editor. The render thread writes a value, then
// sets its bit with an atomic OR; the editor's poll takes the mask with one exchange to 0 and
// reads the flagged values. Every access is a single 32-bit atomic, so neither side locks.
struct DSPSharedState {
    std::array<std::atomic<float>, parameterCount> paramValues{}; // last value applied, by address
    std::atomic<std::uint32_t> dirtyMask{0};                      // bit n: address n changed by a host event
};

} // namespace Zentrope

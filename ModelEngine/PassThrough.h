#pragma once

#include <algorithm>

namespace Varnholt {

// Copies n samples of each stereo channel from input to output where both exist and differ; an
// output that is its own input is already right. Runs on the render thread.
inline void passThrough(const float* const* inputs, float* const* outputs, int n) noexcept
{
    for (int channel = 0; channel < 2; ++channel)
        if (inputs[channel] != nullptr && outputs[channel] != nullptr && inputs[channel] != outputs[channel])
            std::copy_n(inputs[channel], n, outputs[channel]);
}

} // namespace Varnholt

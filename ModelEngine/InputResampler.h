#pragma once

#include <vector>

namespace Varnholt {

// One channel's linear-interpolation converter from the host's rate to 44.1 kHz. Its position
// carries across blocks, so consecutive blocks join without a seam.
struct InputResampler {
    // Where the next output falls, in input samples from the start of the next block; above -1.
    double position = 0.0;
    // The last sample of the previous block.
    float previousSample = 0.0f;
    bool primed = false;

    // Converts x[0..n-1] at hostRate into output (emptied first; nothing for a null x, n < 1 or a
    // rate <= 0). Allocates nothing while output has room for ceil(44100 / hostRate * n) + 2
    // samples. Runs on the render thread.
    void process(const float* x, int n, double hostRate, std::vector<float>& output) noexcept;

    // Back to the state of a new resampler.
    void reset() noexcept { *this = InputResampler{}; }
};

} // namespace Varnholt

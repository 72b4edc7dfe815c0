/*
 * Interpolates linearly between neighbouring host samples at a fractional read position. The
 * position advances by hostRate / 44100 per output and is rebased by the block length at the end,
 * so the next block carries on from it.
 */
#include "ModelEngine/InputResampler.h"

#include "ModelEngine/NetworkRate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Varnholt {

void InputResampler::process(const float* x, int n, double hostRate, std::vector<float>& output) noexcept
{
    output.clear();
    if (x == nullptr || n < 1 || hostRate <= 0.0)
        return;
    if (!primed) {
        previousSample = x[0];
        primed = true;
    }
    const double step = hostRate / networkSampleRate;
    output.reserve(static_cast<std::size_t>(std::ceil(networkSampleRate / hostRate * n)) + 2);
    while (position <= n - 1) {
        const double index = std::floor(position);
        const int i = static_cast<int>(index);
        // A negative position falls between the previous block's last sample and x[0]; the first
        // block uses x[0] as both.
        const float a = i < 0 ? previousSample : x[i];
        const float b = i < 0 ? x[0] : x[std::min(i + 1, n - 1)];
        output.push_back(a + (b - a) * static_cast<float>(position - index));
        position += step;
    }
    position -= n;
    previousSample = x[n - 1];
}

} // namespace Varnholt

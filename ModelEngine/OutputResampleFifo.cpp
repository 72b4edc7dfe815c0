/*
 * Queues network samples in a ring and reads host-rate samples by linear interpolation at a
 * fractional position that advances by the rate ratio, carrying the leftover fraction from call to
 * call; clear seeds the lead of silence in whatever ring it finds.
 */
#include "ModelEngine/OutputResampleFifo.h"

#include "ModelEngine/NetworkRate.h"

#include <algorithm>
#include <cmath>

namespace Varnholt {

void OutputResampleFifo::process(const float* y, std::size_t m, float* d, int n, double hostRate) noexcept
{
    if (d == nullptr || n < 1 || hostRate <= 0.0)
        return;
    const std::uint64_t size = ring.size();
    for (std::size_t i = 0; i < m; ++i) {
        if (count < size) {
            ring[writeIndex] = y[i];
            writeIndex = (writeIndex + 1) % size;
            ++count;
        }
    }
    if (count == 0) {
        std::fill(d, d + n, 0.0f);
        fraction = 0.0;
        return;
    }
    const double step = networkSampleRate / hostRate;
    double q = fraction;
    for (int j = 0; j < n; ++j) {
        const double index = std::floor(q);
        const auto i = static_cast<std::uint64_t>(index);
        // Positions past the last queued sample repeat that sample, so reads never go beyond
        // count.
        const std::uint64_t a0 = std::min(i, count - 1);
        const std::uint64_t a1 = std::min(a0 + 1, count - 1);
        const float r0 = ring[(readIndex + a0) % size];
        const float r1 = ring[(readIndex + a1) % size];
        d[j] = static_cast<float>(r0 + (r1 - r0) * (q - index));
        q += step;
    }
    // Whole samples passed leave the queue: at 48 kHz the step is 0.91875, so 64 reads from
    // fraction 0 end at q = 58.8, consuming 58 and carrying 0.8.
    const std::uint64_t consumed = std::min(count, static_cast<std::uint64_t>(std::floor(q)));
    readIndex = (readIndex + consumed) % size;
    count -= consumed;
    fraction = q - static_cast<double>(consumed);
}

void OutputResampleFifo::clear() noexcept
{
    const std::uint64_t size = ring.size();
    count = std::min(leadSamples, size);
    std::fill_n(ring.begin(), count, 0.0f);
    readIndex = 0;
    writeIndex = size > 0 ? count % size : 0;
    fraction = 0.0;
}

} // namespace Varnholt

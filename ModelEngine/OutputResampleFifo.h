#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Varnholt {

// One channel's converter from 44.1 kHz back to the host's rate: network outputs queue in a
// fixed ring, and every block reads exactly as many host-rate samples as the host asked for,
// interpolating linearly between queued samples.
//
// The queue starts with leadSamples of silence ahead of the reads. A host sample falls between two
// network samples, and at the end of a block the later one may not have been made yet; the lead
// makes sure it has, so no block waits on the next one and the output lags the input by exactly
// that lead, whatever the block sizes.
struct OutputResampleFifo {
    // In 44.1 kHz samples: one is what the last sample of a block needs, the other a margin for
    // the rounding of the two positions, each carried in its own step.
    static constexpr std::uint64_t leadSamples = 2;

    std::vector<float> ring;
    std::uint64_t readIndex = 0;
    std::uint64_t writeIndex = 0;
    std::uint64_t count = 0;
    // How far the next output lies past the read index, in 44.1 kHz samples.
    double fraction = 0.0;

    // Queues the m samples of y (dropping those that find the ring full), then writes n samples at
    // hostRate to d; zeros while nothing is queued. Does nothing for a null d, n < 1 or a rate <= 0.
    // Runs on the render thread.
    void process(const float* y, std::size_t m, float* d, int n, double hostRate) noexcept;

    // Empties the queue back to its lead of silence; the ring keeps its size.
    void clear() noexcept;
};

} // namespace Varnholt

#include "ZentropeExtension/Kernel/PitchDetector.h"

#include <algorithm>

namespace Zentrope {

namespace {

// Σ a[k]·b[k], in eight running sums so the loop vectorises.
float dotProduct(const float* a, const float* b, std::size_t count) noexcept
{
    constexpr std::size_t lanes = 8;
    float sums[lanes] = {};
    std::size_t k = 0;
    for (; k + lanes <= count; k += lanes)
        for (std::size_t lane = 0; lane < lanes; ++lane)
            sums[lane] += a[k + lane] * b[k + lane];
    float total = 0.0f;
    for (; k < count; ++k)
        total += a[k] * b[k];
    for (const float sum : sums)
        total += sum;
    return total;
}

// A lag bound, truncated towards zero; anything not a number or beyond the buffer is capped.
int lagFrom(double lag) noexcept
{
    constexpr double largest = static_cast<double>(pitchAnalysisSize);
    if (!(lag > 0.0))
        return 0;
    return static_cast<int>(std::min(lag, largest));
}

} // namespace

std::size_t pitchDecimation(double sampleRate) noexcept
{
    // At most 24 kHz after decimating: a mend for high rates, where halving alone would leave the
    // analysis too short a span for the lowest pitches. 44.1 and 48 kHz still halve.
    constexpr double highestAnalysisRate = 24000.0;
    constexpr std::size_t largest = 32;
    std::size_t decimation = 2;
    while (decimation < largest && sampleRate / static_cast<double>(decimation) > highestAnalysisRate)
        decimation *= 2;
    return decimation;
}

std::size_t pitchRingSize(double sampleRate) noexcept
{
    return pitchAnalysisSize * pitchDecimation(sampleRate);
}

float detectPitch(std::span<const float> ring, std::size_t writeIndex, double sampleRate, float previous,
                  std::span<float, pitchAnalysisSize> analysis) noexcept
{
    const std::size_t decimation = pitchDecimation(sampleRate);
    if (ring.size() != pitchAnalysisSize * decimation)
        return previous;
    const std::size_t ringMask = ring.size() - 1;
    const float scale = 1.0f / static_cast<float>(decimation);
    std::size_t read = writeIndex & ringMask;
    for (float& sample : analysis) {
        float sum = ring[read];
        for (std::size_t k = 1; k < decimation; ++k)
            sum += ring[(read + k) & ringMask];
        sample = sum * scale;
        read = (read + decimation) & ringMask;
    }

    float sum = 0.0f;
    for (const float sample : analysis)
        sum += sample;
    const float mean = sum * 0.0009765625f;
    for (float& sample : analysis)
        sample -= mean;

    const float* const signal = analysis.data();
    const float energy = dotProduct(signal, signal, pitchAnalysisSize);
    if (energy < 1e-10f)
        return previous;

    const double analysisRate = sampleRate / static_cast<double>(decimation);
    const int minLag = std::max(1, lagFrom(analysisRate / 1000.0));
    const int maxLag = std::min(512, lagFrom(analysisRate / 50.0));
    const auto correlation = [&](int lag) noexcept {
        const auto offset = static_cast<std::size_t>(lag);
        return dotProduct(signal, signal + offset, pitchAnalysisSize - offset) / energy;
    };

    float best = -1.0f;
    int bestLag = minLag;
    for (int lag = minLag; lag <= maxLag; lag += 4) {
        const float c = correlation(lag);
        if (c > best) {
            best = c;
            bestLag = lag;
        }
    }
    const int centre = bestLag;
    for (const int offset : {-3, -2, -1, 1, 2, 3}) {
        const int lag = centre + offset;
        if (lag < minLag || lag > maxLag)
            continue;
        const float c = correlation(lag);
        if (c > best) {
            best = c;
            bestLag = lag;
        }
    }

    // A maximum on the shortest lag is the edge of the search, not a peak: low or bass-heavy
    // input correlates most at the smallest shift.
    if (best < 0.3f || bestLag == minLag)
        return previous;
    const float frequency = static_cast<float>(analysisRate) / static_cast<float>(bestLag);
    if (frequency < 50.0f || frequency > 1000.0f)
        return previous;
    return frequency;
}

} // namespace Zentrope

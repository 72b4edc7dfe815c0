#include "ZentropeExtension/Kernel/PitchDetector.h"

#include <algorithm>
#include <array>

namespace Zentrope {

namespace {

// Σ a[k]·b[k], in four runs of eight sums so the loop vectorises and the additions overlap.
float dotProduct(const float* a, const float* b, std::size_t count) noexcept
{
    constexpr std::size_t lanes = 32;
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

// The longest lag ever searched, at any rate.
constexpr int longestLag = 512;

// How close to the strongest peak's correlation a peak at a shorter lag must come to be taken as
// the period, of which the strongest is then a multiple.
constexpr float periodShare = 0.9f;

struct Peak {
    int lag = 0;
    float value = -1.0f;
};

// The analysis's normalised autocorrelation at whole lags up to one past the longest searched,
// each lag computed once however often it is asked for.
class Autocorrelation {
public:
    Autocorrelation(const float* signal, float energy) noexcept : signal(signal), energy(energy) {}

    float operator()(int lag) noexcept
    {
        const auto index = static_cast<std::size_t>(lag);
        if (!known[index]) {
            values[index] = dotProduct(signal, signal + index, pitchAnalysisSize - index) / energy;
            known[index] = true;
        }
        return values[index];
    }

private:
    const float* signal;
    float energy;
    std::array<float, longestLag + 2> values{};
    std::array<bool, longestLag + 2> known{};
};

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
    if (!(energy >= 1e-10f))
        return previous;

    const double analysisRate = sampleRate / static_cast<double>(decimation);
    const int minLag = std::max(1, lagFrom(analysisRate / 1000.0));
    const int maxLag = std::min(longestLag, lagFrom(analysisRate / 50.0));
    if (minLag > maxLag)
        return previous;
    Autocorrelation correlation(signal, energy);

    // The lobe around lag 0 holds no period: the search starts where the correlation first falls
    // to zero or below (looked for at every lag below the range, every fourth within it), so that
    // smooth input, which correlates most at the shortest shift, is read by its peaks.
    int start = 1;
    while (start < minLag && correlation(start) > 0.0f)
        ++start;
    if (start == minLag)
        while (start <= maxLag && correlation(start) > 0.0f)
            start += 4;

    // The strongest peak: every fourth lag from there, then the 3 lags either side of the best.
    Peak strongest;
    for (int lag = std::max(start, minLag); lag <= maxLag; lag += 4) {
        const float c = correlation(lag);
        if (c > strongest.value)
            strongest = {lag, c};
    }
    const int centre = strongest.lag;
    for (const int offset : {-3, -2, -1, 1, 2, 3}) {
        const int lag = centre + offset;
        if (lag < minLag || lag > maxLag)
            continue;
        const float c = correlation(lag);
        if (c > strongest.value)
            strongest = {lag, c};
    }
    if (strongest.value < 0.3f)
        return previous;

    // The strongest peak may be a multiple of the period, whose own peak, a few lags wide at short
    // lags, the coarse steps fell either side of. So the peaks near the whole fractions of its lag,
    // down to the start of the search, are looked at too: the strongest of all sets the bar, and
    // the period is the shortest that comes within periodShare of it.
    const int coarsePeakLag = strongest.lag;
    const int shortestFraction = coarsePeakLag / start;
    const auto peakNear = [&](int divisor) noexcept {
        const int guess = (coarsePeakLag + divisor / 2) / divisor;
        Peak peak;
        for (int lag = std::max(guess - 2, 1); lag <= guess + 2; ++lag) {
            const float c = correlation(lag);
            if (c > peak.value)
                peak = {lag, c};
        }
        const bool isPeak = correlation(peak.lag - 1) <= peak.value && correlation(peak.lag + 1) <= peak.value;
        return isPeak ? peak : Peak{};
    };
    for (int divisor = 2; divisor <= shortestFraction; ++divisor)
        if (const Peak peak = peakNear(divisor); peak.value > strongest.value)
            strongest = peak;
    Peak period = strongest;
    for (int divisor = shortestFraction; divisor >= 2; --divisor) {
        if (const Peak peak = peakNear(divisor); peak.value >= periodShare * strongest.value) {
            period = peak;
            break;
        }
    }

    // A period shorter than the shortest lag is a pitch above the range; one on the longest lag
    // with the correlation still rising lies beyond it.
    if (period.lag < minLag || (period.lag == maxLag && correlation(maxLag + 1) > period.value))
        return previous;
    float lag = static_cast<float>(period.lag);
    // In the top octave, where one lag spans 40 cents or more, the peak's position between lags
    // is interpolated.
    if (period.lag < 2 * minLag) {
        const float before = correlation(period.lag - 1);
        const float after = correlation(period.lag + 1);
        const float curvature = before - 2.0f * period.value + after;
        if (curvature < 0.0f)
            lag += 0.5f * (before - after) / curvature;
    }
    const float frequency = static_cast<float>(analysisRate) / lag;
    if (frequency < 50.0f || frequency > 1000.0f)
        return previous;
    return frequency;
}

} // namespace Zentrope

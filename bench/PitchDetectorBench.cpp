// The pitch detector's cost per analysis, which the render thread pays once per ring of new input
// on each channel whose trigger is open: a sawtooth low (110 Hz) and high (880 Hz) in the range,
// at 44.1, 48 and 96 kHz.
#include "ZentropeExtension/Kernel/PitchDetector.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

using namespace Zentrope;

namespace {

void BM_PitchDetector_Sawtooth(benchmark::State& state)
{
    const auto rate = static_cast<double>(state.range(0));
    const auto frequency = static_cast<double>(state.range(1));
    std::vector<float> ring(pitchRingSize(rate));
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const double phase = static_cast<double>(i) * frequency / rate;
        ring[i] = static_cast<float>(phase - std::floor(phase) - 0.5);
    }
    std::array<float, pitchAnalysisSize> analysis{};
    for (auto _ : state)
        benchmark::DoNotOptimize(detectPitch(ring, 0, rate, 220.0f, analysis));
}

} // namespace

BENCHMARK(BM_PitchDetector_Sawtooth)
    ->ArgNames({"rate", "hz"})
    ->ArgsProduct({{44100, 48000, 96000}, {110, 880}});

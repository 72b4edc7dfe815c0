// The cost of converting the editor's looped input to the output's rate, which its reader thread
// pays a chunk of 4096 frames at a time: per second of stereo audio, for the rates a file and a
// device commonly differ by. The counter realTime says how many times faster than the audio
// plays.
#include "zentrope-host/RateConverter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Zentrope;

namespace {

constexpr std::size_t chunkFrames = 4096;

void BM_RateConverter_SecondOfStereo(benchmark::State& state)
{
    const auto fromRate = static_cast<double>(state.range(0));
    const auto toRate = static_cast<double>(state.range(1));
    const auto secondFrames = static_cast<std::size_t>(fromRate);
    std::vector<float> second(2 * secondFrames);
    for (std::size_t frame = 0; frame < secondFrames; ++frame) {
        second[2 * frame] = second[2 * frame + 1]
            = 0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * 1000 * static_cast<double>(frame) / fromRate));
    }
    RateConverter converter(2, fromRate, toRate);
    std::vector<float> converted;
    for (auto _ : state) {
        for (std::size_t start = 0; start < secondFrames; start += chunkFrames) {
            const std::size_t frames = std::min(chunkFrames, secondFrames - start);
            converter.convert({second.data() + 2 * start, 2 * frames}, converted);
            benchmark::DoNotOptimize(converted.data());
        }
    }
    state.counters["realTime"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_RateConverter_SecondOfStereo)
    ->ArgNames({"from", "to"})
    ->Args({44100, 48000})
    ->Args({48000, 44100})
    ->Args({96000, 44100})
    ->Args({44100, 96000})
    ->Args({220500, 192000})
    ->Unit(benchmark::kMillisecond);

// The neural engine's cost. The networks are the whole of it: four 192 x 65 matrix-vector
// products per 44.1 kHz sample and channel when evaluated sample by sample. Figures to read:
//   realTimeFactor       seconds of audio processed per second of one core
//   timePerStereoSample  seconds per stereo frame at the host's rate ("2.8us")
//   fmaLanesPerSecond    (CoreFmaPeak, CoreFmaPeakWide) the core's single-precision multiply-add
//                        peak, against which a stereo 44.1 kHz stream evaluated sample by sample
//                        needs 2 x 4 x 192 x 65 x 44,100 = 4.40e9 per second
// The processors take the kernel width this processor pays for; ZENTROPE_BASELINE_KERNELS=1 in
// the environment forces the baseline's.
#include "ModelEngine/GruAmpModel.h"
#include "ModelEngine/KernelDispatch.h"
#include "ModelEngine/ModelDocument.h"
#include "ModelEngine/ModelProcessor.h"
#include "ModelEngine/MultiModelProcessor.h"
#include "ModelEngine/tests/TestDocuments.h"

#include <benchmark/benchmark.h>
#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace Varnholt;

constexpr int blockSize = 512;

const std::string& documentA()
{
    static const std::string text = ModelEngineTesting::documentText(ModelEngineTesting::randomWeights(7));
    return text;
}

const std::string& documentB()
{
    static const std::string text = ModelEngineTesting::documentText(ModelEngineTesting::randomWeights(2));
    return text;
}

// A stereo tone at the given level: 220 Hz left, 330 Hz right.
struct StereoTone {
    StereoTone(double sampleRate, std::size_t length, float level) : left(length), right(length)
    {
        for (std::size_t i = 0; i < length; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            left[i] = level * static_cast<float>(std::sin(2.0 * std::numbers::pi * 220.0 * t));
            right[i] = level * static_cast<float>(std::sin(2.0 * std::numbers::pi * 330.0 * t));
        }
    }

    std::vector<float> left;
    std::vector<float> right;
};

void setAudioCounters(benchmark::State& state, double sampleRate, int framesPerIteration)
{
    state.SetItemsProcessed(state.iterations() * framesPerIteration);
    state.counters["realTimeFactor"] =
        benchmark::Counter(framesPerIteration / sampleRate, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["timePerStereoSample"] = benchmark::Counter(
        framesPerIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::unique_ptr<ModelProcessor> loadedProcessor(double sampleRate)
{
    auto processor = std::make_unique<ModelProcessor>();
    processor->loadModel(documentA().data(), static_cast<std::uint32_t>(documentA().size()));
    processor->setupProcessing(sampleRate, blockSize);
    return processor;
}

// One processor on a stereo tone in blocks of 512, in place, at the host rate in the argument.
void ModelProcessorStereo(benchmark::State& state)
{
    const auto sampleRate = static_cast<double>(state.range(0));
    const auto processor = loadedProcessor(sampleRate);
    StereoTone tone(sampleRate, blockSize, 0.5f);
    float* buffers[] = {tone.left.data(), tone.right.data()};
    for (auto _ : state) {
        processor->processStereo(buffers, buffers, blockSize);
        benchmark::ClobberMemory();
    }
    setAudioCounters(state, sampleRate, blockSize);
}
BENCHMARK(ModelProcessorStereo)->Arg(44100)->Arg(48000);

// Two slots during a crossfade that never ends: both slots run on every block.
void MultiModelProcessorCrossfade(benchmark::State& state)
{
    const auto sampleRate = static_cast<double>(state.range(0));
    MultiModelProcessor slots(2);
    slots.loadModel(0, documentA().data(), static_cast<std::uint32_t>(documentA().size()));
    slots.loadModel(1, documentB().data(), static_cast<std::uint32_t>(documentB().size()));
    slots.setupProcessing(sampleRate, blockSize);
    slots.setActiveModel(0, 0);
    slots.setActiveModel(1, 1 << 30);
    StereoTone tone(sampleRate, blockSize, 0.5f);
    float* buffers[] = {tone.left.data(), tone.right.data()};
    for (auto _ : state) {
        slots.processStereo(buffers, buffers, blockSize);
        benchmark::ClobberMemory();
    }
    setAudioCounters(state, sampleRate, blockSize);
}
BENCHMARK(MultiModelProcessorCrossfade)->Arg(44100);

// 20 s at 44.1 kHz after 1 s of tone: the tone going on, or near-silence (a tone at 1e-39, in the
// denormal range). With denormals flushed both take the same time.
void ModelProcessorTwentySecondsAfterATone(benchmark::State& state)
{
    constexpr double sampleRate = 44100.0;
    constexpr int blocks = static_cast<int>(20 * sampleRate / blockSize);
    const bool nearSilence = state.range(0) == 1;
    const auto processor = loadedProcessor(sampleRate);
    StereoTone tone(sampleRate, blockSize, 0.5f);
    StereoTone quiet(sampleRate, blockSize, 1e-39f);
    const float* toneInputs[] = {tone.left.data(), tone.right.data()};
    const float* quietInputs[] = {quiet.left.data(), quiet.right.data()};
    std::vector<float> outLeft(blockSize), outRight(blockSize);
    float* outputs[] = {outLeft.data(), outRight.data()};
    for (auto _ : state) {
        state.PauseTiming();
        processor->reset();
        for (int b = 0; b < static_cast<int>(sampleRate / blockSize); ++b)
            processor->processStereo(toneInputs, outputs, blockSize);
        state.ResumeTiming();
        for (int b = 0; b < blocks; ++b)
            processor->processStereo(nearSilence ? quietInputs : toneInputs, outputs, blockSize);
        benchmark::ClobberMemory();
    }
    setAudioCounters(state, sampleRate, blocks * blockSize);
}
BENCHMARK(ModelProcessorTwentySecondsAfterATone)->ArgName("nearSilence")->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

// The network alone on denormal input, with the thread's default floating-point mode and with
// denormals flushed: what the processors' flush guard saves.
void NetworkOnDenormalInput(benchmark::State& state)
{
    const bool flush = state.range(0) == 1;
    const auto network = std::make_unique<GruAmpModel>();
    loadGruAmpModel(parseModelDocument(documentA().data(), documentA().size()), *network);
    const unsigned savedMode = _mm_getcsr();
    if (flush)
        _mm_setcsr(savedMode | 0x8040);
    float x = 1e-39f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(network->processSample(x));
        x = -x;
    }
    _mm_setcsr(savedMode);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NetworkOnDenormalInput)->ArgName("flushed")->Arg(0)->Arg(1);

// Two channels of one network per iteration: one after the other, or together through one pass
// over the weights.
void NetworkStereoSample(benchmark::State& state)
{
    const bool together = state.range(0) == 1;
    const auto document = parseModelDocument(documentA().data(), documentA().size());
    const auto left = std::make_unique<GruAmpModel>();
    const auto right = std::make_unique<GruAmpModel>();
    loadGruAmpModel(document, *left);
    loadGruAmpModel(document, *right);
    StereoTone tone(44100.0, 4096, 0.5f);
    std::size_t i = 0;
    for (auto _ : state) {
        if (together) {
            benchmark::DoNotOptimize(GruAmpModel::processSamplePair(*left, *right, tone.left[i], tone.right[i]));
        } else {
            benchmark::DoNotOptimize(left->processSample(tone.left[i]));
            benchmark::DoNotOptimize(right->processSample(tone.right[i]));
        }
        i = (i + 1) % tone.left.size();
    }
    setAudioCounters(state, 44100.0, 1);
}
BENCHMARK(NetworkStereoSample)->ArgName("together")->Arg(0)->Arg(1);

// The stereo network alone over blocks of 512 at 44.1 kHz, with the baseline's kernels and with
// the wide ones (skipped where they cannot run). fmaLanesPerSecond counts the four 192 x 65
// products per sample and channel that per-sample evaluation needs, so it compares with
// CoreFmaPeak as the engine's share of the peak; executedFmaLanesPerSecond counts the lanes the
// kernels execute (the folded input layer and three 192 x 64 products, biases added outside).
void NetworkBlockPair(benchmark::State& state)
{
    const auto width = state.range(0) == 1 ? VectorWidth::wide : VectorWidth::baseline;
    if (runnableWidth(width) != width) {
        state.SkipWithError("this processor cannot run the wide kernels");
        return;
    }
    const auto document = parseModelDocument(documentA().data(), documentA().size());
    const auto left = std::make_unique<GruAmpModel>(width);
    const auto right = std::make_unique<GruAmpModel>(width);
    loadGruAmpModel(document, *left);
    loadGruAmpModel(document, *right);
    StereoTone tone(44100.0, blockSize, 0.5f);
    std::vector<float> outLeft(blockSize), outRight(blockSize);
    for (auto _ : state) {
        GruAmpModel::processBlockPair(*left, *right, tone.left.data(), tone.right.data(), outLeft.data(),
                                      outRight.data(), blockSize);
        benchmark::ClobberMemory();
    }
    setAudioCounters(state, 44100.0, blockSize);
    state.counters["fmaLanesPerSecond"] = benchmark::Counter(2.0 * 4 * gateRows * extendedSize * blockSize,
                                                             benchmark::Counter::kIsIterationInvariantRate);
    state.counters["executedFmaLanesPerSecond"] = benchmark::Counter(
        2.0 * (gateRows + 3 * gateRows * hiddenSize + hiddenSize) * blockSize, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(NetworkBlockPair)->ArgName("wide")->Arg(0)->Arg(1);

// The core's multiply-add peak: twelve independent chains of 8-lane fused multiply-adds.
void CoreFmaPeak(benchmark::State& state)
{
    constexpr int rounds = 4096;
    __m256 sums[12];
    for (int k = 0; k < 12; ++k)
        sums[k] = _mm256_set1_ps(static_cast<float>(k));
    const __m256 factor = _mm256_set1_ps(0.999f);
    const __m256 offset = _mm256_set1_ps(1e-3f);
    for (auto _ : state) {
        for (int r = 0; r < rounds; ++r)
            for (auto& sum : sums)
                sum = _mm256_fmadd_ps(sum, factor, offset);
        for (auto& sum : sums)
            benchmark::DoNotOptimize(sum);
    }
    state.counters["fmaLanesPerSecond"] =
        benchmark::Counter(12.0 * 8.0 * rounds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(CoreFmaPeak);

// The same with 16-lane multiply-adds, where the processor has AVX-512: twice CoreFmaPeak on a
// core with two full-width pipes, the same on one that splits them.
__attribute__((target("avx512f"))) void CoreFmaPeakWide(benchmark::State& state)
{
    if (!wideKernelsRun(describeThisProcessor())) {
        state.SkipWithError("this processor has no AVX-512");
        return;
    }
    constexpr int rounds = 4096;
    __m512 sums[12];
    for (int k = 0; k < 12; ++k)
        sums[k] = _mm512_set1_ps(static_cast<float>(k));
    const __m512 factor = _mm512_set1_ps(0.999f);
    const __m512 offset = _mm512_set1_ps(1e-3f);
    for (auto _ : state) {
        for (int r = 0; r < rounds; ++r)
            for (auto& sum : sums)
                sum = _mm512_fmadd_ps(sum, factor, offset);
        for (auto& sum : sums)
            benchmark::DoNotOptimize(sum);
    }
    state.counters["fmaLanesPerSecond"] =
        benchmark::Counter(12.0 * 16.0 * rounds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(CoreFmaPeakWide);

} // namespace

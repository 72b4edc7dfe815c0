// The neural engine's cost. The networks are the whole of it: four 192 x 65 matrix-vector
// products per 44.1 kHz sample and channel. Figures to read:
//   realTimeFactor       seconds of audio processed per second of one core
//   timePerStereoSample  seconds per stereo frame at the host's rate ("2.8us")
//   fmaLanesPerSecond    (CoreFmaPeak) the core's single-precision multiply-add peak, against which a
//                        stereo 44.1 kHz stream needs 2 x 4 x 192 x 65 x 44,100 = 4.40e9 per second
#include "ModelEngine/GruAmpModel.h"
#include "ModelEngine/GateMatrix.h"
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

// One gate product for two channels, three ways: two matrix-vector products, Eigen's general
// product of the plain column-major 192 x 65 matrix with a 65 x 2 matrix of both vectors, and the
// pair kernel the layers use.
void GateProductForTwoChannels(benchmark::State& state)
{
    using PlainMatrix = Eigen::Matrix<float, gateRows, extendedSize>;
    const auto plain = std::make_unique<PlainMatrix>(PlainMatrix::Random());
    const auto matrix = std::make_unique<GateMatrix>();
    for (int row = 0; row < gateRows; ++row)
        for (int column = 0; column < extendedSize; ++column)
            (*matrix)(row, column) = (*plain)(row, column);
    const ExtendedVector a = ExtendedVector::Random();
    const ExtendedVector b = ExtendedVector::Random();
    Eigen::Matrix<float, extendedSize, 2> both;
    both << a, b;
    GateVector productA, productB;
    Eigen::Matrix<float, gateRows, 2> products;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            matrix->multiply(a, productA);
            matrix->multiply(b, productB);
            break;
        case 1: products.noalias() = *plain * both; break;
        default: matrix->multiplyPair(a, b, productA, productB); break;
        }
        benchmark::DoNotOptimize(productA.data());
        benchmark::DoNotOptimize(productB.data());
        benchmark::DoNotOptimize(products.data());
        benchmark::ClobberMemory();
    }
    state.counters["fmaLanesPerSecond"] =
        benchmark::Counter(2.0 * gateRows * extendedSize, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(GateProductForTwoChannels)->ArgName("twoProducts0GeneralProduct1PairKernel2")->DenseRange(0, 2);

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

} // namespace

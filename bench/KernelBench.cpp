// The voice engine's cost per stereo sample at 44.1, 48 and 96 kHz, with the gate open and both
// oscillators playing: distortion off, model A, and with a crossfade running all along.
#include "ZentropeExtension/Kernel/tests/support/KernelFactory.h"
#include "ZentropeExtension/Kernel/tests/support/TestSignals.h"

#include <benchmark/benchmark.h>

using namespace Zentrope;

namespace {

constexpr std::uint32_t block = 512;
constexpr std::uint32_t crossfadeBlocks = 2048 / block;

enum class Distortion { off, modelA, crossfading };

void kernelProcess(benchmark::State& state, Distortion distortion)
{
    const auto rate = static_cast<double>(state.range(0));
    auto kernel = makeKernel(rate, block);
    if (distortion != Distortion::off)
        kernel->setParameter(DSPKernel::distortion, 1.0f, true);
    StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, rate, 64 * block);
    StereoBuffer output(block);
    for (std::size_t offset = 0; offset < 16 * block; offset += block) // gate open, glides settled
        kernel->process(input.channels(offset), 2, output.channels(), 2, block);

    std::size_t blocks = 0;
    for (auto _ : state) {
        // Switching between A and B within every fade's length keeps one always running.
        if (distortion == Distortion::crossfading && blocks % crossfadeBlocks == 0)
            kernel->setParameter(DSPKernel::distortion, (blocks / crossfadeBlocks) % 2 == 0 ? 2.0f : 1.0f, true);
        kernel->process(input.channels((blocks % 64) * block), 2, output.channels(), 2, block);
        benchmark::DoNotOptimize(output.left.data());
        ++blocks;
    }
    // Time per stereo sample; times the rate it is the share of one core the kernel takes.
    state.counters["per_stereo_sample"] =
        benchmark::Counter(block, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_KernelProcess_DistortionOff(benchmark::State& state)
{
    kernelProcess(state, Distortion::off);
}
void BM_KernelProcess_ModelA(benchmark::State& state)
{
    kernelProcess(state, Distortion::modelA);
}
void BM_KernelProcess_Crossfade(benchmark::State& state)
{
    kernelProcess(state, Distortion::crossfading);
}

} // namespace

BENCHMARK(BM_KernelProcess_DistortionOff)->ArgName("rate")->Arg(44100)->Arg(48000)->Arg(96000);
BENCHMARK(BM_KernelProcess_ModelA)->ArgName("rate")->Arg(44100)->Arg(48000)->Arg(96000);
BENCHMARK(BM_KernelProcess_Crossfade)->ArgName("rate")->Arg(44100)->Arg(48000)->Arg(96000);

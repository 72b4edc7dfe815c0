/*
 * Times one stereo 512-frame render call through the render block and its process helper, carrying
 * 0, 16 or 128 parameter events. A kernel that only copies input to output stands behind the
 * helper, so the figures are the render path's own cost. The input bus is set up for 44.1 kHz
 * stereo and 512 frames, the helper gets two channels each way, and only then is the block made
 * from it.
 */
#include "ZentropeExtension/Kernel/RenderBlock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace Zentrope;

using namespace AudioToolbox;

namespace {

// A kernel that only copies its input, so the figures show the render path's own cost.
struct CopyingKernel {
    AUAudioFrameCount maximumFramesToRender() const noexcept { return 512; }
    void setParameter(AUParameterAddress, AUValue value, bool) noexcept { benchmark::DoNotOptimize(value); }
    void process(const float* const* inputs, std::uint32_t inputCount, float* const* outputs, std::uint32_t outputCount,
                 AUAudioFrameCount frameCount) noexcept
    {
        // Only min(inputCount, outputCount) channels are copied; any further outputs are left as
        // they were.
        for (std::uint32_t channel = 0; channel < std::min(inputCount, outputCount); ++channel) {
            std::copy_n(inputs[channel], frameCount, outputs[channel]);
        }
    }
};

// One stereo 512-frame render call carrying the given number of parameter events, evenly spread.
void renderBlockWithEvents(benchmark::State& state)
{
    CopyingKernel kernel;
    BufferedInputBus inputBus;
    inputBus.init(AVAudioFormat::standardFormat(44100, 2), "Main");
    inputBus.allocateRenderResources(512);
    AUProcessHelper<CopyingKernel> helper(kernel, inputBus);
    helper.setChannelCounts(2, 2);
    const AUInternalRenderBlock block = renderBlock(helper);

    std::array<std::vector<float>, 2> samples{std::vector<float>(512), std::vector<float>(512)};
    AudioBufferListStorage output(2);
    for (std::uint32_t channel = 0; channel < 2; ++channel) {
        // One channel per buffer, 512 × 4 = 2048 bytes, pointing into `samples`, which must
        // outlive the timed loop.
        output.get()->mBuffers[channel] = {1, 512 * sizeof(float), samples[channel].data()};
    }
    const auto eventCount = static_cast<std::size_t>(state.range(0));
    std::vector<AURenderEvent> events(eventCount);
    for (std::size_t index = 0; index < eventCount; ++index) {
        // Events form a list through the first field, the last ending in nullptr. Sample times are
        // index × 512 / eventCount: with 16 events that gives 0, 32, …, 480. Addresses cycle over
        // 0–15.
        events[index].parameter = {index + 1 < eventCount ? &events[index + 1] : nullptr,
                                   static_cast<AUEventSampleTime>(index * 512 / eventCount), AURenderEventParameter,
                                   {}, 0, index % 16, 0.5f};
    }
    // The pull block reports noErr and leaves the buffer list untouched.
    const AURenderPullInputBlock pull = [](AudioUnitRenderActionFlags*, const AudioTimeStamp*, AUAudioFrameCount,
                                           std::int64_t, AudioBufferList*) { return noErr; };
    const AudioTimeStamp timestamp{};
    AudioUnitRenderActionFlags flags = 0;

    for (auto _ : state) {
        // With no events the block gets nullptr, not the data pointer of an empty vector.
        const OSStatus status = block(&flags, &timestamp, 512, 0, output.get(), events.empty() ? nullptr : events.data(), &pull);
        benchmark::DoNotOptimize(status);
        benchmark::ClobberMemory();
    }
    // Items are frames: 512 per render call.
    state.SetItemsProcessed(state.iterations() * 512);
}

} // namespace

BENCHMARK(renderBlockWithEvents)->Arg(0)->Arg(16)->Arg(128);

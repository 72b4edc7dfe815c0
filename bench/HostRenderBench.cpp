// The host's render of a minute of stereo audio at 44.1, 48 and 96 kHz through the plug-in with
// "Distort A Lot", on one core: the plug-in loaded from the built bundle as the host loads it, rendered in
// blocks of 512 through its render block. The counter is the speed as a multiple of real time.
#include "zentrope-host/AudioComponentCatalog.h"
#include "zentrope-host/HostCommands.h"
#include "zentrope-host/HostedAudioUnit.h"
#include "zentrope-host/OfflineRenderer.h"
#include "zentrope-host/PluginPresets.h"
#include "zentrope-host/tests/support/HostProgram.h"
#include "zentrope-host/tests/support/TestSignals.h"

#include <benchmark/benchmark.h>
#include <sndfile.h>

using namespace Zentrope;

namespace {

constexpr double seconds = 60;
constexpr AudioToolbox::AUAudioFrameCount block = 512;

// Where the rendered audio goes: nowhere, so that only the render is timed.
struct Discarded : AudioSink {
    void write(const float* const*, std::size_t) override {}
};

void hostRenderDistortALot(benchmark::State& state)
{
    const auto rate = static_cast<double>(state.range(0));
    const AudioFile input = sineTone(110, 0.25f, seconds, rate, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    const HostedAudioUnit hosted =
        instantiateAudioUnit(*findAudioComponent(builtApplicationBundle(), pluginComponentDescription()));
    for (const auto& [parameter, value] : presetValues(*hosted.unit->parameterTree(), findPreset("Distort A Lot"))) {
        parameter->setValue(value);
    }
    allocateForRendering(*hosted.unit, rate, 2, block);

    for (auto _ : state) {
        state.PauseTiming();
        AudioInMemory source(input);
        Discarded output;
        OfflineRenderer renderer(*hosted.unit, source, output, {}, block);
        state.ResumeTiming();
        benchmark::DoNotOptimize(renderer.render());
    }
    hosted.unit->deallocateRenderResources();
    state.counters["realTimeFactor"] =
        benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(hostRenderDistortALot)->ArgName("rate")->Arg(44100)->Arg(48000)->Arg(96000)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

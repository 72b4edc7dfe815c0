// The editor's 60 Hz poll of the engine: a tick with nothing changed (the usual case), and a tick
// after host automation moved all 16 parameters, with the main-queue turn that shows them.
#include "ZentropeExtension/Editor/Settings.h"
#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"

#include "Foundation/RunLoop.h"

#include <benchmark/benchmark.h>

using namespace Zentrope;

namespace {

struct PolledSettings {
    PolledSettings()
    {
        Settings::setUpdateFeedAddressForTesting("no update feed in benchmarks");
        settings->configureAudioUnit(unit);
    }

    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<ZentropeAudioUnit> unit =
        std::make_shared<ZentropeAudioUnit>(AudioToolbox::AudioComponentDescription{}, 0);
};

void EditorPollNothingChanged(benchmark::State& state)
{
    PolledSettings polled;
    for (auto _ : state) {
        polled.settings->pollParameterChanges();
    }
}
BENCHMARK(EditorPollNothingChanged);

void EditorPollAllSixteenChanged(benchmark::State& state)
{
    PolledSettings polled;
    DSPKernel& kernel = polled.unit->kernel();
    bool upper = false;
    for (auto _ : state) {
        state.PauseTiming();
        upper = !upper;
        for (AudioToolbox::AUParameterAddress address = 0; address < parameterCount; ++address) {
            const auto& range = polled.settings->parameter(address)->valueRange();
            kernel.setParameter(address, upper ? range.upperBound : range.lowerBound, true);
        }
        state.ResumeTiming();
        polled.settings->pollParameterChanges();
        Foundation::RunLoop::main().runFor(0);
    }
}
BENCHMARK(EditorPollAllSixteenChanged);

} // namespace

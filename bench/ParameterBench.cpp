// The parameter road off the render thread: a host automating a parameter through the tree, the
// settings and the parameter object into the engine, and a knob's drag step going to the host.
// Each figure includes the main-queue turn that shows the value.
#include "Festoon/FestoonCore/ParameterSettings.h"
#include "ZentropeExtension/Parameters/ParameterAddress.h"

#include "Foundation/RunLoop.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>

using namespace Zentrope;

using namespace AudioToolbox;
using Festoon::AudioParameter;

namespace {

// An engine with the plug-in's number of parameters that keeps each value in an atomic, as the
// kernel's shared block does.
class AtomicEngineUnit : public Festoon::FestoonAudioUnit {
public:
    AtomicEngineUnit() : FestoonAudioUnit(AudioComponentDescription{}) {}
    AUInternalRenderBlock internalRenderBlock() override { return nullptr; }
    void setParameter(AUParameterAddress address, AUValue value) noexcept override
    {
        values[address % parameterCount].store(value, std::memory_order_relaxed);
    }

    std::array<std::atomic<AUValue>, parameterCount> values{};
};

struct BoundSettings {
    BoundSettings()
    {
        std::vector<std::shared_ptr<AudioParameter>> list;
        for (AUParameterAddress address = 0; address < parameterCount; ++address)
            list.push_back(std::make_shared<AudioParameter>(
                address, std::to_string(address), "Level", kAudioUnitParameterUnit_Decibels,
                Festoon::ClosedRange<AUValue>{-60, 0}, -5, AudioParameter::ValueIncrement::linear(), std::nullopt,
                std::nullopt));
        parameters = list;
        settings->setupParameters(std::move(list));
        settings->configureAudioUnit(unit);
        settings->setupParameterTreeListeners();
    }

    std::shared_ptr<Festoon::ParameterSettings> settings = std::make_shared<Festoon::ParameterSettings>();
    std::shared_ptr<AtomicEngineUnit> unit = std::make_shared<AtomicEngineUnit>();
    std::vector<std::shared_ptr<AudioParameter>> parameters;
};

// One host change of the last parameter in the list, through to the engine and the shown value.
void ParameterHostAutomation(benchmark::State& state)
{
    BoundSettings bound;
    auto& parameter = *bound.unit->parameterTree()->allParameters().back();
    AUValue value = 0;
    for (auto _ : state) {
        value = value <= -60 ? 0 : value - 0.5f;
        parameter.setValue(value);
        Foundation::RunLoop::main().runFor(0);
    }
    benchmark::DoNotOptimize(bound.unit->values[parameterCount - 1].load());
}
BENCHMARK(ParameterHostAutomation);

// One `change` step of a knob drag: to the host, through the tree's observer to the engine.
void ParameterInterfaceDragStep(benchmark::State& state)
{
    BoundSettings bound;
    auto& parameter = *bound.parameters.front();
    AUValue value = 0;
    for (auto _ : state) {
        value = value <= -60 ? 0 : value - 0.5f;
        parameter.setValue(value, Festoon::ParameterEditor::ui, Festoon::ParameterEditorState::change);
        Foundation::RunLoop::main().runFor(0);
    }
    benchmark::DoNotOptimize(bound.unit->values[0].load());
}
BENCHMARK(ParameterInterfaceDragStep);

} // namespace

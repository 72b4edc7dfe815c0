#include "Festoon/FestoonCore/ParameterSettings.h"

#include "RecordingAudioUnit.h"

#include "AudioToolbox/testing/TestHost.h"
#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <thread>

using namespace AudioToolbox;
using Festoon::AudioParameter;
using Festoon::ClosedRange;
using Festoon::FestoonAudioUnit;
using Festoon::ParameterEditor;
using Festoon::ParameterEditorState;
using Festoon::ParameterSettings;

namespace {

constexpr std::size_t parameterCount = 4;

// An engine that keeps the latest value of each parameter for its render thread.
class EngineUnit : public FestoonAudioUnit {
public:
    EngineUnit() : FestoonAudioUnit(AudioComponentDescription{}) {}

    AUInternalRenderBlock internalRenderBlock() override { return nullptr; }

    void setParameter(AUParameterAddress address, AUValue value) noexcept override
    {
        if (address < values.size())
            values[address].store(value, std::memory_order_relaxed);
    }

    std::array<std::atomic<AUValue>, parameterCount> values{};
};

} // namespace

// A host thread automates every parameter, the main thread drags them and swaps the unit, and a
// render thread reads the engine, the shown values and the unit reference, all at once. Run under
// ThreadSanitizer, any race is a failure.
TEST(ParameterThreads, hostMainAndRenderThreadsShareTheParametersWithoutRaces)
{
    std::vector<std::shared_ptr<AudioParameter>> parameters;
    for (AUParameterAddress address = 0; address < parameterCount; ++address)
        parameters.push_back(std::make_shared<AudioParameter>(
            address, std::to_string(address), "P", kAudioUnitParameterUnit_Decibels,
            ClosedRange<AUValue>{-60, 0}, -5, AudioParameter::ValueIncrement::linear(), std::nullopt, std::nullopt));
    auto settings = std::make_shared<ParameterSettings>();
    settings->setupParameters(parameters);
    auto unit = std::make_shared<EngineUnit>();
    auto otherUnit = std::make_shared<EngineUnit>();
    otherUnit->setParameterTree(AUParameterTree::createTree({}));
    settings->configureAudioUnit(unit);
    settings->setupParameterTreeListeners();
    TestHost host(unit->parameterTree());

    std::atomic<bool> rendering{true};
    // What the render thread reads must always be whole: values inside the parameters' range,
    // and a unit with its tree.
    bool readValuesInRange = true;
    bool readUnitsWithTrees = true;
    std::thread render([&] {
        while (rendering.load()) {
            for (std::size_t i = 0; i < parameterCount; ++i) {
                for (const AUValue value : {unit->values[i].load(std::memory_order_relaxed), parameters[i]->value()})
                    readValuesInRange = readValuesInRange && value >= -60 && value <= 0;
            }
            const auto current = settings->audioUnit();
            readUnitsWithTrees = readUnitsWithTrees && current && current->parameterTree() != nullptr;
        }
    });
    std::thread automation([&] {
        for (int step = 0; step < 2000; ++step)
            host.setValue(static_cast<AUParameterAddress>(step % parameterCount), -static_cast<AUValue>(step % 60));
    });

    for (int step = 0; step < 200; ++step) {
        auto& dragged = *parameters[static_cast<std::size_t>(step) % parameterCount];
        dragged.setBeingInteractivelyEdited(true);
        dragged.setValue(dragged.value(), ParameterEditor::ui, ParameterEditorState::beginInteractive);
        dragged.setValue(-static_cast<AUValue>(step % 50), ParameterEditor::ui, ParameterEditorState::change);
        dragged.setBeingInteractivelyEdited(false);
        dragged.setValue(dragged.value(), ParameterEditor::ui, ParameterEditorState::endInteractive);
        settings->setAudioUnit(step % 2 ? unit : otherUnit);
        Foundation::RunLoop::main().runFor(0);
    }
    settings->setAudioUnit(unit);
    automation.join();
    rendering = false;
    render.join();
    EXPECT_TRUE(readValuesInRange);
    EXPECT_TRUE(readUnitsWithTrees);

    // Once the threads are done, the host's last word shows.
    host.setValue(1, -42);
    Foundation::RunLoop::main().runFor(0);
    EXPECT_EQ(parameters[1]->value(), -42);
    EXPECT_EQ(unit->values[1].load(), -42);
}

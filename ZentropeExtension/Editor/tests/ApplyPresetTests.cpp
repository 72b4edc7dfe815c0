#include "ZentropeExtension/Editor/ApplyPreset.h"

#include "support/EditorTestSupport.h"

#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"

#include "AudioToolbox/testing/TestHost.h"

#include <gtest/gtest.h>

using namespace Zentrope;

using namespace AudioToolbox;

namespace {

std::vector<AUValue> valuesOf(const ParameterPreset& preset)
{
    std::vector<AUValue> values;
    for (const ParameterPreset::ValueField& field : ParameterPreset::valueFields) {
        values.push_back(preset.*field.value);
    }
    return values;
}

} // namespace

TEST(FactoryPresets, areTheSevenOfTheMenuInOrderWithEveryValueInItsRange)
{
    std::vector<std::string_view> names;
    for (const ParameterPreset& preset : factoryPresets) {
        names.push_back(preset.name);
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"Up and Down", "Sqaure Up and Up", "Double Glide", "Sick Hoover",
                                                    "Laser Fire", "Distort A Bit", "Distort A Lot"}));
    EXPECT_EQ(valuesOf(factoryPresets[4]),
              (std::vector<AUValue>{2, -1, 0, 0, 0, 0, 10, 0, -5, -16, -60, 2, 0.035f, 1, -24, 101}));

    const auto settings = std::make_shared<Settings>();
    for (const ParameterPreset& preset : factoryPresets) {
        const std::vector<AUValue> values = valuesOf(preset);
        for (AUParameterAddress address = 0; address < parameterCount; ++address) {
            SCOPED_TRACE(std::string(preset.name) + " " + std::to_string(address));
            const auto& range = settings->parameter(address)->valueRange();
            EXPECT_TRUE(values[address] >= range.lowerBound && values[address] <= range.upperBound);
        }
    }
}

TEST(FactoryPresets, eachWritesSixteenSeparateValueChangesInAddressOrderThatReachTheEngine)
{
    const auto settings = std::make_shared<Settings>();
    const auto unit = std::make_shared<ZentropeAudioUnit>(AudioComponentDescription{}, 0);
    settings->configureAudioUnit(unit);
    settings->setupParameterTreeListeners();
    TestHost host(unit->parameterTree());

    for (const ParameterPreset& preset : factoryPresets) {
        SCOPED_TRACE(preset.name);
        const std::vector<AUValue> values = valuesOf(preset);
        // Every parameter first away from the preset, so that none of its values is a repeat.
        for (AUParameterAddress address = 0; address < parameterCount; ++address) {
            const auto& parameter = settings->parameter(address);
            const auto& range = parameter->valueRange();
            parameter->setValue(values[address] == range.lowerBound ? range.upperBound : range.lowerBound,
                                Festoon::ParameterEditor::ui, Festoon::ParameterEditorState::change);
        }
        runMainQueue();
        host.clearEvents();

        applyPreset(*settings, preset);
        runMainQueue();

        const std::vector<AUParameterAutomationEvent> events = host.events();
        ASSERT_EQ(events.size(), parameterCount);
        for (AUParameterAddress address = 0; address < parameterCount; ++address) {
            SCOPED_TRACE(address);
            EXPECT_EQ(events[address].address, address);
            EXPECT_EQ(events[address].value, values[address]);
            EXPECT_EQ(events[address].eventType, AUParameterAutomationEventType::value);
            EXPECT_EQ(settings->parameter(address)->value(), values[address]);
            EXPECT_EQ(unit->kernel().parameter(address), values[address]);
        }
    }
}

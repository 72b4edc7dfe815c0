/*
 * Tests the seven factory presets. It checks that their names and values match a fixed table in
 * menu order and lie within each parameter's range. It also checks that applying a preset to a
 * unit bound to the settings produces exactly one value event per address, in address order, and
 * that each value reaches both the parameter object and the engine kernel. valuesOf flattens a
 * preset in the order of ParameterPreset::valueFields, which the tests index by address.
 */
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
        // Each field is read through its pointer to member.
        values.push_back(preset.*field.value);
    }
    return values;
}

} // namespace

TEST(FactoryPresets, areTheSevenOfTheMenuInOrderWithEveryValueInItsRange)
{
    // clang-format off
    const std::pair<std::string_view, std::vector<AUValue>> table[] = {
        //                    osc 1             osc 2             levels          dist sense    per env  decay
        {"Up and Down",      {1, -1,   0,  0,   0,  1,   0,  0,   -20, -20, -20,  1,   0.015f,  1,    0,   0}},
        {"Sqaure Up and Up", {1,  1,  10,  0,   1,  2,  -5,  0,   -24, -38,  -6,  0,   0.015f,  1,    0,   0}},
        {"Double Glide",     {1, -1, -10,  0,   0,  0,  20,  6,   -25, -18,  -9,  1,   0.015f,  1,  -18, 120}},
        {"Sick Hoover",      {0, -1,  30, 16,   0, -1, -30, 24,   -16, -16, -24,  0,   0.015f,  1,   -8,  42}},
        {"Laser Fire",       {2, -1,   0,  0,   0,  0,  10,  0,    -5, -16, -60,  2,   0.035f,  1,  -24, 101}},
        {"Distort A Bit",    {0, -1,   0,  0,   1,  0,   0,  0,   -60, -60,   0,  1,   0.015f,  1,    0,   0}},
        {"Distort A Lot",    {0, -1,   0,  0,   1,  0,   0,  0,   -60, -60,   0,  2,   0.015f,  1,    0,   0}},
    };
    // clang-format on
    ASSERT_EQ(factoryPresets.size(), std::size(table));
    // Each row's name and full value list are compared, and the streamed name shows which preset
    // failed.
    for (std::size_t index = 0; index < std::size(table); ++index) {
        EXPECT_EQ(factoryPresets[index].name, table[index].first);
        EXPECT_EQ(valuesOf(factoryPresets[index]), table[index].second) << table[index].first;
    }

    // A fresh Settings supplies the ranges; no unit is needed for that.
    const auto settings = std::make_shared<Settings>();
    for (const ParameterPreset& preset : factoryPresets) {
        const std::vector<AUValue> values = valuesOf(preset);
        for (AUParameterAddress address = 0; address < parameterCount; ++address) {
            SCOPED_TRACE(std::string(preset.name) + " " + std::to_string(address));
            const auto& range = settings->parameter(address)->valueRange();
            // The bounds are inclusive: Laser Fire's sense of 0.035 lies within 0.01 to 0.2, and
            // its decay of 101 lies within 0 to 200.
            EXPECT_TRUE(values[address] >= range.lowerBound && values[address] <= range.upperBound);
        }
    }
}

TEST(FactoryPresets, eachWritesSixteenSeparateValueChangesInAddressOrderThatReachTheEngine)
{
    const auto settings = std::make_shared<Settings>();
    // The unit is built from a default description with options 0, then bound to the settings,
    // with the tree listeners set up before TestHost starts recording the tree's events.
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
            // Moves every parameter to its lower bound, or to its upper bound when the preset sits
            // at the lower one (Laser Fire's dry at -60 goes to 0), so applying the preset must
            // change all 16.
            parameter->setValue(values[address] == range.lowerBound ? range.upperBound : range.lowerBound,
                                Festoon::ParameterEditor::ui, Festoon::ParameterEditorState::change);
        }
        // Lets the main-queue work from those 16 changes finish before the events are cleared, so
        // they are not counted as the preset's events.
        runMainQueue();
        host.clearEvents();

        applyPreset(*settings, preset);
        // Runs what applyPreset left on the main queue before the events are read.
        runMainQueue();

        const std::vector<AUParameterAutomationEvent> events = host.events();
        // Exactly 16 events means one per parameter, with none merged and none repeated.
        ASSERT_EQ(events.size(), parameterCount);
        for (AUParameterAddress address = 0; address < parameterCount; ++address) {
            SCOPED_TRACE(address);
            EXPECT_EQ(events[address].address, address);
            EXPECT_EQ(events[address].value, values[address]);
            EXPECT_EQ(events[address].eventType, AUParameterAutomationEventType::value);
            EXPECT_EQ(settings->parameter(address)->value(), values[address]);
            // The kernel holds the value as well, so the change reached the engine.
            EXPECT_EQ(unit->kernel().parameter(address), values[address]);
        }
    }
}

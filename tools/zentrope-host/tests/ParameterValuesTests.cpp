/*
 * Checks how parameters are found by identifier or name, how text turns into a value, and how
 * values, ranges and units are described, against a fixed tree from makeTree. valueOrError folds a
 * HostError into its message, so the rows of a table can hold either a value or the exact error
 * expected. The last test finds the plug-in's presets by name in any case.
 */
#include "zentrope-host/HostError.h"
#include "zentrope-host/ParameterValues.h"
#include "zentrope-host/PluginPresets.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using namespace Zentrope;

using namespace AudioToolbox;

namespace {

// Addresses are not consecutive, and the tree mixes decibel, generic, indexed and boolean units,
// with and without value strings.
std::shared_ptr<AUParameterTree> makeTree()
{
    // Fixes createParameter's remaining arguments, so each entry needs only identifier, name,
    // address, range, unit and strings.
    const auto parameter = [](std::string identifier, std::string name, AUParameterAddress address, AUValue min,
                              AUValue max, AudioUnitParameterUnit unit,
                              std::optional<std::vector<std::string>> strings = std::nullopt) {
        return AUParameterTree::createParameter(std::move(identifier), std::move(name), address, min, max, unit,
                                                std::nullopt, 0, std::move(strings), std::nullopt);
    };
    return AUParameterTree::createTree({
        parameter("oscillatorOneWaveform", "Waveform1", 0, 0, 2, kAudioUnitParameterUnit_Indexed,
                  std::vector<std::string>{"Sawtooth", "Square", "Triangle"}),
        parameter("oscillatorOneLevel", "Osc 1 Level", 8, -60, 0, kAudioUnitParameterUnit_Decibels),
        parameter("dryLevel", "Dry", 10, -60, 0, kAudioUnitParameterUnit_Decibels),
        parameter("distortion", "Distortion", 11, 0, 2, kAudioUnitParameterUnit_Generic,
                  std::vector<std::string>{"Off", "A", "B"}),
        parameter("triggerSensitivity", "Sense", 12, 0.01f, 0.2f, kAudioUnitParameterUnit_Generic),
        parameter("perChannelPitch", "Per Channel Pitch", 13, 0, 1, kAudioUnitParameterUnit_Boolean),
        parameter("octaveShift", "Shift", 20, -3, 3, kAudioUnitParameterUnit_Indexed,
                  std::vector<std::string>{"-3", "-2", "-1", "0", "+1", "+2", "+3"}),
    });
}

// The value, or the message of the HostError.
std::variant<AUValue, std::string> valueOrError(const AUParameterTree& tree, std::string_view name, std::string_view text)
{
    try {
        // Catches the HostError from findParameter too, for a name that matches nothing.
        return parameterValue(*findParameter(tree, name), text);
    } catch (const HostError& error) {
        return std::string(error.what());
    }
}

} // namespace

TEST(ParameterValues, findsAParameterByIdentifierOrNameInAnyCase)
{
    const auto tree = makeTree();
    EXPECT_EQ(findParameter(*tree, "dryLevel")->address(), 10u);
    EXPECT_EQ(findParameter(*tree, "Dry")->address(), 10u);
    EXPECT_EQ(findParameter(*tree, "DRYLEVEL")->address(), 10u);
    EXPECT_EQ(findParameter(*tree, "osc 1 level")->address(), 8u);
    EXPECT_EQ(findParameter(*tree, "Distortion")->address(), 11u);
    // Neither the identifier nor the name, so it throws rather than matching in part.
    EXPECT_THROW(findParameter(*tree, "Dry Level"), HostError);
}

// A value string gives its index plus the minimum: "B" is 2 + 0 = 2, and Shift's "+1" is index 4 +
// (−3) = 1. Both ends of a range are inside. Errors name the parameter by its identifier.
TEST(ParameterValues, takesNumbersInsideTheRangeAndValueStringsAsTheirIndexAboveTheMinimum)
{
    const auto tree = makeTree();
    const struct {
        const char* parameter;
        const char* text;
        std::variant<AUValue, std::string> expected;
    } rows[] = {
        {"Dry", "-20", -20.0f},
        {"Dry", "0", 0.0f},
        {"Dry", "-60", -60.0f},
        {"distortion", "B", 2.0f},
        {"distortion", "off", 0.0f},
        {"distortion", "1", 1.0f},
        {"Waveform1", "Triangle", 2.0f},
        {"Sense", "0.01", 0.01f},
        {"Sense", "0.2", 0.2f},
        {"Shift", "+1", 1.0f},
        {"Shift", "-3", -3.0f},
        {"Dry", "6", std::string("6 is outside dryLevel's range, from -60 to 0")},
        {"Sense", "0.009", std::string("0.009 is outside triggerSensitivity's range, from 0.01 to 0.2")},
        {"distortion", "C", std::string("distortion has no value \"C\"; it takes Off, A, B or a number from 0 to 2")},
        {"Dry", "loud", std::string("dryLevel takes a number from -60 to 0, not \"loud\"")},
        {"Shift", "0.5", std::string("0.5 falls between octaveShift's steps of 1, from -3 to 3")},
        {"Waveform1", "1.25", std::string("1.25 falls between oscillatorOneWaveform's steps of 1, from 0 to 2")},
        {"distortion", "1.5", 1.5f},
        {"Per Channel Pitch", "off", 0.0f},
        {"Per Channel Pitch", "On", 1.0f},
        {"Per Channel Pitch", "1", 1.0f},
        {"Per Channel Pitch", "yes", std::string("perChannelPitch takes on, off or a number from 0 to 1, not \"yes\"")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.parameter) + " = " + row.text);
        EXPECT_EQ(valueOrError(*tree, row.parameter, row.text), row.expected);
    }
}

TEST(ParameterValues, describesValuesRangesAndUnitsAsAHostShowsThem)
{
    const auto tree = makeTree();
    const auto distortion = findParameter(*tree, "distortion");
    const auto sense = findParameter(*tree, "Sense");
    // A whole value with a string shows the string, anything else the number, as 1.5 does.
    EXPECT_EQ(describeValue(*distortion, 2), "B");
    EXPECT_EQ(describeValue(*distortion, 1.5f), "1.5");
    EXPECT_EQ(describeValue(*findParameter(*tree, "Shift"), -1), "-1");
    EXPECT_EQ(describeValue(*sense, 0.015f), "0.015");
    EXPECT_EQ(describeRange(*sense), "0.01 to 0.2");
    EXPECT_EQ(unitName(*findParameter(*tree, "Dry")), "dB");
    // A generic unit has no name to show.
    EXPECT_EQ(unitName(*sense), "");
}

TEST(PluginPresets, areFoundByNameInAnyCase)
{
    EXPECT_EQ(findPreset("Distort A Lot").name, "Distort A Lot");
    EXPECT_EQ(findPreset("distort a lot").name, "Distort A Lot");
    EXPECT_EQ(findPreset("UP AND DOWN").name, "Up and Down");
    // Only a whole name matches; a prefix throws.
    EXPECT_THROW(findPreset("Distort A"), HostError);
}

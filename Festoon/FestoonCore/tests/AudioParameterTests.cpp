/*
 * Checks how an AudioParameter describes itself to the host and how edits flow between the
 * interface, the host and what the parameter shows. A value from the interface is clamped and sent
 * to the host at once as automation events. The shown value changes only after the main queue
 * runs. Host and engine changes skip the host and are ignored while the user drags. Most tests
 * build the same decibel-style parameter and drive the main run loop by hand to decide when the
 * shown value takes effect.
 */
#include "Festoon/FestoonCore/AudioParameter.h"

#include "AudioToolbox/AUParameterTree.h"
#include "AudioToolbox/HostTime.h"
#include "AudioToolbox/testing/TestHost.h"
#include "Foundation/RunLoop.h"
#include "Observation/ObservationTracking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace AudioToolbox;
using Festoon::AudioParameter;
using Festoon::ClosedRange;
using Festoon::ParameterEditor;
using Festoon::ParameterEditorState;
using ValueIncrement = AudioParameter::ValueIncrement;
using Strings = std::optional<std::vector<std::string>>;
using Addresses = std::optional<std::vector<AUParameterAddress>>;

namespace {

// Every test parameter has address 4, identifier "level", range -60 to 0 and value -5; only the
// unit and the optional value strings and dependants vary.
std::shared_ptr<AudioParameter> makeParameter(AudioUnitParameterUnit units, Strings strings = std::nullopt,
                                              Addresses dependents = std::nullopt)
{
    return std::make_shared<AudioParameter>(4, "level", "Level", units, ClosedRange<AUValue>{-60, 0}, -5,
                                            ValueIncrement::linear(), std::move(strings), std::move(dependents));
}

// Runs the main run loop for zero time; the tests call it wherever they need values scheduled for
// display to take effect.
void runMainQueue()
{
    Foundation::RunLoop::main().runFor(0);
}

} // namespace

// Only the flags and unit name are expected to differ between cases, following the unit, value
// strings and dependants. An empty list sets the same flags as an absent one. The rest of the
// description is checked to be the same for every case.
TEST(AudioParameter, describesItsHostParameterWithFlagsUnitNameAndLists)
{
    struct Case {
        const char* name;
        std::shared_ptr<AudioParameter> parameter;
        AudioUnitParameterOptions flags;
        const char* unitName;
    };
    const Case cases[] = {
        {"decibels can ramp", makeParameter(kAudioUnitParameterUnit_Decibels), 0xC2000000, "dB"},
        {"linear gain can ramp", makeParameter(kAudioUnitParameterUnit_LinearGain), 0xC2000000, ""},
        {"absolute cents can ramp", makeParameter(kAudioUnitParameterUnit_AbsoluteCents), 0xC2000000, ""},
        {"indexed with strings", makeParameter(kAudioUnitParameterUnit_Indexed, Strings{{"A", "B"}}), 0xC0200000, ""},
        {"empty strings set no flag", makeParameter(kAudioUnitParameterUnit_Generic, Strings{std::vector<std::string>{}}), 0xC0000000, ""},
        {"dependants make a clumped meta parameter",
         makeParameter(kAudioUnitParameterUnit_Generic, std::nullopt, Addresses{{1, 2}}), 0xD0100000, ""},
        {"empty dependants set no flag", makeParameter(kAudioUnitParameterUnit_Generic, std::nullopt, Addresses{std::vector<AUParameterAddress>{}}),
         0xC0000000, ""},
        {"percent", makeParameter(kAudioUnitParameterUnit_Percent), 0xC0000000, "%"},
        {"hertz", makeParameter(kAudioUnitParameterUnit_Hertz), 0xC0000000, "Hz"},
        {"milliseconds", makeParameter(kAudioUnitParameterUnit_Milliseconds), 0xC0000000, "MS"},
        {"relative semitones", makeParameter(kAudioUnitParameterUnit_RelativeSemiTones), 0xC0000000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& host = *c.parameter->auParameter();
        EXPECT_EQ(host.flags(), c.flags);
        EXPECT_EQ(host.unitName(), std::string(c.unitName));
        // The suffix shown beside a value is the same text the host is given as the unit name,
        // including empty.
        EXPECT_EQ(c.parameter->displayableSuffix(), c.unitName);
        EXPECT_EQ(host.valueStrings(), c.parameter->valueStrings());
        EXPECT_EQ(host.dependentParameters(), c.parameter->dependentParameterAddresses());
        EXPECT_EQ(host.identifier(), "level");
        EXPECT_EQ(host.displayName(), "Level");
        EXPECT_EQ(host.address(), 4u);
        EXPECT_EQ(host.minValue(), -60);
        EXPECT_EQ(host.maxValue(), 0);
        EXPECT_EQ(host.value(), -5);
        EXPECT_EQ(c.parameter->value(), -5);
        EXPECT_FALSE(c.parameter->isBeingInteractivelyEdited());
    }
}

// The placeholder parameter has address 0, an empty identifier, a custom unit and a zero-width
// range, and neither value strings nor dependants.
TEST(AudioParameter, dummyIsAnEmptyCustomParameterAtZero)
{
    auto dummy = AudioParameter::dummyParam();
    EXPECT_EQ(dummy->address(), 0u);
    EXPECT_EQ(dummy->id(), "");
    EXPECT_EQ(dummy->units(), kAudioUnitParameterUnit_CustomUnit);
    EXPECT_EQ(dummy->valueRange(), (ClosedRange<AUValue>{0, 0}));
    EXPECT_EQ(dummy->valueIncrement(), ValueIncrement::linear());
    const auto& host = *dummy->auParameter();
    EXPECT_EQ(host.flags(), 0xC0000000u);
    EXPECT_EQ(host.unitName(), std::string());
    EXPECT_FALSE(host.valueStrings());
    EXPECT_FALSE(host.dependentParameters());
    EXPECT_EQ(host.value(), 0);
}

// With absolute cents the display scale is 100 and the save scale its inverse, so a stored 250
// shows as 2.5. Decibels use a scale of 1 both ways, so -5 shows as -5.
TEST(AudioParameter, derivesDisplayValuesFromItsUnit)
{
    auto cents = std::make_shared<AudioParameter>(2, "pitch", "Pitch", kAudioUnitParameterUnit_AbsoluteCents,
                                                  ClosedRange<AUValue>{-600, 600}, 250, ValueIncrement::linear(),
                                                  std::nullopt, std::nullopt);
    EXPECT_FLOAT_EQ(cents->displayableValue(), 2.5f);
    EXPECT_FLOAT_EQ(cents->saveScaleFactor(), 0.01f);
    EXPECT_EQ(cents->displayScaleFactor(), 100);
    EXPECT_FALSE(cents->isIndexed());

    auto decibels = makeParameter(kAudioUnitParameterUnit_Decibels);
    EXPECT_EQ(decibels->displayableValue(), -5);
    EXPECT_EQ(decibels->saveScaleFactor(), 1);
    EXPECT_EQ(decibels->displayScaleFactor(), 1);
    EXPECT_TRUE(makeParameter(kAudioUnitParameterUnit_Indexed)->isIndexed());
}

// Equality looks at the increment's kind and its optional middle value; logarithmic() with no
// argument equals one given nullopt, but not one given a middle.
TEST(AudioParameterValueIncrement, comparesKindAndMiddle)
{
    EXPECT_EQ(ValueIncrement::linear(), ValueIncrement::linear());
    EXPECT_EQ(ValueIncrement::logarithmic(), ValueIncrement::logarithmic(std::nullopt));
    EXPECT_EQ(ValueIncrement::logarithmic(1000), ValueIncrement::logarithmic(1000));
    EXPECT_NE(ValueIncrement::logarithmic(1000), ValueIncrement::logarithmic(500));
    EXPECT_NE(ValueIncrement::logarithmic(1000), ValueIncrement::logarithmic());
    EXPECT_NE(ValueIncrement::logarithmic(), ValueIncrement::linear());
}

// Each test gets a fresh parameter placed alone in a parameter tree, with a test host attached
// that records the automation events the tree sends it.
class AudioParameterChange : public ::testing::Test {
protected:
    std::shared_ptr<AudioParameter> parameter = makeParameter(kAudioUnitParameterUnit_Decibels);
    std::shared_ptr<AUParameterTree> tree = AUParameterTree::createTree({parameter->auParameter()});
    TestHost host{tree};
};

// Values from the interface are clamped to -60...0, and NaN takes the lower bound, so -90 and NaN
// both arrive as -60. A change to the current value sends nothing, but the start and end of an
// interactive edit still send a touch or release event carrying it.
TEST_F(AudioParameterChange, interfaceEditsReachTheHostClampedWithTheTimeAndPhaseThenShowOnTheMainQueue)
{
    struct Case {
        const char* name;
        AUValue sent;
        ParameterEditorState state;
        std::vector<AUParameterAutomationEvent> hostSees; // host time checked apart
        AUValue shown;
    };
    const auto nan = std::numeric_limits<AUValue>::quiet_NaN();
    using Type = AUParameterAutomationEventType;
    const Case cases[] = {
        {"in range", -12, ParameterEditorState::change, {{0, 4, -12, Type::value}}, -12},
        {"above the range", 6, ParameterEditorState::change, {{0, 4, 0, Type::value}}, 0},
        {"below the range", -90, ParameterEditorState::change, {{0, 4, -60, Type::value}}, -60},
        {"NaN", nan, ParameterEditorState::change, {{0, 4, -60, Type::value}}, -60},
        {"unchanged change", -5, ParameterEditorState::change, {}, -5},
        {"unchanged begin", -5, ParameterEditorState::beginInteractive, {{0, 4, -5, Type::touch}}, -5},
        {"unchanged end", -5, ParameterEditorState::endInteractive, {{0, 4, -5, Type::release}}, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a shown -5 with no recorded events, so earlier cases cannot leak
        // into it.
        parameter->setShownValue(-5);
        host.clearEvents();

        const auto before = AudioGetCurrentHostTime();
        parameter->setValue(c.sent, ParameterEditor::ui, c.state);
        const auto after = AudioGetCurrentHostTime();

        // Host times are only checked to lie between the readings taken around the call; they are
        // then zeroed so the events can be compared with the table.
        auto events = host.events();
        for (auto& event : events) {
            EXPECT_GE(event.hostTime, before);
            EXPECT_LE(event.hostTime, after);
            event.hostTime = 0;
        }
        EXPECT_EQ(events, c.hostSees);
        // The host hears the edit straight away, but the parameter's own value stays at -5 until
        // the main queue runs.
        EXPECT_EQ(parameter->value(), -5) << "shown only once the main queue runs";
        runMainQueue();
        EXPECT_EQ(parameter->value(), c.shown);
    }
}

// If setting the unchanged -5 had queued a store, running the queue would overwrite the -7 set
// afterwards.
TEST_F(AudioParameterChange, anUnchangedChangeSchedulesNothing)
{
    parameter->setValue(-5, ParameterEditor::parameterObserver, ParameterEditorState::change);
    parameter->setShownValue(-7);
    runMainQueue();
    EXPECT_EQ(parameter->value(), -7) << "a scheduled store would have put back -5";
}

// An edit from the parameter observer only updates what is shown; the host records no event for
// it.
TEST_F(AudioParameterChange, hostAndEngineChangesShowWithoutGoingBackToTheHost)
{
    parameter->setValue(-20, ParameterEditor::parameterObserver, ParameterEditorState::change);
    runMainQueue();
    EXPECT_EQ(parameter->value(), -20);
    EXPECT_TRUE(host.events().empty());
}

// While the drag flag is set, an observer change to -40 is dropped and the user's -30 remains;
// once the flag is cleared, the same observer change goes through.
TEST_F(AudioParameterChange, aHostChangeIsDroppedWhileTheUserDragsThatParameter)
{
    parameter->setBeingInteractivelyEdited(true);
    parameter->setValue(-30, ParameterEditor::ui, ParameterEditorState::change);
    parameter->setValue(-40, ParameterEditor::parameterObserver, ParameterEditorState::change);
    runMainQueue();
    EXPECT_EQ(parameter->value(), -30);

    parameter->setBeingInteractivelyEdited(false);
    parameter->setValue(-40, ParameterEditor::parameterObserver, ParameterEditorState::change);
    runMainQueue();
    EXPECT_EQ(parameter->value(), -40);
}

// Three interface edits queued before the main queue runs end with the last one, -3, shown.
TEST_F(AudioParameterChange, theLastOfSeveralQuickChangesIsShown)
{
    for (const AUValue value : {-1.0f, -2.0f, -3.0f})
        parameter->setValue(value, ParameterEditor::ui, ParameterEditorState::change);
    runMainQueue();
    EXPECT_EQ(parameter->value(), -3);
}

// Setting the shown value or the drag flag to what it already is notifies no one. The move from -5
// to -6 notifies once. track() is called again before the flag changes, so the second count comes
// from a fresh tracking.
TEST_F(AudioParameterChange, observersHearOfAShownValueOnlyWhenItDiffers)
{
    int told = 0;
    auto track = [&] {
        Observation::withObservationTracking([&] { return parameter->value() + parameter->isBeingInteractivelyEdited(); },
                                             [&] { ++told; });
    };
    track();
    parameter->setShownValue(-5);
    parameter->setBeingInteractivelyEdited(false);
    EXPECT_EQ(told, 0);

    parameter->setValue(-6, ParameterEditor::parameterObserver, ParameterEditorState::change);
    runMainQueue();
    EXPECT_EQ(told, 1);
    track();
    parameter->setBeingInteractivelyEdited(true);
    EXPECT_EQ(told, 2);
}

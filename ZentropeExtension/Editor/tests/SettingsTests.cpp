/*
 * Checks the Settings model's parameter table, what it gives an audio unit, and how values move
 * between the model, the host's parameter tree and the kernel. expectedParameters is the reference
 * table, indexed by address, for the first tests. BoundSettings binds the model to a
 * ZentropeAudioUnit under a virtual clock. A test can set a kernel value as a render event would,
 * then poll directly or run the main run loop for one 1/60 s tick, and read what the model or the
 * tree shows.
 */
#include "ZentropeExtension/Editor/Settings.h"

#include "support/EditorTestSupport.h"

#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"
#include "ZentropeExtension/Kernel/tests/support/KernelInternals.h"

#include "AudioToolbox/AUParameterTree.h"
#include "Dispatch/testing/VirtualClock.h"
#include "Foundation/Bundle.h"
#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Zentrope;

using namespace AudioToolbox;

namespace {

// One expected parameter as the tree should report it; valueStrings is empty for parameters
// without named choices.
struct ParameterRow {
    const char* identifier;
    const char* name;
    AudioUnitParameterUnit unit;
    AUValue min;
    AUValue max;
    AUValue defaultValue;
    std::optional<std::vector<std::string>> valueStrings;
    AudioUnitParameterOptions flags;
    const char* unitName;
};

// Shared by both waveform parameters; the order gives index 0 sawtooth, 1 square, 2 triangle.
const std::vector<std::string> waveforms{"Sawtooth", "Square", "Triangle"};

// The parameters as the host must see them, in address order.
const ParameterRow expectedParameters[] = {
    {"oscillatorOneWaveform", "Waveform1", kAudioUnitParameterUnit_Indexed, 0, 2, 0, waveforms, 0xC0200000, ""},
    {"oscillatorOneOctave", "Octave1", kAudioUnitParameterUnit_Indexed, -3, 3, -1, std::nullopt, 0xC0000000, ""},
    {"oscillatorOnePitch", "Pitch1", kAudioUnitParameterUnit_AbsoluteCents, -600, 600, 0, std::nullopt, 0xC2000000, ""},
    {"oscillatorOneGlide", "Glide1", kAudioUnitParameterUnit_Percent, 0, 100, 0, std::nullopt, 0xC0000000, "%"},
    {"oscillatorTwoWaveform", "Waveform2", kAudioUnitParameterUnit_Indexed, 0, 2, 1, waveforms, 0xC0200000, ""},
    {"oscillatorTwoOctave", "Octave2", kAudioUnitParameterUnit_Indexed, -3, 3, 0, std::nullopt, 0xC0000000, ""},
    {"oscillatorTwoPitch", "Pitch2", kAudioUnitParameterUnit_AbsoluteCents, -600, 600, 0, std::nullopt, 0xC2000000, ""},
    {"oscillatorTwoGlide", "Glide2", kAudioUnitParameterUnit_Percent, 0, 100, 0, std::nullopt, 0xC0000000, "%"},
    {"oscillatorOneLevel", "Osc 1 Level", kAudioUnitParameterUnit_Decibels, -60, 0, -5, std::nullopt, 0xC2000000, "dB"},
    {"oscillatorTwoLevel", "Osc 2 Level", kAudioUnitParameterUnit_Decibels, -60, 0, -5, std::nullopt, 0xC2000000, "dB"},
    {"dryLevel", "Dry", kAudioUnitParameterUnit_Decibels, -60, 0, 0, std::nullopt, 0xC2000000, "dB"},
    {"distortion", "Distortion", kAudioUnitParameterUnit_Generic, 0, 2, 0, std::vector<std::string>{"Off", "A", "B"},
     0xC0200000, ""},
    {"triggerSensitivity", "Sense", kAudioUnitParameterUnit_Generic, 0.01f, 0.2f, 0.015f, std::nullopt, 0xC0000000, ""},
    {"perChannelPitch", "Per Channel Pitch", kAudioUnitParameterUnit_Boolean, 0, 1, 1, std::nullopt, 0xC0000000, ""},
    {"pitchEnvelopeAmount", "Env Mod", kAudioUnitParameterUnit_RelativeSemiTones, -24, 24, 0, std::nullopt, 0xC0000000,
     ""},
    {"pitchEnvelopeAttack", "Decay", kAudioUnitParameterUnit_Milliseconds, 0, 200, 0, std::nullopt, 0xC0000000, "MS"},
};

} // namespace

TEST(Settings, startsWithTheSixteenDefaultsAndNoTimerUnitOrUpdate)
{
    const auto settings = std::make_shared<Settings>();

    // The address doubles as the index into expectedParameters, so rows must stay in address
    // order.
    for (AUParameterAddress address = 0; address < parameterCount; ++address) {
        SCOPED_TRACE(address);
        EXPECT_EQ(settings->parameter(address)->address(), address);
        EXPECT_EQ(settings->parameter(address)->value(), expectedParameters[address].defaultValue);
    }
    EXPECT_EQ(settings->oscillatorOneLevel(), settings->parameter(ParameterAddress::oscillatorOneLevel));
    EXPECT_EQ(settings->pitchEnvelopeAttack()->name(), "Decay");
    // Before any configuration there is no poll timer, no bound unit and no update.
    EXPECT_EQ(settings->pollTimer(), nullptr);
    EXPECT_EQ(settings->zentropeAudioUnit(), nullptr);
    EXPECT_FALSE(settings->updateDetails().has_value());
}

TEST(Settings, givesAUnitOfAnotherTypeTheTreeAsTheTableDefinesItAndTheValuesButNoTimer)
{
    const auto settings = std::make_shared<Settings>();
    const auto unit = std::make_shared<ForeignAudioUnit>();

    // A ForeignAudioUnit is not a ZentropeAudioUnit, so no poll timer starts and zentropeAudioUnit
    // stays null.
    settings->configureAudioUnit(unit);

    const auto& parameters = unit->parameterTree()->allParameters();
    ASSERT_EQ(parameters.size(), parameterCount);
    // Each default is expected to be pushed to the unit once, in address order, and calls() must
    // equal exactly that list.
    std::vector<ForeignAudioUnit::Call> pushed;
    for (AUParameterAddress address = 0; address < parameterCount; ++address) {
        const ParameterRow& row = expectedParameters[address];
        const AUParameter& parameter = *parameters[address];
        SCOPED_TRACE(row.identifier);
        EXPECT_EQ(parameter.address(), address);
        EXPECT_EQ(parameter.identifier(), row.identifier);
        EXPECT_EQ(parameter.displayName(), row.name);
        EXPECT_EQ(parameter.unit(), row.unit);
        EXPECT_EQ(parameter.unitName(), row.unitName);
        EXPECT_EQ(parameter.minValue(), row.min);
        EXPECT_EQ(parameter.maxValue(), row.max);
        EXPECT_EQ(parameter.value(), row.defaultValue);
        EXPECT_EQ(parameter.valueStrings(), row.valueStrings);
        EXPECT_EQ(parameter.flags(), row.flags);
        EXPECT_FALSE(parameter.dependentParameters().has_value());
        // The increment is read from the model's parameter, not from the tree.
        EXPECT_EQ(settings->parameter(address)->valueIncrement(), Festoon::AudioParameter::ValueIncrement::linear());
        pushed.emplace_back(address, row.defaultValue);
    }
    EXPECT_EQ(unit->calls(), pushed);
    EXPECT_EQ(settings->pollTimer(), nullptr);
    EXPECT_EQ(settings->zentropeAudioUnit(), nullptr);
}

TEST(Settings, readsItsVersionFromTheBundleThatHoldsItsCodeNotFromTheHosts)
{
    const auto host = Foundation::Bundle::open(std::filesystem::path(ZENTROPE_TEST_DATA_DIR) / "tests/bundles/Host.app");
    ASSERT_NE(host, nullptr);
    // Makes the test host's bundle the main one, so a version read from the main bundle would be
    // the host's.
    Foundation::Bundle::setMainForTesting(host);

    const std::string version = std::make_shared<Settings>()->pluginVersion();

    // Reset before the check, so a failure can't leave the host's bundle as main for later tests.
    Foundation::Bundle::setMainForTesting(nullptr);
    EXPECT_EQ(version, "1.2.0");
}

// A model bound to a plug-in unit, on a virtual clock so that each 1/60 s of run loop is one tick.
class BoundSettings : public ::testing::Test {
protected:
    // Binds a real ZentropeAudioUnit, which gives the model a unit and a poll timer, unlike a
    // foreign unit.
    void SetUp() override { settings->configureAudioUnit(unit); }

    DSPKernel& kernel() { return unit->kernel(); }
    AUParameter& hostParameter(AUParameterAddress address) { return *unit->parameterTree()->parameterWithAddress(address); }

    // Declared first, so the clock is in place before the model and unit are built and outlives
    // both.
    Dispatch::VirtualClock clock;
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<ZentropeAudioUnit> unit = std::make_shared<ZentropeAudioUnit>(AudioComponentDescription{}, 0);
};

TEST_F(BoundSettings, showsHostAutomationAfterOnePollTickAndOneMainQueueTurn)
{
    ASSERT_EQ(settings->zentropeAudioUnit(), unit);
    kernel().setParameter(ParameterAddress::oscillatorOneLevel, -20, true); // as a host's render event does

    // Polling clears the dirty mask at once, but the value reaches the model only when the main
    // queue runs, so it still shows the default -5.
    settings->pollParameterChanges();
    EXPECT_EQ(kernel().sharedState.dirtyMask.load(), 0u);
    EXPECT_EQ(settings->oscillatorOneLevel()->value(), -5) << "stored on the main queue";
    runMainQueue();
    EXPECT_EQ(settings->oscillatorOneLevel()->value(), -20);

    // Two writes before one tick: the tick's poll sees only the latest, -40.
    kernel().setParameter(ParameterAddress::oscillatorTwoLevel, -30, true);
    kernel().setParameter(ParameterAddress::oscillatorTwoLevel, -40, true);
    Foundation::RunLoop::main().runFor(1.0 / 60.0);
    EXPECT_EQ(settings->oscillatorTwoLevel()->value(), -40);
    EXPECT_EQ(kernel().sharedState.dirtyMask.load(), 0u);
}

TEST_F(BoundSettings, pollDoesNotHandTheValueBackToTheEngine)
{
    kernel().setParameter(ParameterAddress::oscillatorOneWaveform, 2, true);
    // The render thread takes it.
    const std::int32_t requested = internals(kernel()).pendingWaveformOne.exchange(DSPKernel::noWaveformPending);

    Foundation::RunLoop::main().runFor(1.0 / 60.0);

    EXPECT_EQ(requested, 2);
    EXPECT_EQ(settings->oscillatorOneWaveform()->value(), 2);
    // Still empty after the poll stored 2 in the model, so the poll did not send the value on to
    // the kernel.
    EXPECT_EQ(internals(kernel()).pendingWaveformOne.load(), DSPKernel::noWaveformPending)
        << "the oscillator would restart twice";
}

TEST_F(BoundSettings, engineClampsValuesIntoTheTreesRangesFromHostEventsAndEditorAlike)
{
    struct Case {
        AUParameterAddress address;
        AUValue value;
        AUValue engineValue;
    };
    // Address 8 (Osc 1 Level, -60 to 0) takes 100 to 0 and -1000 to -60. 12 (Sense) takes 5 to
    // 0.2, 1 (Octave1) takes -9 to -3, 15 (Decay) takes 1e30 to 200, and 2 (Pitch1) takes 601 to
    // 600.
    const Case cases[] = {{8, 100, 0}, {8, -1000, -60}, {12, 5, 0.2f}, {1, -9, -3}, {15, 1e30f, 200}, {2, 601, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        kernel().setParameter(c.address, c.value, true);
        EXPECT_EQ(kernel().sharedState.paramValues[c.address].load(), c.engineValue);
        // Resets to the middle of the range, so the editor path's check can't pass on the value
        // the host path left.
        kernel().setParameter(c.address, 0.5f * (expectedParameters[c.address].min + expectedParameters[c.address].max), false);

        // The same out-of-range value, now set through the model as the editor would set it.
        settings->setValue(c.value, c.address, Festoon::ParameterEditor::parameterObserver);
        EXPECT_EQ(kernel().sharedState.paramValues[c.address].load(), c.engineValue);
    }
}

TEST_F(BoundSettings, answersTheTreesValueQueriesFromTheEngineAndWithoutItFromTheParameters)
{
    for (AUParameterAddress address = 0; address < parameterCount; ++address) {
        // Before the kernel changes anything, the tree reports each table default.
        EXPECT_EQ(hostParameter(address).value(), expectedParameters[address].defaultValue) << address;
    }
    kernel().setParameter(ParameterAddress::dryLevel, -12, false);
    // The tree reads the kernel's value even when the write passed false.
    EXPECT_EQ(hostParameter(ParameterAddress::dryLevel).value(), -12);
    const auto stranger = AUParameterTree::createParameter("stranger", "Stranger", 16, 0, 1, kAudioUnitParameterUnit_Generic,
                                                           "", 0, std::nullopt, std::nullopt);
    // Address 16 lies past the table, and the provider answers 0 for it.
    EXPECT_EQ(unit->parameterTree()->implementorValueProvider()(*stranger), 0);

    const auto tree = unit->parameterTree(); // a host may hold the tree longer than the unit
    // Changes only the model's shown value, so after the unit goes, the tree can answer only from
    // the model's parameters.
    settings->parameter(ParameterAddress::dryLevel)->setShownValue(-7);
    unit.reset();

    EXPECT_EQ(tree->parameterWithAddress(ParameterAddress::dryLevel)->value(), -7);
}

TEST_F(BoundSettings, configuringAgainReplacesTheTimerAndDestructionStopsIt)
{
    const auto firstTimer = settings->pollTimer();
    const auto secondUnit = std::make_shared<ZentropeAudioUnit>(AudioComponentDescription{}, 0);

    settings->configureAudioUnit(secondUnit);

    // Binding a second unit invalidates the first timer.
    EXPECT_FALSE(firstTimer->isValid());
    const auto secondTimer = settings->pollTimer();
    ASSERT_NE(secondTimer, nullptr);
    EXPECT_TRUE(secondTimer->isValid());
    EXPECT_EQ(settings->zentropeAudioUnit(), secondUnit);

    // Each configuration's update check holds the model until it ends.
    ASSERT_TRUE(runMainLoopUntil([&] { return settings.use_count() == 1; }));
    settings.reset();
    // Destroying the model stops the timer it holds.
    EXPECT_FALSE(secondTimer->isValid());
}

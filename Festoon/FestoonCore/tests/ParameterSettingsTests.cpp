/*
 * Tests how ParameterSettings ties a list of AudioParameter objects to a parameter tree installed
 * on an audio unit, and how values move between interface, host, settings and unit. The fixture
 * builds its state in a fixed order: parameters first, then the unit's tree, then the tree
 * listeners. A recording unit logs every value pushed to it, and a spy subclass logs each call of
 * the hook for dependants. The main run loop is drained by hand, so that shown values updated
 * through main-queue posts can be checked after each change. Further tests cover value texts,
 * hashing, lifetimes and the plugin version read from the main bundle.
 */
#include "Festoon/FestoonCore/ParameterSettings.h"

#include "RecordingAudioUnit.h"

#include "AudioToolbox/testing/TestHost.h"
#include "Foundation/Bundle.h"
#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace AudioToolbox;
using Festoon::AudioParameter;
using Festoon::ClosedRange;
using Festoon::ParameterEditor;
using Festoon::ParameterEditorState;
using Festoon::ParameterSettings;
using Calls = std::vector<RecordingAudioUnit::Call>;

namespace {

// Builds a parameter whose name is its address in decimal, with range 0 to 2, so that a value such
// as 7 is out of range; strings and dependents are passed through untouched.
std::shared_ptr<AudioParameter> makeParameter(AUParameterAddress address, AUValue defaultValue,
                                              std::optional<std::vector<std::string>> strings = std::nullopt,
                                              std::optional<std::vector<AUParameterAddress>> dependents = std::nullopt)
{
    return std::make_shared<AudioParameter>(address, std::to_string(address), "P", kAudioUnitParameterUnit_Generic,
                                            ClosedRange<AUValue>{0, 2}, defaultValue,
                                            AudioParameter::ValueIncrement::linear(), std::move(strings),
                                            std::move(dependents));
}

// Records the calls of the hook for dependants.
class DependentSpySettings : public ParameterSettings {
public:
    // Overrides the hook only to log each address and value it receives, so a test can count how
    // many roads into the settings reach it.
    void updateDependentValues(AUParameterAddress address, AUValue value) override { calls.emplace_back(address, value); }

    // Grows across a test unless cleared; the routing test clears it before each case.
    Calls calls;
};

void runMainQueue()
{
    // Runs the main loop for zero time, executing what is already posted so that values shown by
    // parameters catch up; tests call it after any change whose shown value they read.
    Foundation::RunLoop::main().runFor(0);
}

} // namespace

// Three parameters: "Off", "A", "B" at address 5, a plain one at 2, one with a dependant at 9.
class BoundSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: configuring builds the tree from the parameters set here, and the
        // listeners are installed on that tree, so each step needs the one before it.
        settings->setupParameters(parameters);
        settings->configureAudioUnit(unit);
        settings->setupParameterTreeListeners();
    }

    // Dereferences the lookup, so it is only called with one of the addresses 5, 2 or 9.
    AUParameter& hostParameter(AUParameterAddress address) { return *unit->parameterTree()->parameterWithAddress(address); }

    // Indices 0, 1 and 2 hold addresses 5, 2 and 9; tests reach a parameter by index and the tree
    // by address.
    std::vector<std::shared_ptr<AudioParameter>> parameters{
        makeParameter(5, 1, std::vector<std::string>{"Off", "A", "B"}), makeParameter(2, 0.5f),
        makeParameter(9, 0, std::nullopt, std::vector<AUParameterAddress>{5})};
    std::shared_ptr<DependentSpySettings> settings = std::make_shared<DependentSpySettings>();
    std::shared_ptr<RecordingAudioUnit> unit = std::make_shared<RecordingAudioUnit>();
};

TEST_F(BoundSettings, configuringInstallsAFlatTreeInListOrderAndPushesEveryValue)
{
    const auto& children = unit->parameterTree()->allParameters();
    ASSERT_EQ(children.size(), 3u);
    for (std::size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i], parameters[i]->auParameter());
    // Configuring pushes each default to the unit in list order, before any change is made.
    EXPECT_EQ(unit->calls(), (Calls{{5, 1}, {2, 0.5f}, {9, 0}}));
    EXPECT_EQ(settings->audioUnit(), unit);
}

TEST(ParameterSettings, withoutParametersBuildsAnEmptyTreeAndPushesNothing)
{
    auto settings = std::make_shared<ParameterSettings>();
    auto unit = std::make_shared<RecordingAudioUnit>();
    settings->configureAudioUnit(unit);
    // A unit configured with no parameters still gets a tree, only an empty one.
    ASSERT_TRUE(unit->parameterTree());
    EXPECT_TRUE(unit->parameterTree()->allParameters().empty());
    EXPECT_TRUE(unit->calls().empty());
}

TEST_F(BoundSettings, routesAValueToItsParameterClampedAndToTheUnitAsItCame)
{
    struct Case {
        const char* name;
        AUParameterAddress address;
        AUValue value;
        AUValue shownAtAddress2;
        Calls dependentHook;
    };
    // Cases run in order on the same fixture, so each starts where the last ended: after "out of
    // range" sends 7, address 2 shows 2, the top of its range, and the next two cases leave it
    // there.
    const Case cases[] = {
        {"in range", 2, 1.5f, 1.5f, {}},
        {"out of range", 2, 7, 2, {}},
        {"an address no parameter has", 40, 3, 2, {}},
        {"a parameter with dependants", 9, 1, 2, {{9, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = unit->calls().size();
        settings->calls.clear();

        // The unit gets the value as passed, 7 included, while the parameter clamps it; an address
        // no parameter has still reaches the unit.
        settings->setValue(c.value, c.address, ParameterEditor::parameterObserver);
        runMainQueue();

        const auto calls = unit->calls();
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(calls.back(), (RecordingAudioUnit::Call{c.address, c.value}));
        EXPECT_EQ(parameters[1]->value(), c.shownAtAddress2);
        // Only address 9, which has dependants, calls the hook, once for the change.
        EXPECT_EQ(settings->calls, c.dependentHook);
    }
}

TEST_F(BoundSettings, anInterfaceEditTravelsThroughTheTreeToTheUnitAndTheHost)
{
    TestHost host(unit->parameterTree());
    // An interactive edit sends the host a touch and pushes to the unit at once; the shown value
    // is read only after the main queue runs.
    parameters[1]->setValue(1.25f, ParameterEditor::ui, ParameterEditorState::beginInteractive);

    EXPECT_EQ(unit->calls().back(), (RecordingAudioUnit::Call{2, 1.25f}));
    ASSERT_EQ(host.events().size(), 1u);
    EXPECT_EQ(host.events()[0].eventType, AUParameterAutomationEventType::touch);
    runMainQueue();
    EXPECT_EQ(parameters[1]->value(), 1.25f);
}

TEST_F(BoundSettings, eachChangeReachesTheUnitOnceAndPostsToTheMainQueueOnce)
{
    TestHost host(unit->parameterTree());
    struct Case {
        const char* name;
        std::function<void(AUValue)> change;
        std::size_t hostEvents;
    };
    const Case cases[] = {
        {"a knob's drag step", [&](AUValue value) { parameters[1]->setValue(value, ParameterEditor::ui, ParameterEditorState::change); }, 1},
        {"the host's own change", [&](AUValue value) { host.setValue(2, value); }, 0},
        {"a value routed by the settings", [&](AUValue value) { settings->setValue(value, 2, ParameterEditor::parameterObserver); }, 0},
    };
    // Starts at address 2's default of 0.5 and rises by 0.5 per case to 1, 1.5 and 2, all inside
    // the range, so the shown value equals what was sent.
    AUValue value = parameters[1]->value();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value += 0.5f;
        const auto callsBefore = unit->calls().size();
        // Each task queued to show a value holds its parameter, so the references count them.
        const auto referencesBefore = parameters[1].use_count();
        host.clearEvents();

        c.change(value);

        // Exactly one extra reference means exactly one main-queue post, whichever road the change
        // took.
        EXPECT_EQ(parameters[1].use_count(), referencesBefore + 1) << "main-queue posts";
        const auto calls = unit->calls();
        ASSERT_EQ(calls.size(), callsBefore + 1);
        EXPECT_EQ(calls.back(), (RecordingAudioUnit::Call{2, value}));
        // Only an interface edit is reported to the host; neither the host's own change nor a
        // routed value is echoed back to it.
        EXPECT_EQ(host.events().size(), c.hostEvents);
        runMainQueue();
        EXPECT_EQ(parameters[1].use_count(), referencesBefore);
        EXPECT_EQ(parameters[1]->value(), value);
    }
}

TEST_F(BoundSettings, theHookForDependantsRunsOnceOnEveryRoad)
{
    TestHost host(unit->parameterTree());
    // Each road sets address 9: the interface to 1, the host to 2, the settings to 0, and each
    // yields one hook call, in that order.
    parameters[2]->setValue(1, ParameterEditor::ui, ParameterEditorState::change);
    host.setValue(9, 2);
    settings->setValue(0, 9, ParameterEditor::parameterObserver);
    EXPECT_EQ(settings->calls, (Calls{{9, 1}, {9, 2}, {9, 0}}));
}

TEST_F(BoundSettings, installingTheListenersAgainReplacesThemRatherThanDoublingThem)
{
    // SetUp has already installed the listeners once; a second install must leave a single set, or
    // each change would post twice.
    settings->setupParameterTreeListeners();
    TestHost host(unit->parameterTree());
    const auto referencesBefore = parameters[1].use_count();
    host.setValue(2, 1);
    parameters[1]->setValue(2, ParameterEditor::ui, ParameterEditorState::change);
    EXPECT_EQ(parameters[1].use_count(), referencesBefore + 2) << "one main-queue post for each change";
    runMainQueue();
}

TEST_F(BoundSettings, hostChangesReachTheParameterAndTheUnit)
{
    TestHost host(unit->parameterTree());
    // A host change to address 5 reaches parameter 0 and the unit, and sends the host no event.
    host.setValue(5, 2);
    runMainQueue();
    EXPECT_EQ(parameters[0]->value(), 2);
    EXPECT_EQ(unit->calls().back(), (RecordingAudioUnit::Call{5, 2}));
    EXPECT_TRUE(host.events().empty());
}

TEST_F(BoundSettings, theTreeGivesTextsForValues)
{
    struct Case {
        AUParameterAddress address;
        std::optional<AUValue> value;
        const char* text;
    };
    // Address 5 truncates a value to an index into Off, A, B: 1.9 gives A and -0.5 gives Off,
    // while 3 and -1, past the indices, fall back to the number. Address 2, without strings,
    // rounds to a whole number, 12.7 to 13 and 0.5 to 0. A missing value or NaN gives a dash.
    const Case cases[] = {
        {5, std::nullopt, "-"},
        {5, std::numeric_limits<AUValue>::quiet_NaN(), "-"},
        {5, 1.0f, "A"},
        {5, 1.9f, "A"},
        {5, -0.5f, "Off"},
        {5, 3.0f, "3"},
        {5, -1.0f, "-1"},
        {2, 1.0f, "1"},
        {2, 0.5f, "0"},
        {2, 12.7f, "13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A missing value is passed as a null pointer.
        EXPECT_EQ(hostParameter(c.address).stringFromValue(c.value ? &*c.value : nullptr), c.text);
    }
    // Past any index; the text is ours to choose, but must be one.
    const auto infinity = std::numeric_limits<AUValue>::infinity();
    EXPECT_FALSE(hostParameter(5).stringFromValue(&infinity).empty());
}

TEST_F(BoundSettings, theTreeReadsWholeNumbersFromTexts)
{
    struct Case {
        const char* text;
        AUValue value;
    };
    // The whole text must be a number: 1e2 and -2.5 parse, while a space on either side, a
    // trailing unit, an empty text, nan or a letter each give 0.
    const Case cases[] = {
        {"1e2", 100}, {"-2.5", -2.5f}, {"12dB", 0}, {" 5", 0}, {"5 ", 0}, {"", 0}, {"nan", 0}, {"A", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(hostParameter(2).valueFromString(c.text), c.value);
    }
}

TEST_F(BoundSettings, aUnitThatGoesAwayLeavesEverythingWorking)
{
    // The tree is held here so that it outlives the unit; the settings keep no strong hold on the
    // unit, so resetting it empties audioUnit().
    auto tree = unit->parameterTree();
    TestHost host(tree);
    unit.reset();
    EXPECT_EQ(settings->audioUnit(), nullptr);

    settings->setValue(1.5f, 2, ParameterEditor::parameterObserver);
    host.setValue(5, 2);
    parameters[1]->setValue(0.25f, ParameterEditor::ui, ParameterEditorState::change);
    runMainQueue();
    EXPECT_EQ(parameters[0]->value(), 2);
    EXPECT_EQ(parameters[1]->value(), 0.25f);
    // As with a live unit, only the interface edit sends the host an event.
    EXPECT_EQ(host.events().size(), 1u);

    settings->setupParameterTreeListeners(); // nothing to install on
}

TEST_F(BoundSettings, theTreeDoesNotKeepTheSettingsAlive)
{
    std::weak_ptr<ParameterSettings> weakSettings = settings;
    settings.reset();
    EXPECT_TRUE(weakSettings.expired());
    const auto before = unit->calls().size();
    // With the settings gone, the tree's listener has nothing to call, so setting a value no
    // longer reaches the unit.
    hostParameter(2).setValue(1);
    EXPECT_EQ(unit->calls().size(), before);
}

TEST(ParameterSettings, hashesTheValuesInOrderWithZeroesAlikeAndWhatASubclassAdds)
{
    struct Extra : ParameterSettings {
        void hashAdditionalValues(Festoon::Hasher& hasher) const override { hasher.combine(extra); }
        std::uint64_t extra = 0;
    };
    auto a = makeParameter(0, 0);
    auto b = makeParameter(1, 1);
    auto settings = std::make_shared<Extra>();
    settings->setupParameters({a, b});

    // The hash covers the shown values in parameter order, plus whatever the subclass adds.
    const auto initial = settings->paramsHash();
    EXPECT_EQ(settings->paramsHash(), initial);
    // Negative zero hashes like zero, so a sign on zero does not look like a change.
    a->setShownValue(-0.0f);
    EXPECT_EQ(settings->paramsHash(), initial);
    a->setShownValue(1);
    b->setShownValue(0);
    // Swapping the values 0 and 1 to 1 and 0 changes the hash, so position counts and not just the
    // set of values.
    EXPECT_NE(settings->paramsHash(), initial) << "the order of the values counts";
    // The values are restored first, so only the extra field differs from the initial state.
    a->setShownValue(0);
    b->setShownValue(1);
    settings->extra = 7;
    EXPECT_NE(settings->paramsHash(), initial);
}

TEST(ParameterSettings, readsThePluginVersionFromTheMainBundle)
{
    struct Case {
        const char* bundle;
        const char* version;
    };
    const Case cases[] = {
        {"Versioned.bundle", "2.3.1"},
        {"Unversioned.bundle", "Unknown"},
        {"NumberVersion.bundle", "Unknown"},
    };
    // Each case makes one bundle from the test data folder the main bundle before asking for the
    // version.
    const auto folder = std::filesystem::path(ZENTROPE_TEST_DATA_DIR) / "tests" / "bundles";
    auto settings = std::make_shared<ParameterSettings>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bundle);
        Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(folder / c.bundle));
        EXPECT_EQ(settings->pluginVersion(), c.version);
    }
    // A bundle without an Info.plist: any folder is one.
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(folder));
    EXPECT_EQ(settings->pluginVersion(), "Unknown");
    // Clears the override so later tests don't see one of these bundles as the main bundle.
    Foundation::Bundle::setMainForTesting(nullptr);
}

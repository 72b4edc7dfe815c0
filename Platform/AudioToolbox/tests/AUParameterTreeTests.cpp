/*
 * Tests for the parameter tree. Parameters made by createParameter are read back by order and by
 * address, changed through setValue from a TestHost or directly, and answered through implementor
 * callbacks once those are installed. Observers on the tree see each change, and each TestHost
 * records the automation events it receives.
 */
#include "AudioToolbox/AUParameterTree.h"
#include "AudioToolbox/HostTime.h"
#include "AudioToolbox/testing/TestHost.h"

#include <gtest/gtest.h>

#include <thread>

using namespace AudioToolbox;
using EventType = AUParameterAutomationEventType;

namespace {

// Builds a readable, writable decibel parameter ranging from -60 to 0. Its identifier ends in the
// address, so address 3 gives "level3", and it has no value strings and no dependents.
std::shared_ptr<AUParameter> makeParameter(AUParameterAddress address)
{
    return AUParameterTree::createParameter("level" + std::to_string(address), "Level", address, -60, 0,
                                            kAudioUnitParameterUnit_Decibels, "dB",
                                            kAudioUnitParameterFlag_IsReadable | kAudioUnitParameterFlag_IsWritable,
                                            std::nullopt, std::vector<AUParameterAddress>{});
}

} // namespace

TEST(AUParameterTree, keepsItsParametersInOrderAndFindsThemByAddress)
{
    // Address 7 is given twice and both parameters are kept, so the count is three and the lookup
    // for 7 returns the first one in order.
    auto tree = AUParameterTree::createTree({makeParameter(7), makeParameter(3), makeParameter(7)});
    ASSERT_EQ(tree->allParameters().size(), 3u);
    EXPECT_EQ(tree->allParameters()[1]->address(), 3u);
    EXPECT_EQ(tree->parameterWithAddress(7), tree->allParameters()[0]);
    // An address that no parameter has yields null rather than an error.
    EXPECT_EQ(tree->parameterWithAddress(4), nullptr);

    const auto& parameter = *tree->allParameters()[1];
    EXPECT_EQ(parameter.identifier(), "level3");
    EXPECT_EQ(parameter.unitName(), "dB");
    EXPECT_EQ(parameter.flags(), 0xC0000000u);
    EXPECT_FALSE(parameter.valueStrings());
    EXPECT_EQ(parameter.dependentParameters(), std::vector<AUParameterAddress>{});
}

TEST(AUParameterTree, tellsTheUnitAndEveryHostButTheOriginatorOnTheSettingThread)
{
    auto tree = AUParameterTree::createTree({makeParameter(3)});
    std::vector<std::pair<AUParameterAddress, AUValue>> unitSaw;
    std::thread::id unitToldOn;
    tree->setImplementorValueObserver([&](const AUParameter& parameter, AUValue value) {
        unitSaw.emplace_back(parameter.address(), value);
        unitToldOn = std::this_thread::get_id();
    });
    TestHost host(tree);
    TestHost otherHost(tree);

    // The host sets -12 from a separate thread, so the implementor observer's thread id shows it
    // runs on the setting thread. The originating host is then expected not to hear its own
    // change.
    std::thread([&] { host.setValue(3, -12, EventType::touch); }).join();
    EXPECT_NE(unitToldOn, std::this_thread::get_id());
    // A direct set with a null originator and host time 42 reaches the unit and both hosts. The
    // value -80 lies below the -60 minimum.
    tree->allParameters()[0]->setValue(-80, nullptr, 42, EventType::release);

    EXPECT_EQ(unitSaw, (std::vector<std::pair<AUParameterAddress, AUValue>>{{3, -12}, {3, -80}}));
    // This host heard only the release, not the touch it sent itself.
    EXPECT_EQ(host.events(), (std::vector<AUParameterAutomationEvent>{{42, 3, -80, EventType::release}}));
    const auto others = otherHost.events();
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0].eventType, EventType::touch);
    // Only checks that the touch's host time does not lie ahead of now.
    EXPECT_LE(others[0].hostTime, AudioGetCurrentHostTime());
    EXPECT_EQ(tree->allParameters()[0]->value(), -80) << "values are stored unclamped";
}

TEST(AUParameterTree, answersValuesAndTextsThroughItsCallbacksWhenItHasThem)
{
    auto parameter = makeParameter(1);
    parameter->setValue(-6);
    auto tree = AUParameterTree::createTree({parameter});
    const AUValue half = 0.5f;
    EXPECT_EQ(parameter->value(), -6);
    // Without callbacks, stringFromValue formats the value it is given, or the stored value when
    // passed null. The -6 set before the tree existed still shows as "-6".
    EXPECT_EQ(parameter->stringFromValue(&half), "0.5");
    EXPECT_EQ(parameter->stringFromValue(nullptr), "-6");
    EXPECT_EQ(parameter->valueFromString("-3.5"), -3.5f);

    // Once a provider is installed, value() comes from it: address 1 times 10 gives 10, and the
    // stored -6 is ignored.
    tree->setImplementorValueProvider([](const AUParameter& p) { return static_cast<AUValue>(p.address()) * 10; });
    tree->setImplementorStringFromValueCallback([](const AUParameter&, const AUValue* v) {
        return v ? std::to_string(static_cast<int>(*v)) + " units" : "none";
    });
    tree->setImplementorValueFromStringCallback([](const AUParameter&, std::string_view text) {
        return static_cast<AUValue>(text.size());
    });
    EXPECT_EQ(parameter->value(), 10);
    // The string callback truncates 0.5 to 0, giving "0 units", and a null pointer gives "none".
    EXPECT_EQ(parameter->stringFromValue(&half), "0 units");
    EXPECT_EQ(parameter->stringFromValue(nullptr), "none");
    // The parse callback returns the text's length, so "abc" gives 3.
    EXPECT_EQ(parameter->valueFromString("abc"), 3);
}

TEST(AUParameterTree, aRemovedHostObserverHearsNothingMore)
{
    auto tree = AUParameterTree::createTree({makeParameter(0)});
    int heard = 0;
    // The returned token is what removeParameterObserver takes. A value set with no originator
    // reaches this observer.
    auto token = tree->tokenByAddingParameterAutomationObserver([&](const auto&) { ++heard; });
    tree->allParameters()[0]->setValue(-1);
    tree->removeParameterObserver(token);
    tree->allParameters()[0]->setValue(-2);
    // Only the set made before removal counts.
    EXPECT_EQ(heard, 1);
}

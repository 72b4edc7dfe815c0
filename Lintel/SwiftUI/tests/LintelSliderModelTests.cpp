/*
 * Tests LintelSliderModel, built from starting values, a default value, a minimum, a maximum, an
 * increment and an icon-click behaviour, in that order as the calls here use them. The checks
 * cover the initial value, which is the one shared starting value or mixed (nullopt), mapping
 * between values and positions in 0…1, icon clicks and reset, and the slide callbacks each action
 * fires. The last test uses observation tracking to check that writes leaving a property unchanged
 * do not notify readers.
 */
#include "Lintel/SwiftUI/LintelSliderModel.h"

#include "Observation/ObservationTracking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Lintel {
namespace {

using Behaviour = SliderIconClickBehaviour;

struct Recorder {
    // One list per callback, so each test can check which of them fired and with what value.
    std::vector<double> started, ongoing, complete;

    void attach(LintelSliderModel& model)
    {
        model.onSlideStarted = [this](double v) { started.push_back(v); };
        model.onSlideOngoing = [this](double v) { ongoing.push_back(v); };
        model.onSlideComplete = [this](double v) { complete.push_back(v); };
    }
};

TEST(LintelSliderModel, startsWithTheOneSharedStartingValueElseMixed)
{
    const struct {
        std::vector<double> starting;
        std::optional<double> value;
    } cases[] = {
        {{0.5, 0.5, 0.5}, 0.5},
        {{0.2, 0.8}, std::nullopt},
        {{}, std::nullopt},
        {{0.0, -0.0}, 0.0},
        {{std::nan(""), std::nan("")}, std::nullopt},
    };
    // Zero and negative zero compare equal, so they count as one shared value; NaNs never compare
    // equal, so two NaNs count as mixed, as does an empty list.
    for (const auto& c : cases) {
        const LintelSliderModel model(c.starting, 4, 0, 10, 1, Behaviour::maxMin);
        EXPECT_EQ(model.value(), c.value) << c.starting.size() << " starting values";
    }
}

TEST(LintelSliderModel, mapsValuesToClampedPositionsAndBack)
{
    LintelSliderModel model({}, 0, 0, 10, 1, Behaviour::maxMin);
    // Positions are clamped to 0…1, and 2.5 of the 0…10 range maps to 0.25.
    EXPECT_EQ(model.normalizedPosition(15), 1);
    EXPECT_EQ(model.normalizedPosition(-3), 0);
    EXPECT_EQ(model.normalizedPosition(2.5), 0.25);
    // No starting values, so the value is mixed and there is no position.
    EXPECT_EQ(model.position(), std::nullopt);
    model.setPosition(1.5);
    // A position above 1 clamps to 1, the maximum 10.
    EXPECT_EQ(model.value(), 10);
    model.setPosition(0.3);
    EXPECT_DOUBLE_EQ(*model.position(), 0.3);
    model.setPosition(std::nan(""));
    // A NaN position gives the minimum, 0.
    EXPECT_EQ(model.value(), 0);

    const LintelSliderModel empty({}, 0, 3, 3, 1, Behaviour::maxMin);
    // With minimum and maximum both 3 there is no span to divide by: 3 maps to 0 and anything
    // above it to 1.
    EXPECT_EQ(empty.normalizedPosition(3), 0);
    EXPECT_EQ(empty.normalizedPosition(4), 1);
}

TEST(LintelSliderModel, iconClicksSetTheValueAndCompleteOnce)
{
    const struct {
        Behaviour behaviour;
        std::vector<double> starting;
        bool right;
        double expected;
    } cases[] = {
        {Behaviour::maxMin, {1, 9}, false, 0},
        {Behaviour::maxMin, {5}, true, 10},
        {Behaviour::increment, {}, true, 5},
        {Behaviour::increment, {}, false, 3},
        {Behaviour::increment, {7}, true, 8},
        {Behaviour::increment, {9.5}, true, 10},
        {Behaviour::increment, {0.5}, false, 0},
    };
    // maxMin jumps to 0 or 10. increment steps by 1 from the value, or from the default 4 when
    // mixed, so 4 becomes 5 or 3, and results are clamped, 9.5 giving 10 and 0.5 giving 0.
    for (const auto& c : cases) {
        LintelSliderModel model(c.starting, 4, 0, 10, 1, c.behaviour);
        Recorder recorder;
        recorder.attach(model);
        c.right ? model.rightIconClicked() : model.leftIconClicked();
        EXPECT_EQ(model.value(), c.expected);
        EXPECT_EQ(recorder.complete, std::vector<double>{c.expected});
        // A click is a whole slide in one step: only the completion callback fires, and only once.
        EXPECT_TRUE(recorder.started.empty() && recorder.ongoing.empty());
    }
}

TEST(LintelSliderModel, resetCompletesEvenWhenTheValueIsAlreadyTheDefault)
{
    LintelSliderModel model({4}, 4, 0, 10, 1, Behaviour::maxMin);
    Recorder recorder;
    recorder.attach(model);
    int changes = 0;
    // The tracking fires on the first change to the value read inside it.
    Observation::withObservationTracking([&] { return model.value(); }, [&] { ++changes; });
    model.reset();
    EXPECT_EQ(recorder.complete, std::vector<double>{4});
    // The completion is reported even though the value is already the default 4 and so does not
    // change or notify.
    EXPECT_EQ(changes, 0);
}

TEST(LintelSliderModel, clearingThePositionMakesItMixedWithoutCallbacks)
{
    LintelSliderModel model({2}, 4, 0, 10, 1, Behaviour::maxMin);
    Recorder recorder;
    recorder.attach(model);
    model.setPosition(std::nullopt);
    EXPECT_EQ(model.value(), std::nullopt);
    EXPECT_TRUE(recorder.started.empty() && recorder.ongoing.empty() && recorder.complete.empty());
}

// Each observation fires once at most, so track() is called again before the last write to
// register afresh.
TEST(LintelSliderModel, onlyWritesThatChangeSomethingNotify)
{
    LintelSliderModel model({1, 2}, 4, 0, 10, 1, Behaviour::maxMin);
    int changes = 0;
    const auto track = [&] {
        Observation::withObservationTracking(
            [&] {
                model.incrementBy();
                model.valueRange();
                model.value();
                model.startingValues();
            },
            [&] { ++changes; });
    };
    track();
    // These writes all match what the model already holds; {1, 2} starting values make the value
    // already mixed, so setting nullopt changes nothing.
    model.setIncrementBy(1);
    model.setMinimumValue(0);
    model.setMaximumValue(10);
    model.setValue(std::nullopt);
    model.setStartingValues({1, 2});
    // Replacing a callback is not among the properties read, so it does not notify.
    model.onSlideComplete = [](double) {};
    EXPECT_EQ(changes, 0);
    // The same values in another order count as a change.
    model.setStartingValues({2, 1});
    EXPECT_EQ(changes, 1);
    track();
    model.setValue(0.0);
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace Lintel

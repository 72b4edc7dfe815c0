/*
 * Checks where view state lives and when bodies are rebuilt. State is kept by a view's place
 * across its parent's fresh bodies and reset when another kind of view takes that place. Each host
 * keeps its own state, and a ForEach keeps state by key. Other tests cover the order of onAppear
 * and onChange and objects passed down through the environment. A last test checks that
 * observation rebuilds only the views whose bodies read a changed property, even when the change
 * comes from another thread.
 */
#include "SwiftUI/Button.h"
#include "SwiftUI/Environment.h"
#include "SwiftUI/ForEach.h"
#include "SwiftUI/State.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/testing/HostingTester.h"

#include "Observation/ObservationRegistrar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace SwiftUI {
namespace {

using ::testing::ElementsAre;

// A button that counts its clicks in its own state.
struct Counter {
    std::string name;
    State<int> count{0};

    View body() const
    {
        // The action writes through the state, so the next body shows the count one higher: a 0,
        // then a 1.
        return Button(name + " " + std::to_string(count.wrappedValue()), [this] { count.setWrappedValue(count.wrappedValue() + 1); });
    }
};

// Shows a counter or a text, and a button that swaps them, so the parent gets fresh bodies.
struct Switcher {
    State<bool> showsCounter{true};
    // No body reads it; bumping it only makes the parent give a fresh body.
    State<int> refreshes{0};

    View body() const
    {
        return VStack({showsCounter.wrappedValue() ? View(Counter{"a"}) : View(Text("none")),
                       Button("swap", [this] { showsCounter.setWrappedValue(!showsCounter.wrappedValue()); }),
                       Button("refresh", [this] { refreshes.setWrappedValue(refreshes.wrappedValue() + 1); })});
    }
};

TEST(State, isKeptForAViewsPlaceAcrossItsParentsFreshBodies)
{
    HostingTester tester(Switcher{}, {200, 200});
    tester.click(*tester.findText("a 0"));
    tester.click(*tester.findText("a 1"));
    // The fresh body makes a new Counter{"a"} whose own state starts at 0. The count shown stays
    // at 2 because the host keeps it for that place.
    tester.click(*tester.findText("refresh"));
    EXPECT_TRUE(tester.findText("a 2")) << "the parent's fresh body keeps the counter's state";
}

TEST(State, startsAfreshWhenAnotherKindOfViewTookItsPlace)
{
    HostingTester tester(Switcher{}, {200, 200});
    tester.click(*tester.findText("a 0"));
    tester.click(*tester.findText("swap"));
    EXPECT_TRUE(tester.findText("none"));
    // The counter left the tree with the first swap, so it comes back at 0, not 1.
    tester.click(*tester.findText("swap"));
    EXPECT_TRUE(tester.findText("a 0"));
}

TEST(State, ofOneViewValueShownInTwoHostsIsEachHostsOwn)
{
    const View counter = Counter{"a"};
    HostingTester first(counter, {200, 200});
    first.click(*first.findText("a 0"));
    // The first host's click never changed the counter value itself, so the second host starts at
    // 0.
    HostingTester second(counter, {200, 200});
    EXPECT_TRUE(second.findText("a 0")) << "it starts from the view's own value";
    second.click(*second.findText("a 0"));
    EXPECT_TRUE(second.findText("a 1")) << "the second host shows its own changes";
    first.click(*first.findText("a 1"));
    EXPECT_TRUE(first.findText("a 2")) << "and the first keeps its own";
}

struct CounterList {
    State<std::vector<std::string>> names{{"a", "b"}};

    View body() const
    {
        // Each counter is keyed by its name, so its state moves with the name when the order
        // changes.
        return VStack({ForEach(
                           names.wrappedValue(), [](const std::string& name) { return name; },
                           [](const std::string& name) { return Counter{name}; }),
                       Button("reverse", [this] {
                           std::vector<std::string> reversed(names.wrappedValue().rbegin(), names.wrappedValue().rend());
                           names.setWrappedValue(reversed);
                       })});
    }
};

TEST(State, followsItsKeyInAForEachWhenTheOrderChanges)
{
    HostingTester tester(CounterList{}, {200, 200});
    tester.click(*tester.findText("b 0"));
    tester.click(*tester.findText("reverse"));
    // b was clicked once before the reverse, so it shows b 1 and now stands above a 0.
    EXPECT_THAT(tester.texts(), ElementsAre("b 1", "a 0", "reverse"));
    EXPECT_LT(tester.findText("b 1")->frame.minY(), tester.findText("a 0")->frame.minY());
}

// Counts up to three on its own: each change it sees asks for the next.
struct Lifecycle {
    std::shared_ptr<std::vector<std::string>> log;
    State<int> value{0};

    View body() const
    {
        return Text(std::to_string(value.wrappedValue()))
            .onAppear([this] { log->push_back("appear"); })
            .onChange(value.wrappedValue(), [this](const int& oldValue, const int& newValue) {
                log->push_back(std::to_string(oldValue) + "->" + std::to_string(newValue));
                if (newValue < 3)
                    value.setWrappedValue(newValue + 1);
            })
            .onTapGesture([this] { value.setWrappedValue(1); });
    }
};

TEST(Lifecycle, onAppearRunsOnceAndOnChangeSeesEachChangeUntilNothingChanges)
{
    const auto log = std::make_shared<std::vector<std::string>>();
    HostingTester tester(Lifecycle{log}, {100, 100});
    EXPECT_THAT(*log, ElementsAre("appear"));
    tester.click(*tester.findText("0"));
    EXPECT_THAT(*log, ElementsAre("appear", "0->1", "1->2", "2->3"));
    EXPECT_TRUE(tester.findText("3"));
}

struct Model {
    std::string name;
};

struct ModelReader {
    Environment<Model> model;

    // Shows no model when nothing above put one in.
    View body() const { return Text(model.wrappedValue() ? model->name : "no model"); }
};

TEST(Environment, givesViewsBelowTheObjectPutInAboveThem)
{
    HostingTester tester(VStack({ModelReader{}}).environment(std::make_shared<Model>(Model{"settings"})), {100, 100});
    EXPECT_TRUE(tester.findText("settings"));
    HostingTester without(ModelReader{}, {100, 100});
    EXPECT_TRUE(without.findText("no model"));
}

// An observable model with two properties.
class Mixer {
public:
    int level() const
    {
        registrar.access("level");
        return levelValue;
    }
    void setLevel(int level)
    {
        registrar.withMutation("level", [&] { levelValue = level; });
    }
    std::string name() const
    {
        registrar.access("name");
        // Records a read of name, though no line changes it, so views that read it never get a
        // fresh body from it.
        return "mixer";
    }

private:
    Observation::ObservationRegistrar registrar;
    int levelValue = 0;
};

// Counts its bodies, and shows what it reads.
struct Reading {
    std::shared_ptr<Mixer> mixer;
    std::shared_ptr<int> bodies;
    bool readsLevel;

    View body() const
    {
        ++*bodies;
        return Text(readsLevel ? std::to_string(mixer->level()) : mixer->name());
    }
};

struct Console {
    std::shared_ptr<Mixer> mixer;
    std::shared_ptr<int> bodies;
    std::shared_ptr<int> levelBodies;
    std::shared_ptr<int> nameBodies;

    View body() const
    {
        ++*bodies;
        return VStack({Reading{mixer, levelBodies, true}, Reading{mixer, nameBodies, false}});
    }
};

TEST(Observation, givesFreshBodiesOnlyToTheViewsThatReadWhatChanged)
{
    const auto mixer = std::make_shared<Mixer>();
    Console console{mixer, std::make_shared<int>(0), std::make_shared<int>(0), std::make_shared<int>(0)};
    HostingTester tester(console, {100, 100});
    mixer->setLevel(3);
    tester.settle();
    EXPECT_TRUE(tester.findText("3"));
    std::thread([&] { mixer->setLevel(4); }).join();
    tester.settle();
    EXPECT_TRUE(tester.findText("4")) << "a change on another thread reaches the view through the main queue";
    // Three level bodies: the first, then one per change. The name reader and the console read no
    // level, so each keeps only its first body.
    EXPECT_EQ(*console.levelBodies, 3);
    EXPECT_EQ(*console.nameBodies, 1);
    EXPECT_EQ(*console.bodies, 1);
}

} // namespace
} // namespace SwiftUI

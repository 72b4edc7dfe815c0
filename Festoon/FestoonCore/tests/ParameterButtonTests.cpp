/*
 * Drives the kit's parameter buttons with real press, move and release gestures through
 * ButtonTester, then checks both the host events the parameter fixture records and the art shown.
 * Each test pairs a button factory with a fresh parameter: a two-state Generic 0...1 or an indexed
 * three-mode one. A gesture path is built in the button's own space from its nominal size and
 * mapped into the host. Tables of cases cover value changes, art for value and press, and title
 * text, font, colour and drop.
 */
#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/ChaosButton.h"
#include "Festoon/FestoonCore/ChaosToggleButtonNarrow.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/LeftRightArrowButton.h"
#include "Festoon/FestoonCore/ModeToggleButton.h"
#include "Festoon/FestoonCore/ParameterHoldButton.h"
#include "Festoon/FestoonCore/ResourceViews.h"
#include "Festoon/FestoonCore/ToggleButton.h"
#include "Festoon/FestoonCore/tests/ButtonTester.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace Festoon {
namespace {

using namespace AudioToolbox;
using namespace testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using SwiftUI::CGPoint;
using SwiftUI::CGSize;
using SwiftUI::Color;
using SwiftUI::View;
using ParamBinding = SwiftUI::Binding<std::shared_ptr<AudioParameter>>;
using MakeButton = std::function<View(ParamBinding)>;

// A 0...1 parameter with value 0; its name becomes the title of toggles made without a name of
// their own.
std::shared_ptr<AudioParameter> twoState() { return makeParameter(kAudioUnitParameterUnit_Generic, 0, 1, 0, "Per Channel"); }

// The value strings give each mode's title, so index 1 is titled "SAW" and index 2 "SQUARE".
std::shared_ptr<AudioParameter> modes()
{
    return makeParameter(kAudioUnitParameterUnit_Indexed, 0, 2, 0, "Mode", AudioParameter::ValueIncrement::linear(),
                         std::vector<std::string>{"Off", "Saw", "Square"});
}

const MakeButton narrow = [](ParamBinding param) { return ChaosToggleButtonNarrow(param, std::nullopt); };
// The art tables show 1 drawn as the left picture and any other value as the right.
const MakeButton arrows = [](ParamBinding param) { return LeftRightArrowButton(param, 1); };
const MakeButton toggle = [](ParamBinding param) { return ToggleButton(param, Color::white(), std::nullopt, 12); };
// The 1 is the index this key selects: a tap sets the value to 1.
const MakeButton modern = [](ParamBinding param) { return ModeToggleButton(param, 1, Color::white(), ToggleButtonStyle::modern, 12); };
const MakeButton retro = [](ParamBinding param) { return ModeToggleButton(param, 1, Color::white(), ToggleButtonStyle::retro, 12); };
// Uses the settings pictures as its rest and pressed art.
const MakeButton hold = [](ParamBinding param) {
    return ParameterHoldButton(param, ImageResources::settingsButton(), ImageResources::settingsButtonDown());
};

// ParameterFixture is a base listed first, so param exists before the ButtonTester base builds the
// button that binds to it.
struct ParameterButtonTest : ParameterFixture, ButtonTester {
    ParameterButtonTest(std::shared_ptr<AudioParameter> parameter, const MakeButton& make)
        : ParameterFixture(std::move(parameter))
        , ButtonTester([&] { return make(ParamBinding::constant(param)); })
    {}
};

enum class Gesture { tap, dragOut, detourBackInside, releaseOnRightEdge, releaseOnBottomEdge };

// The gesture on a button of that nominal size, in its own space.
std::vector<CGPoint> path(Gesture gesture, CGSize size)
{
    // The away point lies 40 points right of the right edge, at the middle height.
    const CGPoint middle{size.width / 2, size.height / 2};
    const CGPoint away{size.width + 40, middle.y};
    switch (gesture) {
    case Gesture::tap:
        return {middle, middle};
    case Gesture::dragOut:
        return {middle, away, away};
    case Gesture::detourBackInside:
        return {middle, away, middle};
    // The right and bottom edges lie exactly on the nominal size, and the tables show that
    // releasing there counts as outside.
    case Gesture::releaseOnRightEdge:
        return {middle, {size.width, middle.y}};
    case Gesture::releaseOnBottomEdge:
        return {middle, {middle.x, size.height}};
    }
    return {};
}

// Every press sends a touch and every release a release event carrying the value at that moment.
// Switches change only when released inside. On counts only at exactly 1, so 0.5 switches off with
// change(0). A mode key already on its index sends no change. The hold button sends 1 on press and
// 0 on release, wherever it is released.
TEST(ParameterButtons, sendTheHostATouchAndAReleaseAroundEachPressAndChangeTheValueOnlyWhenReleasedInside)
{
    struct Case {
        const char* name;
        const MakeButton& make;
        std::shared_ptr<AudioParameter> (*parameter)();
        CGSize size;
        float initial;
        Gesture gesture;
        std::vector<ParameterFixture::Event> hostSees;
        float final;
    };
    // The nominal sizes from which gesture points are placed.
    const CGSize narrowSize{24, 62}, arrowSize{28, 34}, keySize{88, 27};
    const Case cases[] = {
        {"narrow switches 0 on", narrow, twoState, narrowSize, 0, Gesture::tap, {touch(0), change(1), release(1)}, 1},
        {"narrow switches 0.5 off", narrow, twoState, narrowSize, 0.5f, Gesture::tap, {touch(0.5f), change(0), release(0)}, 0},
        {"narrow released outside", narrow, twoState, narrowSize, 1, Gesture::dragOut, {touch(1), release(1)}, 1},
        {"narrow's right edge is outside", narrow, twoState, narrowSize, 0, Gesture::releaseOnRightEdge, {touch(0), release(0)}, 0},
        {"arrows switch 1 off", arrows, twoState, arrowSize, 1, Gesture::tap, {touch(1), change(0), release(0)}, 0},
        {"arrows' bottom edge is outside", arrows, twoState, arrowSize, 1, Gesture::releaseOnBottomEdge, {touch(1), release(1)}, 1},
        {"toggle switches 0 on", toggle, twoState, keySize, 0, Gesture::tap, {touch(0), change(1), release(1)}, 1},
        {"toggle switches 0.5 off", toggle, twoState, keySize, 0.5f, Gesture::tap, {touch(0.5f), change(0), release(0)}, 0},
        {"toggle back inside after a detour", toggle, twoState, keySize, 1, Gesture::detourBackInside, {touch(1), change(0), release(0)}, 0},
        {"mode selects its index", modern, modes, keySize, 2, Gesture::tap, {touch(2), change(1), release(1)}, 1},
        {"mode already selected sends no value", retro, modes, keySize, 1, Gesture::tap, {touch(1), release(1)}, 1},
        {"mode's right edge is outside", modern, modes, keySize, 0, Gesture::releaseOnRightEdge, {touch(0), release(0)}, 0},
        {"hold holds 1 while pressed", hold, twoState, keySize, 0, Gesture::tap, {touch(0), change(1), change(0), release(0)}, 0},
        {"hold lets go wherever released", hold, twoState, keySize, 0, Gesture::dragOut, {touch(0), change(1), change(0), release(0)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParameterButtonTest button(c.parameter(), c.make);
        button.setValue(c.initial);
        button.gesture(path(c.gesture, c.size));
        EXPECT_THAT(button.events(), ElementsAreArray(c.hostSees));
        EXPECT_EQ(button.param->value(), c.final);
    }
}

// Art follows the value with no rounding up: 0.5 counts as off, while a mode value of 1.5 is
// truncated to index 1 and shows as on. Retro keys show only their value, so pressing does not
// change their art. Every button goes back to its rest art when released outside.
TEST(ParameterButtons, drawTheirArtForTheValueAndThePress)
{
    struct Case {
        const char* name;
        const MakeButton& make;
        std::shared_ptr<AudioParameter> (*parameter)();
        float value;
        const char* atRest;
        const char* pressed;
    };
    const Case cases[] = {
        {"narrow on at exactly 1", narrow, twoState, 1, "chaos-button-narrow-grey-on-yellow", "chaos-button-narrow-grey-on-yellow-down"},
        {"narrow off at 0.5", narrow, twoState, 0.5f, "chaos-button-narrow-grey-off", "chaos-button-narrow-grey-off-down"},
        {"arrows left at their left value", arrows, twoState, 1, "chaos-button-small-yellow-left", "chaos-button-small-yellow-left-down"},
        {"arrows right elsewhere", arrows, twoState, 0, "chaos-button-small-yellow-right", "chaos-button-small-yellow-right-down"},
        {"toggle on at exactly 1", toggle, twoState, 1, "modern-button-on", "modern-button-on-down"},
        {"toggle off at 0.5", toggle, twoState, 0.5f, "modern-button", "modern-button-down"},
        {"modern mode on by its truncated index", modern, modes, 1.5f, "modern-button-on", "modern-button-on-down"},
        {"modern mode off", modern, modes, 2, "modern-button", "modern-button-down"},
        {"retro mode on shows its value only", retro, modes, 1, "retro-button-down", "retro-button-down"},
        {"retro mode off shows its value only", retro, modes, 0, "retro-button", "retro-button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParameterButtonTest button(c.parameter(), c.make);
        button.setValue(c.value);
        button.tester.settle();
        EXPECT_THAT(button.images(), ElementsAre(c.atRest));
        button.tester.press(button.button().center());
        EXPECT_THAT(button.images(), ElementsAre(c.pressed));
        button.tester.moveTo({0, 0});
        button.tester.release({0, 0});
        EXPECT_THAT(button.images(), ElementsAre(c.atRest)) << "released outside";
    }
}

// The pressed picture follows the value, not the finger, so a 1 set by the host shows it too.
TEST(ParameterHoldButton, showsItsPressedPictureWhileTheValueIsExactlyOneWhoeverSetIt)
{
    ParameterButtonTest button(twoState(), hold);
    EXPECT_THAT(button.images(), ElementsAre("settings-button"));
    button.tester.press(button.button().center());
    EXPECT_THAT(button.images(), ElementsAre("settings-button-down"));
    button.tester.release(button.button().center());
    EXPECT_THAT(button.images(), ElementsAre("settings-button"));
    button.param->setValue(1, ParameterEditor::parameterObserver, ParameterEditorState::change);
    button.tester.settle();
    EXPECT_THAT(button.images(), ElementsAre("settings-button-down")) << "set by the host";
}

// The one title a button shows, with the environment it is set in.
struct Title {
    std::string text;
    std::string font;
    SwiftUI::CGFloat size;
    std::optional<Color> color;
    // Calculated in title() as the text's centre y minus the button's centre y, so a negative drop
    // means the text sits above the middle.
    SwiftUI::CGFloat drop; // below the button's middle, in points
};

// Throws unless exactly one text is shown, so buttons without titles, or with several, fail
// loudly.
Title title(const ButtonTester& button)
{
    const std::vector<std::string> texts = button.tester.texts();
    if (texts.size() != 1)
        throw std::runtime_error("not one title");
    const SwiftUI::FoundView found = *button.tester.findText(texts.front());
    const SwiftUI::EnvironmentValues& environment = found.node->environment();
    return {found.text, environment.font.name(), environment.font.size(), environment.foregroundColor,
            found.center().y - button.button().center().y};
}

// Titles are in Rocket at the size given, 15 here, and 2 points below the middle. A key that is on
// uses the given colour. When off, modern keys use button text and retro keys the background
// colour. A toggle's own name is shown as given; otherwise the parameter's name is upper-cased.
TEST(ParameterButtons, titleTheirKeysInRocketTwoPointsDownInTheColourOfTheirState)
{
    struct Case {
        const char* name;
        MakeButton make;
        std::shared_ptr<AudioParameter> (*parameter)();
        float value;
        const char* text;
        Color color;
    };
    const BuiltExtensionAsMainBundle bundle; // before the kit's colours are named
    const Color red(1, 0, 0);
    const Case cases[] = {
        {"mode on", [&](ParamBinding p) { return ModeToggleButton(p, 1, red, ToggleButtonStyle::modern, 15); }, modes, 1, "SAW", red},
        {"modern mode off", [&](ParamBinding p) { return ModeToggleButton(p, 1, red, ToggleButtonStyle::modern, 15); }, modes, 0, "SAW",
         color(ColorResources::buttonText())},
        {"retro mode off", [&](ParamBinding p) { return ModeToggleButton(p, 2, red, ToggleButtonStyle::retro, 15); }, modes, 0, "SQUARE",
         color(ColorResources::background())},
        {"toggle on with its name", [&](ParamBinding p) { return ToggleButton(p, red, std::nullopt, 15); }, twoState, 1, "PER CHANNEL", red},
        {"toggle off with its name", [&](ParamBinding p) { return ToggleButton(p, red, std::nullopt, 15); }, twoState, 0, "PER CHANNEL",
         color(ColorResources::buttonText())},
        {"toggle with a name of its own", [&](ParamBinding p) { return ToggleButton(p, red, "Stereo", 15); }, twoState, 1, "Stereo", red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParameterButtonTest button(c.parameter(), c.make);
        button.setValue(c.value);
        button.tester.settle();
        const Title shown = title(button);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.font, "Rocket");
        EXPECT_EQ(shown.size, 15);
        EXPECT_EQ(shown.color, c.color);
        EXPECT_DOUBLE_EQ(shown.drop, 2);
    }
}

// A title is shown as given, in Dosis-Medium, 2 points above the middle, with a brighter colour
// while pressed. Without a title no text is drawn.
TEST(ChaosToggleButtonNarrow, showsItsTitleAsGivenTwoPointsUpAndBrighterWhilePressed)
{
    ParameterButtonTest button(twoState(), [](ParamBinding param) { return ChaosToggleButtonNarrow(param, "Hi"); });
    Title shown = title(button);
    EXPECT_EQ(shown.text, "Hi");
    EXPECT_EQ(shown.font, "Dosis-Medium");
    EXPECT_EQ(shown.color, color(ColorResources::chaosToggleText()));
    EXPECT_DOUBLE_EQ(shown.drop, -2);
    button.tester.press(button.button().center());
    EXPECT_EQ(title(button).color, color(ColorResources::chaosToggleTextPressed()));

    ParameterButtonTest untitled(twoState(), narrow);
    EXPECT_TRUE(untitled.tester.texts().empty());
}

// The action counts presses on the fixture. It runs only on a release inside, after construction,
// by which time presses has been set to 0.
struct ChaosButtonTest : ButtonTester {
    explicit ChaosButtonTest(ChaosButtonColor color)
        : ButtonTester([this, color]() -> View { return ChaosButton("Go now", color, [this] { ++presses; }); })
    {}
    int presses = 0;
};

// A blue button still shows the yellow pictures, with its title unchanged in case and 4 points
// above the middle. Only the release at (24, 28), the middle of a 48 by 56 button, counts.
// Releases on the right edge or outside do not run the action.
TEST(ChaosButton, runsItsActionOnAReleaseInsideAndAlwaysUsesTheYellowArt)
{
    ChaosButtonTest button(ChaosButtonColor::blue);
    EXPECT_THAT(button.images(), ElementsAre("chaos-button-yellow"));
    const Title shown = title(button);
    EXPECT_EQ(shown.text, "Go now") << "not upper case";
    EXPECT_EQ(shown.font, "Dosis-Medium");
    EXPECT_EQ(shown.color, color(ColorResources::chaosYellowText()));
    EXPECT_DOUBLE_EQ(shown.drop, -4);

    button.tester.press(button.at({24, 28}));
    EXPECT_THAT(button.images(), ElementsAre("chaos-button-yellow-down"));
    button.tester.release(button.at({24, 28}));
    EXPECT_EQ(button.presses, 1);
    button.gesture(path(Gesture::releaseOnRightEdge, {48, 56}));
    button.gesture(path(Gesture::dragOut, {48, 56}));
    EXPECT_EQ(button.presses, 1);
}

} // namespace
} // namespace Festoon

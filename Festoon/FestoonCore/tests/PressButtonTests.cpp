/*
 * Tests the press buttons built with the SwiftUI-style view layer: a toggle that selects one index
 * of an indexed parameter, an image button that tells its action whether Option is held, and a
 * chaos button. Each fixture builds its view through ButtonTester and drives it with gestures that
 * press at the first point of a path and release at the last. The tests check the art it shows and
 * its texts, and for the toggle, the automation events a host sees through ParameterFixture. A
 * press counts only when released strictly inside the button's rectangle, whose far edges are
 * outside.
 */
#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/ChaosButton.h"
#include "Festoon/FestoonCore/ChaosToggleButton.h"
#include "Festoon/FestoonCore/ImageButton.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/ResourceViews.h"
#include "Festoon/FestoonCore/tests/ButtonTester.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace Festoon {
namespace {

using namespace AudioToolbox;
using namespace testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using SwiftUI::Binding;
using SwiftUI::CGPoint;
using SwiftUI::View;
using Path = std::vector<CGPoint>;
using ParamBinding = Binding<std::shared_ptr<AudioParameter>>;

// An indexed parameter ranging 0 to 2 with default 0 and strings Off, A and B, so index 0 reads
// Off.
std::shared_ptr<AudioParameter> waveform()
{
    return makeParameter(kAudioUnitParameterUnit_Indexed, 0, 2, 0, "Wave", AudioParameter::ValueIncrement::linear(),
                         std::vector<std::string>{"Off", "A", "B"});
}

// Gestures on a 48 by 56 point button, in its own space.
const Path tapInside{{24, 28}, {24, 28}};
// Starts at the centre, 24 by 28, and releases 52 points past the right edge.
const Path dragOut{{24, 28}, {100, 28}, {100, 28}};
// Leaves the button and comes back, so only the release point decides.
const Path detourBackInside{{24, 28}, {100, 28}, {24, 28}};
// Releases exactly on x 48, and the next path on y 56, the far edges.
const Path releaseOnRightEdge{{24, 28}, {48, 28}};
const Path releaseOnBottomEdge{{24, 28}, {24, 56}};

// Pairs a fixture holding the parameter with a tester rendering the toggle; the toggle selects
// valueIndex and takes the picture the factory returns, if any, in the given colour.
struct ChaosToggleTest : ParameterFixture, ButtonTester {
    explicit ChaosToggleTest(int valueIndex, std::function<std::optional<SwiftUI::Image>()> image = [] { return std::nullopt; },
                             ChaosButtonColor color = ChaosButtonColor::yellow)
        : ParameterFixture(waveform())
        , ButtonTester([&]() -> View { return ChaosToggleButton(ParamBinding::constant(param), valueIndex, color, image()); })
    {}
};

TEST(ChaosToggleButton, bracketsEachPressWithTouchAndReleaseAndSetsItsIndexOnlyWhenReleasedInside)
{
    struct Case {
        const char* name;
        float initial;
        const Path& path;
        std::vector<ParameterFixture::Event> hostSees;
        float final;
    };
    // The toggle sets its index, 2 here, only on a release inside, and only when the truncated
    // value differs: 1.5 truncates to 1, so 2 is still sent. Each press brackets any change with a
    // touch and a release, which carry the value at that moment.
    const Case cases[] = {
        {"a tap selects the index", 0, tapInside, {touch(0), change(2), release(2)}, 2},
        {"the selected index sends no value", 2, tapInside, {touch(2), release(2)}, 2},
        {"1.5 truncates to another index", 1.5f, tapInside, {touch(1.5f), change(2), release(2)}, 2},
        {"released outside leaves the value", 0, dragOut, {touch(0), release(0)}, 0},
        {"back inside after a detour counts", 0, detourBackInside, {touch(0), change(2), release(2)}, 2},
        {"the right edge is outside", 0, releaseOnRightEdge, {touch(0), release(0)}, 0},
        {"the bottom edge is outside", 0, releaseOnBottomEdge, {touch(0), release(0)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChaosToggleTest button(2);
        // Set before the gesture, so the touch reports this value.
        button.setValue(c.initial);
        button.gesture(c.path);
        EXPECT_THAT(button.events(), ElementsAreArray(c.hostSees));
        EXPECT_EQ(button.param->value(), c.final);
    }
}

TEST(ChaosToggleButton, showsThePressedArtFromMouseDownUntilTheReleaseAndTheLitArtWhileOnByIndex)
{
    ChaosToggleTest button(2, [] { return std::nullopt; }, ChaosButtonColor::red);
    // Unlit grey art while the value, by default 0, is not index 2.
    EXPECT_THAT(button.images(), ElementsAre("chaos-button-grey-off"));
    button.tester.press(button.at({24, 28}));
    EXPECT_THAT(button.images(), ElementsAre("chaos-button-grey-off-down"));
    button.tester.moveTo(button.at({150, 28}));
    EXPECT_THAT(button.images(), ElementsAre("chaos-button-grey-off-down")) << "still held outside";
    button.tester.release(button.at({24, 28}));
    // A release inside sets index 2, so the art lights in red, the colour the toggle was given.
    EXPECT_THAT(button.images(), ElementsAre("chaos-button-grey-on-red"));
    button.tester.press(button.at({24, 28}));
    EXPECT_THAT(button.images(), ElementsAre("chaos-button-grey-on-red-down"));
}

TEST(ChaosToggleButton, lightsInTheColourItWasMadeWith)
{
    // Index 0 equals the default value, so each button starts lit in its colour.
    const std::pair<ChaosButtonColor, const char*> cases[] = {{ChaosButtonColor::yellow, "chaos-button-grey-on-yellow"},
                                                              {ChaosButtonColor::blue, "chaos-button-grey-on-blue"},
                                                              {ChaosButtonColor::red, "chaos-button-grey-on-red"},
                                                              {ChaosButtonColor::white, "chaos-button-grey-on-white"}};
    for (const auto& [color, art] : cases) {
        ChaosToggleTest button(0, [] { return std::nullopt; }, color);
        EXPECT_THAT(button.images(), ElementsAre(art));
        // The frame is 48 by 56 in each colour.
        EXPECT_EQ(button.button().frame.size, (SwiftUI::CGSize{48, 56}));
    }
}

TEST(ChaosToggleButton, withoutAPictureShowsTheValueStringOfItsIndexInUpperCaseSixPointsUp)
{
    ChaosToggleTest button(0);
    // Index 0's value string, Off, in upper case.
    const auto title = button.tester.findText("OFF");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->node->environment().font.name(), "Dosis-Medium");
    EXPECT_EQ(title->node->environment().font.size(), 13);
    EXPECT_EQ(title->node->environment().foregroundColor, color(ColorResources::chaosToggleText()));
    // The title sits 6 points above the button's centre, at y 22 in button space.
    EXPECT_DOUBLE_EQ(title->center().y, button.at({24, 28 - 6}).y);
    button.tester.press(button.at({24, 28}));
    // Pressing switches the title to the pressed text colour.
    EXPECT_EQ(button.tester.findText("OFF")->node->environment().foregroundColor, color(ColorResources::chaosToggleTextPressed()));
}

TEST(ChaosToggleButton, ofAParameterWithoutValueStringsHasAnEmptyTitle)
{
    ParameterFixture fixture(makeParameter(kAudioUnitParameterUnit_Indexed, 0, 2, 0));
    // The parameter has no value strings, so the title for index 1 is empty but is still there as
    // one text.
    ButtonTester button([&]() -> View { return ChaosToggleButton(ParamBinding::constant(fixture.param), 1, ChaosButtonColor::yellow, std::nullopt); });
    EXPECT_THAT(button.tester.texts(), ElementsAre(""));
}

TEST(ChaosToggleButton, withAPictureDimsItTo70PercentWhilePressedAndLiftsItTwoPoints)
{
    ChaosToggleTest button(1, [] { return image(ImageResources::varnholtLogo()); });
    EXPECT_TRUE(button.tester.texts().empty());
    const auto picture = [&] { return *button.tester.findImage("varnholt-logo"); };
    EXPECT_EQ(picture().node->opacity(), 1.0);
    // The picture replaces the title and sits 2 points above the centre, at y 26.
    EXPECT_DOUBLE_EQ(picture().center().y, button.at({24, 28 - 2}).y);
    button.tester.press(button.at({24, 28}));
    EXPECT_EQ(picture().node->opacity(), 0.7);
    // While pressed, both the down art and the picture are shown, the art first.
    EXPECT_THAT(button.images(), ElementsAre("chaos-button-grey-off-down", "varnholt-logo"));
}

TEST(ChaosToggleButton, redrawsWhenTheHostChangesItsValue)
{
    ChaosToggleTest button(1);
    // A change from the parameter observer, as a host makes, to index 1 lights the toggle once the
    // tester settles.
    button.param->setValue(1, ParameterEditor::parameterObserver, ParameterEditorState::change);
    button.tester.settle();
    EXPECT_THAT(button.images(), ElementsAre("chaos-button-grey-on-yellow"));
}

TEST(ChaosToggleButtonDeathTest, stopsWhenBuiltOffTheMainThreadNamingItsFile)
{
    const auto param = waveform();
    const ChaosToggleButton button(ParamBinding::constant(param), 0, ChaosButtonColor::yellow, std::nullopt);
    // Building the body off the main thread stops the process with a message naming the file and a
    // line.
    EXPECT_DEATH(std::thread([&] { button.body(); }).join(), "file FestoonCore/ChaosToggleButton, line");
}

struct ImageButtonTest : ButtonTester {
    ImageButtonTest()
        : ButtonTester([this]() -> View {
            // The action appends one entry per counted release, recording whether Option was held.
            return ImageButton(image(ImageResources::modernButton()), image(ImageResources::modernButtonDown()),
                               [this](bool optionHeld) { calls.push_back(optionHeld); });
        })
    {}
    std::vector<bool> calls;
};

TEST(ImageButton, tellsItsActionWhetherOptionIsHeldWhenReleasedInsideItsNominalRectangle)
{
    struct Case {
        const char* name;
        Path path;
        AppKit::NSEventModifierFlags modifiers;
        std::vector<bool> calls;
    };
    // The picture is 88 points wide, the rectangle that counts 48.
    const Case cases[] = {
        {"plain", {{20, 10}, {20, 10}}, 0, {false}},
        {"with Option", {{20, 10}, {20, 10}}, AppKit::NSEventModifierFlagOption, {true}},
        {"with Shift", {{20, 10}, {20, 10}}, AppKit::NSEventModifierFlagShift, {false}},
        {"released on the picture past 48 points", {{20, 10}, {60, 10}}, 0, {}},
        {"released on the right edge", {{20, 10}, {48, 10}}, 0, {}},
    };
    // Only Option sets the flag, and Shift alone reads as false; releases at x 60 on the picture
    // or on the edge at x 48 call nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageButtonTest button;
        button.gesture(c.path, c.modifiers);
        EXPECT_EQ(button.calls, c.calls);
    }
}

TEST(ImageButton, showsItsDownPictureWhileHeldAtThePicturesOwnSize)
{
    ImageButtonTest button;
    EXPECT_THAT(button.images(), ElementsAre("modern-button"));
    // The frame takes the picture's size, 88 by 27, not the 48-point rectangle used for hits.
    EXPECT_EQ(button.button().frame.size, (SwiftUI::CGSize{88, 27}));
    button.tester.press(button.at({20, 10}));
    EXPECT_THAT(button.images(), ElementsAre("modern-button-down"));
    button.tester.release(button.at({20, 10}));
    EXPECT_THAT(button.images(), ElementsAre("modern-button"));
}

TEST(PressButtons, withoutAnActionStillShowThePress)
{
    const struct {
        const char* name;
        std::function<View()> make;
        SwiftUI::CGPoint inside;
        const char* up;
        const char* down;
    } rows[] = {
        {"image button",
         []() -> View { return ImageButton(image(ImageResources::modernButton()), image(ImageResources::modernButtonDown()), nullptr); },
         {20, 10}, "modern-button", "modern-button-down"},
        {"chaos button", []() -> View { return ChaosButton("Go", ChaosButtonColor::yellow, nullptr); }, {24, 28},
         "chaos-button-yellow", "chaos-button-yellow-down"},
    };
    // A null action must not stop the art from switching to down and back.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ButtonTester button(row.make);
        button.tester.press(button.at(row.inside));
        EXPECT_THAT(button.images(), ElementsAre(row.down));
        button.tester.release(button.at(row.inside));
        EXPECT_THAT(button.images(), ElementsAre(row.up));
    }
}

} // namespace
} // namespace Festoon

/*
 * Hosts a ChaosDial at 120 by 160 points over a 0...100 parameter named Glide1 and checks three
 * things: which knob frame shows for a value, where the knob and label sit and how the label is
 * styled, and how a drag and a double click move the parameter. The binding is constant, so only
 * the parameter's own value changes between steps.
 */
#include "Festoon/FestoonChaosDial/ChaosDial.h"
#include "Festoon/FestoonCore/KitPalette.h"
#include "Festoon/FestoonCore/ResourceViews.h"
#include "Festoon/FestoonCore/tests/support/BuiltExtension.h"
#include "Festoon/FestoonDialsCore/DialLabel.h"
#include "Festoon/FestoonCore/tests/support/ParameterFixture.h"

#include "SwiftUI/testing/HostingTester.h"

#include <gtest/gtest.h>

namespace Festoon {
namespace {

using namespace AudioToolbox;
using SwiftUI::Binding;
using SwiftUI::HostingTester;

struct ChaosDialTest : ::testing::Test, BuiltExtensionAsMainBundle {

    testing::ParameterFixture fixture{testing::makeParameter(kAudioUnitParameterUnit_Generic, 0, 100, 0, "Glide1")};
    LabelDisplayOptions options{SwiftUI::Color::white(), 14, 14, 14, true, true, 50, FestoonFont::dosisLight, std::nullopt};
    HostingTester tester{ChaosDial(Binding<std::shared_ptr<AudioParameter>>::constant(fixture.param), ModernDialColor::grey, options,
                                   nullptr, [] {}),
                         {120, 160}};
};

TEST_F(ChaosDialTest, showsTheGreyFramesOfItsBundleFromTheFirstToTheLast)
{
    // Values 0, 50 and 100 should pick the first, middle and last of the 51 frames, written with
    // two digits.
    for (const auto& [value, frame] : {std::pair{0.0f, "01"}, {50.0f, "26"}, {100.0f, "51"}}) {
        fixture.setValue(value);
        const std::optional<SwiftUI::FoundView> image = tester.findImage("knobs/chaos-dial-grey_");
        ASSERT_TRUE(image);
        EXPECT_EQ(image->text, std::string("knobs/chaos-dial-grey_") + frame);
        EXPECT_EQ(image->frame.size, (SwiftUI::CGSize{56, 64})) << "found in the module's bundle";
    }
}

TEST_F(ChaosDialTest, putsTheKnob16PointsUpAndTheLabel40PointsDownInTheKitsGreyAndDosisMedium)
{
    const SwiftUI::CGFloat middle = tester.findView<ChaosDial>()->frame.midY();
    EXPECT_DOUBLE_EQ(tester.findImage("knobs/")->frame.midY(), middle - 16);
    EXPECT_DOUBLE_EQ(tester.findView<DialLabel>()->frame.midY(), middle + 40);
    // The label shows the parameter's name upper-cased, so it is looked up as GLIDE1.
    const SwiftUI::EnvironmentValues& name = tester.findText("GLIDE1")->node->environment();
    EXPECT_EQ(name.font.name(), "Dosis-Medium") << "whatever the display options say";
    EXPECT_EQ(name.foregroundColor, color(Palette::festoonPluginGrey()));
}

TEST_F(ChaosDialTest, turnsItsParameterWhenItsKnobIsDraggedAndResetsOnADoubleClick)
{
    const SwiftUI::CGPoint knob = tester.findImage("knobs/")->center();
    tester.press(knob);
    // The 50 expected below matches 100 points of travel past the 6-point minimum drag, times the
    // 0.005 scale factor, over the 0...100 range.
    tester.moveTo({knob.x, knob.y - 6});
    tester.moveTo({knob.x, knob.y - 106});
    tester.release({knob.x, knob.y - 106});
    EXPECT_FLOAT_EQ(fixture.param->value(), 50);
    // After the double click the parameter is expected back at 0, the value the fixture starts at.
    tester.doubleClick(*tester.findImage("knobs/"));
    EXPECT_FLOAT_EQ(fixture.param->value(), 0);
}

} // namespace
} // namespace Festoon

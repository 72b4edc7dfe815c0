/*
 * Hosts LargeDial in each of the three image sets with a decibel parameter named "Dry" over
 * -60..0, in a 140 by 180 view, with the built extension as the main bundle. It checks the image
 * named for the ends and middle, the image size, the knob and label offsets, the label's font and
 * colour, and the padding of indices.
 */
#include "Festoon/FestoonCore/tests/support/BuiltExtension.h"
#include "Festoon/FestoonDialsCore/DialLabel.h"
#include "Festoon/FestoonCore/tests/support/ParameterFixture.h"
#include "Festoon/FestoonLargeDial/LargeDial.h"
#include "Festoon/FestoonLargeDialBlue/LargeDialBlue.h"
#include "Festoon/FestoonLargeDialGrey/LargeDialGrey.h"
#include "Festoon/FestoonLargeDialRed/LargeDialRed.h"

#include "SwiftUI/testing/HostingTester.h"

#include <gtest/gtest.h>

namespace Festoon {
namespace {

using namespace AudioToolbox;
using SwiftUI::Binding;
using SwiftUI::HostingTester;
using SwiftUI::View;

struct LargeDialTest : ::testing::Test, BuiltExtensionAsMainBundle {

    template <class ImageSet>
    View dial(ImageSet set)
    {
        // No formatter and an empty end-of-edit callback.
        return LargeDial<ImageSet>(Binding<std::shared_ptr<AudioParameter>>::constant(fixture.param), set, labelColor, options, nullptr, [] {});
    }

    testing::ParameterFixture fixture{testing::makeParameter(kAudioUnitParameterUnit_Decibels, -60, 0, -60, "Dry")};
    SwiftUI::Color labelColor{0.2, 0.8, 0.4};
    LabelDisplayOptions options{SwiftUI::Color::white(), 14, 14, 14, true, true, 50, FestoonFont::dosisLight, std::nullopt};
};

TEST_F(LargeDialTest, showsTheFramesOfEachImageSetFromTheFirstToTheLast)
{
    const std::pair<const char*, View> sets[] = {
        {"knobs/chaos-dial-large-blue_", dial(LargeDialBlue())},
        {"knobs/chaos-dial-large-red_", dial(LargeDialRed())},
        {"knobs/chaos-dial-large-grey_", dial(LargeDialGrey())},
    };
    for (const auto& [prefix, view] : sets) {
        HostingTester tester(view, {140, 180});
        // -60, -30 and 0 sit at positions 0, 0.5 and 1, which are frames 1, 26 and 51 with padded
        // names.
        for (const auto& [value, frame] : {std::pair{-60.0f, "01"}, {-30.0f, "26"}, {0.0f, "51"}}) {
            fixture.setValue(value);
            // Lets the hosted view update to the new value before the image is looked up.
            tester.settle();
            const std::optional<SwiftUI::FoundView> image = tester.findImage(prefix);
            ASSERT_TRUE(image) << prefix;
            EXPECT_EQ(image->text, prefix + std::string(frame));
            // The 72 by 82 size only comes out when the image resolves in its set's bundle.
            EXPECT_EQ(image->frame.size, (SwiftUI::CGSize{72, 82})) << "found in the image set's bundle";
        }
    }
}

TEST_F(LargeDialTest, putsTheKnob16PointsUpAndTheLabel44PointsDownInTheLabelColourAndTheOptionsFont)
{
    HostingTester tester(dial(LargeDialGrey()), {140, 180});
    // The offsets measured here are the -16 and +44 applied in largeDialBody.
    const SwiftUI::CGFloat middle = tester.findView<LargeDial<LargeDialGrey>>()->frame.midY();
    EXPECT_DOUBLE_EQ(tester.findImage("knobs/")->frame.midY(), middle - 16);
    EXPECT_DOUBLE_EQ(tester.findView<DialLabel>()->frame.midY(), middle + 44);
    // The label shows the parameter name "Dry" as "DRY".
    const SwiftUI::EnvironmentValues& name = tester.findText("DRY")->node->environment();
    EXPECT_EQ(name.font.name(), "Dosis-Light");
    EXPECT_EQ(name.foregroundColor, labelColor);
}

// Indices below ten get a leading zero; two-digit ones stay as they are.
TEST(LargeDialColor, padsIndicesBelowTenWithAZero)
{
    const LargeDialBlue blue;
    EXPECT_EQ(blue.indexString(7), "07");
    EXPECT_EQ(blue.indexString(10), "10");
    EXPECT_EQ(blue.indexString(51), "51");
}

} // namespace
} // namespace Festoon

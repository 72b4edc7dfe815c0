/*
 * Hosts the preset menu on its own and checks three things: that its label is only the preset
 * picture, that a click offers seven preset titles in order, and that the chosen preset's values
 * land in the Settings model.
 */
#include "ZentropeExtension/Editor/PresetMenu.h"
#include "ZentropeExtension/Editor/Settings.h"

#include "SwiftUI/testing/HostingTester.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zentrope;

using SwiftUI::HostingTester;

TEST(PresetMenu, offersTheSevenPresetsInOrderFromThePresetPictureAndAppliesTheOneChosen)
{
    const auto settings = std::make_shared<Settings>();
    HostingTester tester(presetMenu(settings), {200, 100});
    std::vector<std::string> offered;
    tester.host().setMenuPresenter([&offered](const std::vector<std::string>& titles, SwiftUI::CGPoint) {
        offered = titles;
        // Chooses index 4, the fifth title "Laser Fire", whose values are checked after the click.
        return std::optional<std::size_t>(4);
    });

    const std::optional<SwiftUI::FoundView> label = tester.findImage("button-preset");
    ASSERT_TRUE(label);
    EXPECT_TRUE(tester.texts().empty()) << "the picture alone, without the pop-up arrow";
    tester.click(*label);

    EXPECT_EQ(offered, (std::vector<std::string>{"Up and Down", "Sqaure Up and Up", "Double Glide", "Sick Hoover", "Laser Fire",
                                                 "Distort A Bit", "Distort A Lot"}));
    // Each of these differs from its default, so the checks show that the choice was applied.
    EXPECT_EQ(settings->oscillatorOneWaveform()->value(), 2);
    EXPECT_EQ(settings->dryLevel()->value(), -60);
    EXPECT_EQ(settings->distortion()->value(), 2);
    EXPECT_EQ(settings->triggerSensitivity()->value(), 0.035f);
}

/*
 * Checks that the kit's named image and colour resources refer to assets in the kit's own bundle,
 * and that the fixed symbols are stored once. Each test swaps in the built extension as the main
 * bundle so that the kit bundle can be found.
 */
#include "Festoon/FestoonCore/tests/support/BuiltExtension.h"

#include "Festoon/FestoonCore/KitPalette.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/ResourceBundleAccessor.h"

#include <gtest/gtest.h>

namespace {

// The main bundle is set before each test and reset after it, so no later test inherits the
// extension as its main bundle.
class KitResources : public testing::Test {
protected:
    void SetUp() override { useBuiltExtensionAsMainBundle(); }
    void TearDown() override { Foundation::Bundle::setMainForTesting(nullptr); }
};

// Two calls return the same object, and the resource carries its asset name and the kit bundle.
TEST_F(KitResources, symbolsAreMadeOnceAndNameTheirAssetInTheKitBundle)
{
    const Foundation::ImageResource& logo = Festoon::ImageResources::varnholtLogo();
    EXPECT_EQ(&logo, &Festoon::ImageResources::varnholtLogo());
    EXPECT_EQ(logo.name, "varnholt-logo");
    EXPECT_EQ(logo.bundle, Festoon::festoonCoreBundle());

    const Foundation::ColorResource& text = Festoon::ColorResources::chaosYellowText();
    EXPECT_EQ(&text, &Festoon::ColorResources::chaosYellowText());
    EXPECT_EQ(text.name, "ChaosYellowText");
    EXPECT_EQ(text.bundle, Festoon::festoonCoreBundle());
}

// Palette members return resources by value. Each still names its own asset in the kit bundle, for
// example pluginGrey.
TEST_F(KitResources, paletteMembersNameTheirColourAssets)
{
    const std::pair<Foundation::ColorResource (*)(), std::string_view> cases[] = {
        {Festoon::Palette::festoonPluginGrey, "pluginGrey"},     {Festoon::Palette::festoonPluginBlue, "pluginBlue"},
        {Festoon::Palette::festoonPluginYellow, "pluginYellow"}, {Festoon::Palette::festoonPluginRed, "pluginRed"},
        {Festoon::Palette::festoonPluginPurple, "pluginPurple"}, {Festoon::Palette::festoonTinyDialLabel, "tinyDialLabel"}};
    for (const auto& [member, name] : cases) {
        const Foundation::ColorResource colour = member();
        EXPECT_EQ(colour.name, name);
        EXPECT_EQ(colour.bundle, Festoon::festoonCoreBundle());
    }
}

} // namespace

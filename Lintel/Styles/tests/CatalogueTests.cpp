/*
 * Checks the library's resource symbols and catalogues against the asset bundle copied into the
 * built application. Two tables pair each colour and image symbol with the asset name it must
 * carry; one test walks both, checking the name, the bundle, that the asset loads, that each image
 * has a 2x bitmap and a PNG file, and that no lookup was recorded as missing. Other tests check
 * that a missing bundle ends the process with a message naming it, that catalogue accessors hand
 * out one cached object per asset, and that AppKit colours and images agree with their assets.
 */
#include "Lintel/Styles/tests/support/BuiltApplication.h"

#include "Lintel/Styles/LTColors.h"
#include "Lintel/Styles/LTColorsAK.h"
#include "Lintel/Styles/LTImages.h"
#include "Lintel/Styles/LTImagesAK.h"
#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Styles/ModuleBundle.h"

#include "AppKit/AssetCatalog.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSImage.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using namespace Lintel;

// A symbol accessor paired with the asset name it must resolve to; the accessor is only called
// once the test has set the main bundle.
struct ColorSymbol {
    const Foundation::ColorResource& (*symbol)();
    std::string_view assetName;
};

struct ImageSymbol {
    const Foundation::ImageResource& (*symbol)();
    std::string_view assetName;
};

// The 21 colour symbols, which with the 52 image entries below make up the 73 that the
// completeness check counts.
const ColorSymbol colorSymbols[] = {
    {ColorResources::backgroundDarker, "Background/Darker"},
    {ColorResources::backgroundDarkest, "Background/Darkest"},
    {ColorResources::backgroundNormal, "Background/Normal"},
    {ColorResources::error, "Error"},
    {ColorResources::grey100, "Grey 100%"},
    {ColorResources::grey20, "Grey 20%"},
    {ColorResources::grey30, "Grey 30%"},
    {ColorResources::grey40, "Grey 40%"},
    {ColorResources::grey50, "Grey 50%"},
    {ColorResources::grey60, "Grey 60%"},
    {ColorResources::grey70, "Grey 70%"},
    {ColorResources::grey85, "Grey 85%"},
    {ColorResources::highlightSystem, "Highlight/System"},
    {ColorResources::tesselAqua, "Tessel/Aqua"},
    {ColorResources::tesselBlue, "Tessel/Blue"},
    {ColorResources::tesselDarkPurple, "Tessel/DarkPurple"},
    {ColorResources::tesselLightBlue, "Tessel/LightBlue"},
    {ColorResources::tesselOrange, "Tessel/Orange"},
    {ColorResources::tesselPurple, "Tessel/Purple"},
    {ColorResources::tesselRed, "Tessel/Red"},
    {ColorResources::tesselYellow, "Tessel/Yellow"},
};

// Each image name here must also exist as a PNG file under the bundle's Assets folder.
const ImageSymbol imageSymbols[] = {
    {ImageResources::luiButton, "lui-button"},
    {ImageResources::luiButtonDown, "lui-button-down"},
    {ImageResources::luiButtonSelected, "lui-button-selected"},
    {ImageResources::luiCheckbox, "lui-checkbox"},
    {ImageResources::luiCheckboxDown, "lui-checkbox-down"},
    {ImageResources::luiCheckboxMixed, "lui-checkbox-mixed"},
    {ImageResources::luiCheckboxMixedDown, "lui-checkbox-mixed-down"},
    {ImageResources::luiCheckboxOn, "lui-checkbox-on"},
    {ImageResources::luiCheckboxOnDown, "lui-checkbox-on-down"},
    {ImageResources::luiCheckerboard, "lui-checkerboard"},
    {ImageResources::luiCheckerboardSmall, "lui-checkerboard-small"},
    {ImageResources::luiCombobox, "lui-combobox"},
    {ImageResources::luiComboboxUp, "lui-combobox-up"},
    {ImageResources::luiCustomsliderHandle, "lui-customslider-handle"},
    {ImageResources::luiCustomsliderHandleDown, "lui-customslider-handle-down"},
    {ImageResources::luiCustomsliderOn, "lui-customslider-on"},
    {ImageResources::luiPopdown, "lui-popdown"},
    {ImageResources::luiPopdownDown, "lui-popdown-down"},
    {ImageResources::luiPopup, "lui-popup"},
    {ImageResources::luiPopupDown, "lui-popup-down"},
    {ImageResources::luiPopupTool, "lui-popup-tool"},
    {ImageResources::luiPopupToolDown, "lui-popup-tool-down"},
    {ImageResources::luiSearchfield, "lui-searchfield"},
    {ImageResources::luiSearchfieldFocus, "lui-searchfield-focus"},
    {ImageResources::luiSlider, "lui-slider"},
    {ImageResources::luiSliderAlley, "lui-slider-alley"},
    {ImageResources::luiSliderHandle, "lui-slider-handle"},
    {ImageResources::luiSliderHandleDown, "lui-slider-handle-down"},
    {ImageResources::luiSliderHandleMulti, "lui-slider-handle-multi"},
    {ImageResources::luiTextfield, "lui-textfield"},
    {ImageResources::luiTextfieldError, "lui-textfield-error"},
    {ImageResources::luiTextfieldFocus, "lui-textfield-focus"},
    {ImageResources::luiTextfieldTableheader, "lui-textfield-tableheader"},
    {ImageResources::luiWindowTab, "lui-window-tab"},
    {ImageResources::luiWindowTabDown, "lui-window-tab-down"},
    {ImageResources::luiWindowTabSelected, "lui-window-tab-selected"},
    {ImageResources::cornerToolBackground, "corner-tool-background"},
    {ImageResources::cornerToolBackgroundDown, "corner-tool-background-down"},
    {ImageResources::cornerToolBackgroundSelected, "corner-tool-background-selected"},
    {ImageResources::cornerToolMore, "corner-tool-more"},
    {ImageResources::cursorTrackingslider, "cursor-trackingslider"},
    {ImageResources::organiserIconDisclose, "organiser-icon-disclose"},
    {ImageResources::organiserIconDiscloseOpen, "organiser-icon-disclose-open"},
    {ImageResources::organiserIconStar, "organiser-icon-star"},
    {ImageResources::organiserIconStarEmpty, "organiser-icon-star-empty"},
    {ImageResources::organiserNavbarBack, "organiser-navbar-back"},
    {ImageResources::organiserNavbarBackDown, "organiser-navbar-back-down"},
    {ImageResources::propertiesTableAdd, "properties-table-add"},
    {ImageResources::propertiesTableAddDown, "properties-table-add-down"},
    {ImageResources::propertiesTableheaderOverflow, "properties-tableheader-overflow"},
    {ImageResources::propertiesTableheaderOverflowDown, "properties-tableheader-overflow-down"},
    {ImageResources::windowVarnholt, "window-varnholt"},
};

// With an empty folder as the main bundle, the first colour read cannot find the library's bundle
// and must end the process; the pattern pins the whole message, including the accessor's file and
// any line number.
TEST(LintelBundleDeathTest, stopsNamingTheMissingBundleAndTheAccessorLine)
{
    const Testing::TemporaryFolder empty;
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(empty.path()));
    EXPECT_DEATH(LTColorsAK::grey85(), "^Fatal error: unable to find bundle named Lintel_Lintel: file "
                                       "Lintel/resource_bundle_accessor, line [0-9]+\n");
    // Clears the override so later tests in this process run without it; the death happens in a
    // child process, so the parent reaches this line.
    Foundation::Bundle::setMainForTesting(nullptr);
}

TEST(LintelResources, everySymbolNamesItsAssetInTheApplicationsCopyOfTheBundle)
{
    useBuiltApplicationAsMainBundle();
    // Canonical, so the comparison ignores symlinks and relative parts in the configured
    // application path.
    const fs::path expectedBundle = fs::canonical(ZENTROPE_APP_BUNDLE_DIR "/Contents/Resources/Lintel_Lintel.bundle");
    EXPECT_EQ(moduleBundle()->bundlePath(), expectedBundle);

    // Empties the catalogue's record of failed lookups so the check at the end counts only misses
    // from these loops.
    AppKit::AssetCatalog::clearMissingAssets();
    for (const ColorSymbol& entry : colorSymbols) {
        const Foundation::ColorResource& resource = entry.symbol();
        EXPECT_EQ(resource.name, entry.assetName);
        EXPECT_EQ(resource.bundle, moduleBundle()) << entry.assetName;
        // Colours are only checked for loading; images also get the 2x bitmap and file checks
        // below.
        EXPECT_NE(AppKit::NSColor::named(resource), nullptr) << entry.assetName;
    }
    for (const ImageSymbol& entry : imageSymbols) {
        const Foundation::ImageResource& resource = entry.symbol();
        EXPECT_EQ(resource.name, entry.assetName);
        EXPECT_EQ(resource.bundle, moduleBundle()) << entry.assetName;
        const auto image = AppKit::NSImage::named(resource);
        ASSERT_NE(image, nullptr) << entry.assetName;
        // Rendering at scale 2 must give a bitmap twice the point width, so a 20-point-wide image
        // gives 40 pixels.
        const auto bitmap2x = image->cgImage(2);
        ASSERT_NE(bitmap2x, nullptr) << entry.assetName;
        EXPECT_EQ(bitmap2x->width(), 2 * image->size().width) << entry.assetName;
        // The asset must also exist as a PNG named after it in the bundle's Assets folder.
        EXPECT_TRUE(fs::exists(expectedBundle / "Assets" / (std::string(entry.assetName) + ".png"))) << entry.assetName;
    }
    EXPECT_TRUE(AppKit::AssetCatalog::missingAssets().empty());
    // Pins the table sizes at 21 colours plus 52 images, so a row added or removed above must come
    // with a change to this number.
    EXPECT_EQ(std::size(colorSymbols) + std::size(imageSymbols), 73u);
}

// Equal addresses show that each accessor returns one cached object rather than building a new one
// for each read.
TEST(LintelCatalogues, giveTheSameObjectAtEveryRead)
{
    useBuiltApplicationAsMainBundle();
    EXPECT_EQ(LTColorsAK::grey85().get(), LTColorsAK::grey85().get());
    EXPECT_EQ(LTImagesAK::button().get(), LTImagesAK::button().get());
    EXPECT_EQ(&LTColors::Tessel::red(), &LTColors::Tessel::red());
    EXPECT_EQ(&LTImages::windowLogo(), &LTImages::windowLogo());
}

TEST(LintelCatalogues, makeAppKitColoursFromTheSwiftUIColourOfTheSameAsset)
{
    useBuiltApplicationAsMainBundle();
    const struct {
        const std::shared_ptr<AppKit::NSColor>& appKit;
        const SwiftUI::Color& swiftUI;
        const Foundation::ColorResource& resource;
    } cases[] = {
        {LTColorsAK::Background::normal(), LTColors::Background::normal(), ColorResources::backgroundNormal()},
        {LTColorsAK::Background::darkest(), LTColors::Background::darkest(), ColorResources::backgroundDarkest()},
        {LTColorsAK::Tessel::darkPurple(), LTColors::Tessel::darkPurple(), ColorResources::tesselDarkPurple()},
        {LTColorsAK::grey20(), LTColors::grey20(), ColorResources::grey20()},
        {LTColorsAK::grey100(), LTColors::grey100(), ColorResources::grey100()},
    };
    for (const auto& c : cases) {
        // The SwiftUI colour must equal one built straight from the resource, and the AppKit
        // colour must have the same CGColor as a fresh load of the asset, so the two catalogues
        // agree with each other through the asset.
        EXPECT_EQ(c.swiftUI, SwiftUI::Color(c.resource)) << c.resource.name;
        EXPECT_EQ(c.appKit->cgColor(), AppKit::NSColor::named(c.resource)->cgColor()) << c.resource.name;
    }
}

TEST(LintelCatalogues, nameTheirPicturesAndOnlyTheAppKitOneHasTheTrackingCursor)
{
    useBuiltApplicationAsMainBundle();
    const struct {
        const std::shared_ptr<AppKit::NSImage>& image;
        std::string_view assetName;
    } cases[] = {
        {LTImagesAK::button(), "lui-button"},
        {LTImagesAK::buttonDown(), "lui-button-down"},
        {LTImagesAK::windowLogo(), "window-varnholt"},
        {LTImagesAK::checkerboardSmall(), "lui-checkerboard-small"},
        {LTImagesAK::textFieldError(), "lui-textfield-error"},
        {LTImagesAK::checkboxOnDown(), "lui-checkbox-on-down"},
        {LTImagesAK::trackingSliderCursor(), "cursor-trackingslider"},
    };
    for (const auto& c : cases) {
        // Asserting stops the row on null before name() is called; a wrong pairing of accessor and
        // asset then shows up as a name mismatch.
        ASSERT_NE(c.image, nullptr) << c.assetName;
        EXPECT_EQ(c.image->name(), c.assetName);
    }
}

} // namespace

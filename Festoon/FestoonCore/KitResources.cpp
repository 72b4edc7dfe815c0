/*
 * Maps each catalogue accessor to a resource symbol keyed by the asset's exact name and the kit
 * core's bundle. Every accessor goes through one helper that instantiates
 * Foundation::resourceSymbol with the resource kind, the name as a template argument and the
 * bundle accessor, so each asset gets its own instantiation. The names must match the catalogue
 * exactly, including case. Image names follow one pattern: the plain picture, then the same name
 * ending in -down.
 */
#include "Festoon/FestoonCore/KitResources.h"

#include "Festoon/FestoonCore/ResourceBundleAccessor.h"

namespace Festoon {

using Foundation::ColorResource;
using Foundation::ImageResource;

namespace {

// The name is a template argument, so Foundation::AssetName must be usable as a non-type template
// parameter; each string literal below converts to one.
template <class Resource, Foundation::AssetName name>
const Resource& symbol()
{
    // The helper only fixes the bundle; the reference comes straight from resourceSymbol.
    return Foundation::resourceSymbol<Resource, name, festoonCoreBundle>();
}

} // namespace

// These six share asset names with the Palette functions, which build fresh resources instead of
// using these symbols.
const ColorResource& ColorResources::pluginGrey() { return symbol<ColorResource, "pluginGrey">(); }
const ColorResource& ColorResources::pluginBlue() { return symbol<ColorResource, "pluginBlue">(); }
const ColorResource& ColorResources::pluginYellow() { return symbol<ColorResource, "pluginYellow">(); }
const ColorResource& ColorResources::pluginRed() { return symbol<ColorResource, "pluginRed">(); }
const ColorResource& ColorResources::pluginPurple() { return symbol<ColorResource, "pluginPurple">(); }
const ColorResource& ColorResources::tinyDialLabel() { return symbol<ColorResource, "tinyDialLabel">(); }
// This asset name starts with a capital C; spelling it like its neighbours would name a different
// asset.
const ColorResource& ColorResources::chaosYellowText() { return symbol<ColorResource, "ChaosYellowText">(); }
const ColorResource& ColorResources::chaosToggleText() { return symbol<ColorResource, "chaosToggleText">(); }
const ColorResource& ColorResources::chaosToggleTextPressed() { return symbol<ColorResource, "chaosToggleTextPressed">(); }
const ColorResource& ColorResources::buttonText() { return symbol<ColorResource, "buttonText">(); }
const ColorResource& ColorResources::background() { return symbol<ColorResource, "background">(); }
const ColorResource& ColorResources::tabSelected() { return symbol<ColorResource, "tabSelected">(); }
const ColorResource& ColorResources::tabUnselected() { return symbol<ColorResource, "tabUnselected">(); }
const ColorResource& ColorResources::versionInfo() { return symbol<ColorResource, "versionInfo">(); }
const ColorResource& ColorResources::updateBackground() { return symbol<ColorResource, "updateBackground">(); }

// In each pair, the -down picture is the key's pushed-in look.
const ImageResource& ImageResources::chaosButtonYellow() { return symbol<ImageResource, "chaos-button-yellow">(); }
const ImageResource& ImageResources::chaosButtonYellowDown() { return symbol<ImageResource, "chaos-button-yellow-down">(); }
const ImageResource& ImageResources::chaosButtonGreyOff() { return symbol<ImageResource, "chaos-button-grey-off">(); }
const ImageResource& ImageResources::chaosButtonGreyOffDown() { return symbol<ImageResource, "chaos-button-grey-off-down">(); }
const ImageResource& ImageResources::chaosButtonGreyOnYellow() { return symbol<ImageResource, "chaos-button-grey-on-yellow">(); }
const ImageResource& ImageResources::chaosButtonGreyOnYellowDown() { return symbol<ImageResource, "chaos-button-grey-on-yellow-down">(); }
const ImageResource& ImageResources::chaosButtonGreyOnBlue() { return symbol<ImageResource, "chaos-button-grey-on-blue">(); }
const ImageResource& ImageResources::chaosButtonGreyOnBlueDown() { return symbol<ImageResource, "chaos-button-grey-on-blue-down">(); }
const ImageResource& ImageResources::chaosButtonGreyOnRed() { return symbol<ImageResource, "chaos-button-grey-on-red">(); }
const ImageResource& ImageResources::chaosButtonGreyOnRedDown() { return symbol<ImageResource, "chaos-button-grey-on-red-down">(); }
const ImageResource& ImageResources::chaosButtonGreyOnWhite() { return symbol<ImageResource, "chaos-button-grey-on-white">(); }
const ImageResource& ImageResources::chaosButtonGreyOnWhiteDown() { return symbol<ImageResource, "chaos-button-grey-on-white-down">(); }
// The narrow set has only the off and on-yellow states.
const ImageResource& ImageResources::chaosButtonNarrowGreyOff() { return symbol<ImageResource, "chaos-button-narrow-grey-off">(); }
const ImageResource& ImageResources::chaosButtonNarrowGreyOffDown() { return symbol<ImageResource, "chaos-button-narrow-grey-off-down">(); }
const ImageResource& ImageResources::chaosButtonNarrowGreyOnYellow() { return symbol<ImageResource, "chaos-button-narrow-grey-on-yellow">(); }
const ImageResource& ImageResources::chaosButtonNarrowGreyOnYellowDown() { return symbol<ImageResource, "chaos-button-narrow-grey-on-yellow-down">(); }
// LeftRightArrowButton chooses among these four by the parameter's value and the press state.
const ImageResource& ImageResources::chaosButtonSmallYellowLeft() { return symbol<ImageResource, "chaos-button-small-yellow-left">(); }
const ImageResource& ImageResources::chaosButtonSmallYellowLeftDown() { return symbol<ImageResource, "chaos-button-small-yellow-left-down">(); }
const ImageResource& ImageResources::chaosButtonSmallYellowRight() { return symbol<ImageResource, "chaos-button-small-yellow-right">(); }
const ImageResource& ImageResources::chaosButtonSmallYellowRightDown() { return symbol<ImageResource, "chaos-button-small-yellow-right-down">(); }
// These four cover lit and unlit, each raised and pushed in; modernKey chooses among them.
const ImageResource& ImageResources::modernButton() { return symbol<ImageResource, "modern-button">(); }
const ImageResource& ImageResources::modernButtonDown() { return symbol<ImageResource, "modern-button-down">(); }
const ImageResource& ImageResources::modernButtonOn() { return symbol<ImageResource, "modern-button-on">(); }
const ImageResource& ImageResources::modernButtonOnDown() { return symbol<ImageResource, "modern-button-on-down">(); }
// ModeToggleButton shows the retro -down picture while the key is on, not while it is pressed.
const ImageResource& ImageResources::retroButton() { return symbol<ImageResource, "retro-button">(); }
const ImageResource& ImageResources::retroButtonDown() { return symbol<ImageResource, "retro-button-down">(); }
const ImageResource& ImageResources::settingsButton() { return symbol<ImageResource, "settings-button">(); }
const ImageResource& ImageResources::settingsButtonDown() { return symbol<ImageResource, "settings-button-down">(); }
// The only image without a -down partner.
const ImageResource& ImageResources::varnholtLogo() { return symbol<ImageResource, "varnholt-logo">(); }

} // namespace Festoon

/*
 * Defines every colour and image resource accessor of the library by binding one catalogue asset
 * name to a resource kind and the library's module bundle. All accessors go through the local
 * symbol template, which forwards to Foundation::resourceSymbol with moduleBundle as the bundle
 * source. The kind and the name are template arguments, so each asset is its own instantiation
 * with its own returned reference. Adding an asset takes a declaration in LintelResources.h and
 * one line here carrying the exact catalogue name.
 */
#include "Lintel/Styles/LintelResources.h"

#include "Lintel/Styles/ModuleBundle.h"

namespace Lintel {

using Foundation::ColorResource;
using Foundation::ImageResource;

namespace {

// Both the kind and the name are template arguments, so Foundation::AssetName must be a type C++20
// accepts as a non-type template parameter and that a string literal converts to.
template <class Resource, Foundation::AssetName name>
const Resource& symbol()
{
    // moduleBundle is passed as a function, not called here; ModuleBundle.cpp keeps its bundle in
    // a function-local static, so that search runs once however many symbols ask for it.
    return Foundation::resourceSymbol<Resource, name, moduleBundle>();
}

} // namespace

// Colour names are catalogue paths made of a folder, a slash and the colour; "Background/Darker"
// flattens to the accessor name backgroundDarker.
const ColorResource& ColorResources::backgroundDarker() { return symbol<ColorResource, "Background/Darker">(); }
const ColorResource& ColorResources::backgroundDarkest() { return symbol<ColorResource, "Background/Darkest">(); }
const ColorResource& ColorResources::backgroundNormal() { return symbol<ColorResource, "Background/Normal">(); }
// This catalogue name has no folder, so the accessor is a single word.
const ColorResource& ColorResources::error() { return symbol<ColorResource, "Error">(); }
// The grey names keep their space and percent sign, so grey100 reads "Grey 100%". Accessors run in
// the names' text order, which puts grey100 before grey20. Nothing here checks a string against
// the catalogue, so a misspelt name still compiles.
const ColorResource& ColorResources::grey100() { return symbol<ColorResource, "Grey 100%">(); }
const ColorResource& ColorResources::grey20() { return symbol<ColorResource, "Grey 20%">(); }
const ColorResource& ColorResources::grey30() { return symbol<ColorResource, "Grey 30%">(); }
const ColorResource& ColorResources::grey40() { return symbol<ColorResource, "Grey 40%">(); }
const ColorResource& ColorResources::grey50() { return symbol<ColorResource, "Grey 50%">(); }
const ColorResource& ColorResources::grey60() { return symbol<ColorResource, "Grey 60%">(); }
const ColorResource& ColorResources::grey70() { return symbol<ColorResource, "Grey 70%">(); }
const ColorResource& ColorResources::grey85() { return symbol<ColorResource, "Grey 85%">(); }
// Follows the folder rule: the folder becomes the lower-case prefix.
const ColorResource& ColorResources::highlightSystem() { return symbol<ColorResource, "Highlight/System">(); }
// Multiword names such as "DarkPurple" keep their inner capital, giving tesselDarkPurple.
const ColorResource& ColorResources::tesselAqua() { return symbol<ColorResource, "Tessel/Aqua">(); }
const ColorResource& ColorResources::tesselBlue() { return symbol<ColorResource, "Tessel/Blue">(); }
const ColorResource& ColorResources::tesselDarkPurple() { return symbol<ColorResource, "Tessel/DarkPurple">(); }
const ColorResource& ColorResources::tesselLightBlue() { return symbol<ColorResource, "Tessel/LightBlue">(); }
const ColorResource& ColorResources::tesselOrange() { return symbol<ColorResource, "Tessel/Orange">(); }
const ColorResource& ColorResources::tesselPurple() { return symbol<ColorResource, "Tessel/Purple">(); }
const ColorResource& ColorResources::tesselRed() { return symbol<ColorResource, "Tessel/Red">(); }
const ColorResource& ColorResources::tesselYellow() { return symbol<ColorResource, "Tessel/Yellow">(); }

// Image names are hyphenated and have no folder; each hyphen-separated word is capitalised in the
// accessor, so "lui-button-down" becomes luiButtonDown.
const ImageResource& ImageResources::luiButton() { return symbol<ImageResource, "lui-button">(); }
const ImageResource& ImageResources::luiButtonDown() { return symbol<ImageResource, "lui-button-down">(); }
const ImageResource& ImageResources::luiButtonSelected() { return symbol<ImageResource, "lui-button-selected">(); }
const ImageResource& ImageResources::luiCheckbox() { return symbol<ImageResource, "lui-checkbox">(); }
const ImageResource& ImageResources::luiCheckboxDown() { return symbol<ImageResource, "lui-checkbox-down">(); }
const ImageResource& ImageResources::luiCheckboxMixed() { return symbol<ImageResource, "lui-checkbox-mixed">(); }
const ImageResource& ImageResources::luiCheckboxMixedDown() { return symbol<ImageResource, "lui-checkbox-mixed-down">(); }
const ImageResource& ImageResources::luiCheckboxOn() { return symbol<ImageResource, "lui-checkbox-on">(); }
const ImageResource& ImageResources::luiCheckboxOnDown() { return symbol<ImageResource, "lui-checkbox-on-down">(); }
// The catalogue name's hyphens decide the word breaks, not English: "lui-checkerboard" stays
// luiCheckerboard, while "lui-customslider-handle" gives luiCustomsliderHandle.
const ImageResource& ImageResources::luiCheckerboard() { return symbol<ImageResource, "lui-checkerboard">(); }
const ImageResource& ImageResources::luiCheckerboardSmall() { return symbol<ImageResource, "lui-checkerboard-small">(); }
const ImageResource& ImageResources::luiCombobox() { return symbol<ImageResource, "lui-combobox">(); }
const ImageResource& ImageResources::luiComboboxUp() { return symbol<ImageResource, "lui-combobox-up">(); }
const ImageResource& ImageResources::luiCustomsliderHandle() { return symbol<ImageResource, "lui-customslider-handle">(); }
const ImageResource& ImageResources::luiCustomsliderHandleDown() { return symbol<ImageResource, "lui-customslider-handle-down">(); }
const ImageResource& ImageResources::luiCustomsliderOn() { return symbol<ImageResource, "lui-customslider-on">(); }
const ImageResource& ImageResources::luiPopdown() { return symbol<ImageResource, "lui-popdown">(); }
const ImageResource& ImageResources::luiPopdownDown() { return symbol<ImageResource, "lui-popdown-down">(); }
const ImageResource& ImageResources::luiPopup() { return symbol<ImageResource, "lui-popup">(); }
const ImageResource& ImageResources::luiPopupDown() { return symbol<ImageResource, "lui-popup-down">(); }
const ImageResource& ImageResources::luiPopupTool() { return symbol<ImageResource, "lui-popup-tool">(); }
const ImageResource& ImageResources::luiPopupToolDown() { return symbol<ImageResource, "lui-popup-tool-down">(); }
// The search-field pair makes SearchFieldCellStyle's bezel table, under keys 1 and 16.
const ImageResource& ImageResources::luiSearchfield() { return symbol<ImageResource, "lui-searchfield">(); }
const ImageResource& ImageResources::luiSearchfieldFocus() { return symbol<ImageResource, "lui-searchfield-focus">(); }
// The slider and alley images make SliderCellStyle's default bar table, and the three handle
// images make its default knob table.
const ImageResource& ImageResources::luiSlider() { return symbol<ImageResource, "lui-slider">(); }
const ImageResource& ImageResources::luiSliderAlley() { return symbol<ImageResource, "lui-slider-alley">(); }
const ImageResource& ImageResources::luiSliderHandle() { return symbol<ImageResource, "lui-slider-handle">(); }
const ImageResource& ImageResources::luiSliderHandleDown() { return symbol<ImageResource, "lui-slider-handle-down">(); }
const ImageResource& ImageResources::luiSliderHandleMulti() { return symbol<ImageResource, "lui-slider-handle-multi">(); }
const ImageResource& ImageResources::luiTextfield() { return symbol<ImageResource, "lui-textfield">(); }
const ImageResource& ImageResources::luiTextfieldError() { return symbol<ImageResource, "lui-textfield-error">(); }
const ImageResource& ImageResources::luiTextfieldFocus() { return symbol<ImageResource, "lui-textfield-focus">(); }
const ImageResource& ImageResources::luiTextfieldTableheader() { return symbol<ImageResource, "lui-textfield-tableheader">(); }
// The window-tab images are the segment bezels of SegmentedCellStyle.
const ImageResource& ImageResources::luiWindowTab() { return symbol<ImageResource, "lui-window-tab">(); }
const ImageResource& ImageResources::luiWindowTabDown() { return symbol<ImageResource, "lui-window-tab-down">(); }
const ImageResource& ImageResources::luiWindowTabSelected() { return symbol<ImageResource, "lui-window-tab-selected">(); }
// After the lui- group, the remaining assets follow in name order: corner, cursor, organiser,
// properties, window.
const ImageResource& ImageResources::cornerToolBackground() { return symbol<ImageResource, "corner-tool-background">(); }
const ImageResource& ImageResources::cornerToolBackgroundDown() { return symbol<ImageResource, "corner-tool-background-down">(); }
const ImageResource& ImageResources::cornerToolBackgroundSelected() { return symbol<ImageResource, "corner-tool-background-selected">(); }
const ImageResource& ImageResources::cornerToolMore() { return symbol<ImageResource, "corner-tool-more">(); }
// Read by LTImagesAK as the tracking-slider cursor; LTImages has no counterpart.
const ImageResource& ImageResources::cursorTrackingslider() { return symbol<ImageResource, "cursor-trackingslider">(); }
const ImageResource& ImageResources::organiserIconDisclose() { return symbol<ImageResource, "organiser-icon-disclose">(); }
const ImageResource& ImageResources::organiserIconDiscloseOpen() { return symbol<ImageResource, "organiser-icon-disclose-open">(); }
const ImageResource& ImageResources::organiserIconStar() { return symbol<ImageResource, "organiser-icon-star">(); }
const ImageResource& ImageResources::organiserIconStarEmpty() { return symbol<ImageResource, "organiser-icon-star-empty">(); }
const ImageResource& ImageResources::organiserNavbarBack() { return symbol<ImageResource, "organiser-navbar-back">(); }
const ImageResource& ImageResources::organiserNavbarBackDown() { return symbol<ImageResource, "organiser-navbar-back-down">(); }
const ImageResource& ImageResources::propertiesTableAdd() { return symbol<ImageResource, "properties-table-add">(); }
const ImageResource& ImageResources::propertiesTableAddDown() { return symbol<ImageResource, "properties-table-add-down">(); }
const ImageResource& ImageResources::propertiesTableheaderOverflow() { return symbol<ImageResource, "properties-tableheader-overflow">(); }
const ImageResource& ImageResources::propertiesTableheaderOverflowDown() { return symbol<ImageResource, "properties-tableheader-overflow-down">(); }
// Both image sets expose this asset as windowLogo, so the accessor callers use differs from the
// asset's name.
const ImageResource& ImageResources::windowVarnholt() { return symbol<ImageResource, "window-varnholt">(); }

} // namespace Lintel

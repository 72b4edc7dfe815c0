/*
 * Declares the accessors of the library's colour and image asset symbols, split by resource kind
 * into ColorResources and ImageResources. LintelResources.cpp binds each accessor to one catalogue
 * name. LTImages and LTImagesAK pass these functions as template arguments, and the cell styles
 * call them to fill StateImageTable entries. Every declaration here must match a definition there.
 * A qualified definition without a declaration does not compile, and a declared but undefined
 * accessor fails at link time once it is called.
 */
#pragma once

#include "Foundation/AssetResource.h"

// The resource symbols of the library's catalogue, one per asset, named after the asset. Each is
// made on first use from any thread (finding the library's bundle on the way) and then kept:
// every read gives the same value.
namespace Lintel::ColorResources {

// The three background shades come from the catalogue's Background folder.
const Foundation::ColorResource& backgroundDarker();
const Foundation::ColorResource& backgroundDarkest();
const Foundation::ColorResource& backgroundNormal();
// Reads the colour named "Error"; because it sits inside ColorResources, it cannot clash with
// other error names in Lintel.
const Foundation::ColorResource& error();
// The numbers follow the catalogue names exactly, so there is no grey10, grey80 or grey90 to call.
const Foundation::ColorResource& grey100();
const Foundation::ColorResource& grey20();
const Foundation::ColorResource& grey30();
const Foundation::ColorResource& grey40();
const Foundation::ColorResource& grey50();
const Foundation::ColorResource& grey60();
const Foundation::ColorResource& grey70();
const Foundation::ColorResource& grey85();
const Foundation::ColorResource& highlightSystem();
// The Tessel colours, in name order.
const Foundation::ColorResource& tesselAqua();
const Foundation::ColorResource& tesselBlue();
const Foundation::ColorResource& tesselDarkPurple();
const Foundation::ColorResource& tesselLightBlue();
const Foundation::ColorResource& tesselOrange();
const Foundation::ColorResource& tesselPurple();
const Foundation::ColorResource& tesselRed();
const Foundation::ColorResource& tesselYellow();

} // namespace Lintel::ColorResources

namespace Lintel::ImageResources {

// Most images come from the lui- group; the later declarations (corner, cursor, organiser,
// properties, window) are assets outside that prefix.
const Foundation::ImageResource& luiButton();
const Foundation::ImageResource& luiButtonDown();
const Foundation::ImageResource& luiButtonSelected();
const Foundation::ImageResource& luiCheckbox();
const Foundation::ImageResource& luiCheckboxDown();
const Foundation::ImageResource& luiCheckboxMixed();
const Foundation::ImageResource& luiCheckboxMixedDown();
const Foundation::ImageResource& luiCheckboxOn();
const Foundation::ImageResource& luiCheckboxOnDown();
const Foundation::ImageResource& luiCheckerboard();
const Foundation::ImageResource& luiCheckerboardSmall();
const Foundation::ImageResource& luiCombobox();
const Foundation::ImageResource& luiComboboxUp();
const Foundation::ImageResource& luiCustomsliderHandle();
const Foundation::ImageResource& luiCustomsliderHandleDown();
const Foundation::ImageResource& luiCustomsliderOn();
const Foundation::ImageResource& luiPopdown();
const Foundation::ImageResource& luiPopdownDown();
const Foundation::ImageResource& luiPopup();
const Foundation::ImageResource& luiPopupDown();
const Foundation::ImageResource& luiPopupTool();
const Foundation::ImageResource& luiPopupToolDown();
const Foundation::ImageResource& luiSearchfield();
const Foundation::ImageResource& luiSearchfieldFocus();
const Foundation::ImageResource& luiSlider();
const Foundation::ImageResource& luiSliderAlley();
const Foundation::ImageResource& luiSliderHandle();
const Foundation::ImageResource& luiSliderHandleDown();
const Foundation::ImageResource& luiSliderHandleMulti();
// These three are what LTImages and LTImagesAK expose as textField, textFieldError and
// textFieldFocus.
const Foundation::ImageResource& luiTextfield();
const Foundation::ImageResource& luiTextfieldError();
const Foundation::ImageResource& luiTextfieldFocus();
const Foundation::ImageResource& luiTextfieldTableheader();
const Foundation::ImageResource& luiWindowTab();
const Foundation::ImageResource& luiWindowTabDown();
const Foundation::ImageResource& luiWindowTabSelected();
const Foundation::ImageResource& cornerToolBackground();
const Foundation::ImageResource& cornerToolBackgroundDown();
const Foundation::ImageResource& cornerToolBackgroundSelected();
const Foundation::ImageResource& cornerToolMore();
const Foundation::ImageResource& cursorTrackingslider();
const Foundation::ImageResource& organiserIconDisclose();
const Foundation::ImageResource& organiserIconDiscloseOpen();
const Foundation::ImageResource& organiserIconStar();
const Foundation::ImageResource& organiserIconStarEmpty();
const Foundation::ImageResource& organiserNavbarBack();
const Foundation::ImageResource& organiserNavbarBackDown();
const Foundation::ImageResource& propertiesTableAdd();
const Foundation::ImageResource& propertiesTableAddDown();
const Foundation::ImageResource& propertiesTableheaderOverflow();
const Foundation::ImageResource& propertiesTableheaderOverflowDown();
const Foundation::ImageResource& windowVarnholt();

} // namespace Lintel::ImageResources

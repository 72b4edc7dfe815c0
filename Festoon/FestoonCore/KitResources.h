#pragma once

#include "Festoon/FestoonCore/AssetResource.h"

// The resource symbols of the kit core's catalogue, one per asset. Each is made on first use
// from any thread and then kept: every read gives the same value, without locking.
namespace Festoon::ColorResources {

const ColorResource& pluginGrey();
const ColorResource& pluginBlue();
const ColorResource& pluginYellow();
const ColorResource& pluginRed();
const ColorResource& pluginPurple();
const ColorResource& tinyDialLabel();
const ColorResource& chaosYellowText();
const ColorResource& chaosToggleText();
const ColorResource& chaosToggleTextPressed();
const ColorResource& buttonText();
const ColorResource& background();
const ColorResource& tabSelected();
const ColorResource& tabUnselected();
const ColorResource& versionInfo();
const ColorResource& updateBackground();

} // namespace Festoon::ColorResources

namespace Festoon::ImageResources {

const ImageResource& chaosButtonYellow();
const ImageResource& chaosButtonYellowDown();
const ImageResource& chaosButtonGreyOff();
const ImageResource& chaosButtonGreyOffDown();
const ImageResource& chaosButtonGreyOnYellow();
const ImageResource& chaosButtonGreyOnYellowDown();
const ImageResource& chaosButtonGreyOnBlue();
const ImageResource& chaosButtonGreyOnBlueDown();
const ImageResource& chaosButtonGreyOnRed();
const ImageResource& chaosButtonGreyOnRedDown();
const ImageResource& chaosButtonGreyOnWhite();
const ImageResource& chaosButtonGreyOnWhiteDown();
const ImageResource& chaosButtonNarrowGreyOff();
const ImageResource& chaosButtonNarrowGreyOffDown();
const ImageResource& chaosButtonNarrowGreyOnYellow();
const ImageResource& chaosButtonNarrowGreyOnYellowDown();
const ImageResource& chaosButtonSmallYellowLeft();
const ImageResource& chaosButtonSmallYellowLeftDown();
const ImageResource& chaosButtonSmallYellowRight();
const ImageResource& chaosButtonSmallYellowRightDown();
const ImageResource& modernButton();
const ImageResource& modernButtonDown();
const ImageResource& modernButtonOn();
const ImageResource& modernButtonOnDown();
const ImageResource& retroButton();
const ImageResource& retroButtonDown();
const ImageResource& settingsButton();
const ImageResource& settingsButtonDown();
const ImageResource& varnholtLogo();

} // namespace Festoon::ImageResources

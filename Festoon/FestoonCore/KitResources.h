/*
 * Declares the kit core's catalogue as free accessors in two namespaces, colours and images, with
 * one function per asset. Each returns a const reference rather than a fresh value, so callers can
 * hold on to it. The definitions bind every name to its asset string and to the core bundle.
 */
#pragma once

#include "Foundation/AssetResource.h"

// The resource symbols of the kit core's catalogue, one per asset. Each is made on first use
// from any thread and then kept: every read gives the same value, without locking.
namespace Festoon::ColorResources {

// The first six repeat the colour assets that Palette names afresh on each call.
const Foundation::ColorResource& pluginGrey();
const Foundation::ColorResource& pluginBlue();
const Foundation::ColorResource& pluginYellow();
const Foundation::ColorResource& pluginRed();
const Foundation::ColorResource& pluginPurple();
const Foundation::ColorResource& tinyDialLabel();
const Foundation::ColorResource& chaosYellowText();
const Foundation::ColorResource& chaosToggleText();
const Foundation::ColorResource& chaosToggleTextPressed();
const Foundation::ColorResource& buttonText();
// The retro ModeToggleButton titles its off state in background; the modern one and
// ModernButtonStyle use buttonText.
const Foundation::ColorResource& background();
const Foundation::ColorResource& tabSelected();
const Foundation::ColorResource& tabUnselected();
const Foundation::ColorResource& versionInfo();
const Foundation::ColorResource& updateBackground();

} // namespace Festoon::ColorResources

namespace Festoon::ImageResources {

// Every accessor ending in Down is the pushed-in partner of the one declared before it.
const Foundation::ImageResource& chaosButtonYellow();
const Foundation::ImageResource& chaosButtonYellowDown();
const Foundation::ImageResource& chaosButtonGreyOff();
const Foundation::ImageResource& chaosButtonGreyOffDown();
const Foundation::ImageResource& chaosButtonGreyOnYellow();
const Foundation::ImageResource& chaosButtonGreyOnYellowDown();
const Foundation::ImageResource& chaosButtonGreyOnBlue();
const Foundation::ImageResource& chaosButtonGreyOnBlueDown();
const Foundation::ImageResource& chaosButtonGreyOnRed();
const Foundation::ImageResource& chaosButtonGreyOnRedDown();
const Foundation::ImageResource& chaosButtonGreyOnWhite();
const Foundation::ImageResource& chaosButtonGreyOnWhiteDown();
const Foundation::ImageResource& chaosButtonNarrowGreyOff();
const Foundation::ImageResource& chaosButtonNarrowGreyOffDown();
const Foundation::ImageResource& chaosButtonNarrowGreyOnYellow();
const Foundation::ImageResource& chaosButtonNarrowGreyOnYellowDown();
const Foundation::ImageResource& chaosButtonSmallYellowLeft();
const Foundation::ImageResource& chaosButtonSmallYellowLeftDown();
const Foundation::ImageResource& chaosButtonSmallYellowRight();
const Foundation::ImageResource& chaosButtonSmallYellowRightDown();
// ModeToggleButton and ModernButtonStyle read these four through modernKey.
const Foundation::ImageResource& modernButton();
const Foundation::ImageResource& modernButtonDown();
const Foundation::ImageResource& modernButtonOn();
const Foundation::ImageResource& modernButtonOnDown();
const Foundation::ImageResource& retroButton();
const Foundation::ImageResource& retroButtonDown();
const Foundation::ImageResource& settingsButton();
const Foundation::ImageResource& settingsButtonDown();
// Has no pressed partner.
const Foundation::ImageResource& varnholtLogo();

} // namespace Festoon::ImageResources

#pragma once

#include "Festoon/FestoonCore/AssetResource.h"

// The kit's small palette of named colours. Each read names the colour asset in the kit core's
// resource bundle afresh; the interface layer makes its colour from that.
namespace Festoon::Palette {

ColorResource festoonPluginGrey();    // "pluginGrey": the small dial's name line
ColorResource festoonPluginBlue();    // "pluginBlue"
ColorResource festoonPluginYellow();  // "pluginYellow"
ColorResource festoonPluginRed();     // "pluginRed"
ColorResource festoonPluginPurple();  // "pluginPurple"
ColorResource festoonTinyDialLabel(); // "tinyDialLabel"

} // namespace Festoon::Palette

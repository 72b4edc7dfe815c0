#pragma once

#include "Foundation/AssetResource.h"

// The kit's small palette of named colours. Each read names the colour asset in the kit core's
// resource bundle afresh; the interface layer makes its colour from that.
namespace Festoon::Palette {

Foundation::ColorResource festoonPluginGrey();    // "pluginGrey": the small dial's name line
Foundation::ColorResource festoonPluginBlue();    // "pluginBlue"
Foundation::ColorResource festoonPluginYellow();  // "pluginYellow"
Foundation::ColorResource festoonPluginRed();     // "pluginRed"
Foundation::ColorResource festoonPluginPurple();  // "pluginPurple"
Foundation::ColorResource festoonTinyDialLabel(); // "tinyDialLabel"

} // namespace Festoon::Palette

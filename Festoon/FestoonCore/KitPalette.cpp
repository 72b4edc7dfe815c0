#include "Festoon/FestoonCore/KitPalette.h"

#include "Festoon/FestoonCore/ResourceBundleAccessor.h"

namespace Festoon {

ColorResource Palette::festoonPluginGrey() { return {"pluginGrey", festoonCoreBundle()}; }
ColorResource Palette::festoonPluginBlue() { return {"pluginBlue", festoonCoreBundle()}; }
ColorResource Palette::festoonPluginYellow() { return {"pluginYellow", festoonCoreBundle()}; }
ColorResource Palette::festoonPluginRed() { return {"pluginRed", festoonCoreBundle()}; }
ColorResource Palette::festoonPluginPurple() { return {"pluginPurple", festoonCoreBundle()}; }
ColorResource Palette::festoonTinyDialLabel() { return {"tinyDialLabel", festoonCoreBundle()}; }

} // namespace Festoon

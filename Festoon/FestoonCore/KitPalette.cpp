/*
 * Names six colour assets of the kit core's bundle. Each call builds a new colour resource from
 * the name and the bundle accessor, rather than reading a kept symbol.
 */
#include "Festoon/FestoonCore/KitPalette.h"

#include "Festoon/FestoonCore/ResourceBundleAccessor.h"

namespace Festoon {

Foundation::ColorResource Palette::festoonPluginGrey() { return {"pluginGrey", festoonCoreBundle()}; }
Foundation::ColorResource Palette::festoonPluginBlue() { return {"pluginBlue", festoonCoreBundle()}; }
Foundation::ColorResource Palette::festoonPluginYellow() { return {"pluginYellow", festoonCoreBundle()}; }
Foundation::ColorResource Palette::festoonPluginRed() { return {"pluginRed", festoonCoreBundle()}; }
Foundation::ColorResource Palette::festoonPluginPurple() { return {"pluginPurple", festoonCoreBundle()}; }
Foundation::ColorResource Palette::festoonTinyDialLabel() { return {"tinyDialLabel", festoonCoreBundle()}; }

} // namespace Festoon

/*
 * Gives the corner tool button its image offset and bezels keyed 1 (default), 32 (on) and 8
 * (highlighted).
 */
#include "Lintel/Styles/ToolButtonCellStyle.h"

#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

ToolButtonCellStyle::ToolButtonCellStyle()
{
    setImageEdgeInsets({-1, 0, 1, 0});
    setBezelImages(detail::libraryImageTable({{1, ImageResources::cornerToolBackground()}, {32, ImageResources::cornerToolBackgroundSelected()}, {8, ImageResources::cornerToolBackgroundDown()}}));
}

} // namespace Lintel

#include "Lintel/Styles/BaseStyle.h"

#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

BaseStyle::BaseStyle()
    : stored{AppKit::NSAppearanceNameDarkAqua, AppKit::NSBackgroundStyle::emphasized,
             AppKit::NSBackgroundStyle::emphasized, false, detail::libraryColor(ColorResources::backgroundNormal())}
{}

std::shared_ptr<AppKit::NSImage> BaseStyle::imageFor(StyledControlState state, const StateImageTable& table) const
{
    return Lintel::imageFor(state, table);
}

} // namespace Lintel

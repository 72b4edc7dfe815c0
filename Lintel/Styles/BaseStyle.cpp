/*
 * Stores a view's base look, given or defaulted, and forwards image lookups to the shared free
 * function.
 */
#include "Lintel/Styles/BaseStyle.h"

#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

BaseStyle::BaseStyle(std::optional<AppKit::NSAppearanceName> appearanceName, AppKit::NSBackgroundStyle backgroundStyle,
                     AppKit::NSBackgroundStyle interiorBackgroundStyle, bool opaque,
                     std::shared_ptr<AppKit::NSColor> backgroundColor)
    : stored{std::move(appearanceName), backgroundStyle, interiorBackgroundStyle, opaque, std::move(backgroundColor)}
{}

// Delegates so both constructors fill the stored block one way.
BaseStyle::BaseStyle()
    : BaseStyle(AppKit::NSAppearanceNameDarkAqua, AppKit::NSBackgroundStyle::emphasized,
                AppKit::NSBackgroundStyle::emphasized, false, detail::libraryColor(ColorResources::backgroundNormal()))
{}

std::shared_ptr<AppKit::NSImage> BaseStyle::imageFor(StyledControlState state, const StateImageTable& table) const
{
    // Qualified so it reaches the namespace function; unqualified, this member would call itself.
    return Lintel::imageFor(state, table);
}

} // namespace Lintel

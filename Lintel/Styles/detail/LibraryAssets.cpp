/*
 * Loads library colours and images by resource and copies each asset it finds into a new object,
 * so every call hands back a distinct object rather than the catalogue's shared one.
 */
#include "Lintel/Styles/detail/LibraryAssets.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSImage.h"

namespace Lintel::detail {

std::shared_ptr<AppKit::NSColor> libraryColor(const Foundation::ColorResource& resource)
{
    const auto shared = AppKit::NSColor::named(resource);
    return shared ? std::make_shared<AppKit::NSColor>(*shared) : nullptr;
}

StateImageTable libraryImageTable(std::initializer_list<StateImageEntry> entries)
{
    StateImageTable table;
    for (const StateImageEntry& entry : entries) {
        const auto shared = AppKit::NSImage::named(entry.image);
        // A missing image is stored as null rather than skipped, and a repeated state overwrites
        // the earlier entry's image.
        table[StyledControlState(entry.state)] = shared ? std::make_shared<AppKit::NSImage>(*shared) : nullptr;
    }
    return table;
}

} // namespace Lintel::detail

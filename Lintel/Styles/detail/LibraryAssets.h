#pragma once

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Styles/StateImageTable.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace AppKit {
class NSColor;
}

namespace Lintel::detail {

// A colour object of its own, made from the library's colour asset; null when the catalogue
// lacks it.
std::shared_ptr<AppKit::NSColor> libraryColor(const Foundation::ColorResource& resource);

// One entry of a state-keyed table: a raw state value and the library image asset drawn for it.
struct StateImageEntry {
    std::int64_t state;
    const Foundation::ImageResource& image;
};

// A table of library images with one image object of its own per entry.
StateImageTable libraryImageTable(std::initializer_list<StateImageEntry> entries);

} // namespace Lintel::detail

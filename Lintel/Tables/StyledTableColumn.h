#pragma once

#include "AppKit/NSImage.h"
#include "AppKit/NSTableColumn.h"

#include <memory>
#include <optional>
#include <string>

namespace Lintel {

// A table column with an image for its header and a free identifier for the library's users.
// Every read or write of the header cell gives the cell the column's image (none clears it).
// Main thread.
class StyledTableColumn : public AppKit::NSTableColumn {
public:
    explicit StyledTableColumn(std::string identifier);

    const std::shared_ptr<AppKit::NSImage>& image() const { return columnImage; }
    void setImage(std::shared_ptr<AppKit::NSImage> image) { columnImage = std::move(image); }
    // Nothing in the library reads it.
    const std::optional<std::string>& idString() const { return freeIdentifier; }
    void setIdString(std::optional<std::string> idString) { freeIdentifier = std::move(idString); }

    std::shared_ptr<AppKit::NSTableHeaderCell> headerCell() const override;
    void setHeaderCell(std::shared_ptr<AppKit::NSTableHeaderCell> headerCell) override;

private:
    std::shared_ptr<AppKit::NSImage> columnImage;
    std::optional<std::string> freeIdentifier;
};

} // namespace Lintel

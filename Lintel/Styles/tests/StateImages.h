#pragma once

#include "Lintel/Styles/StateImageTable.h"

#include "AppKit/NSImage.h"
#include "CoreGraphics/CGBitmapContext.h"

#include <string>
#include <vector>

namespace Lintel::test {

// A one-pixel image that says which name it was made under.
inline std::shared_ptr<AppKit::NSImage> namedImage(const std::string& name)
{
    return std::make_shared<AppKit::NSImage>(name, CoreGraphics::CGSize{1, 1}, false, AppKit::NSEdgeInsets{},
                                             CoreGraphics::CGBitmapContext({1, 1}, 1).makeImage(name), nullptr);
}

// A table whose image under each raw key is named after the key ("32").
inline StateImageTable tableOfKeys(const std::vector<std::int64_t>& keys)
{
    StateImageTable table;
    for (std::int64_t key : keys)
        table[StyledControlState(key)] = namedImage(std::to_string(key));
    return table;
}

// The name of a looked-up image, or "none".
inline std::string nameOf(const std::shared_ptr<AppKit::NSImage>& image) { return image ? image->name() : "none"; }

} // namespace Lintel::test

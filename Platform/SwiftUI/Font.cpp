#include "SwiftUI/Font.h"

#include "AppKit/NSFont.h"

namespace SwiftUI {

std::shared_ptr<AppKit::NSFont> Font::resolve() const
{
    if (!fontName.empty())
        if (std::shared_ptr<AppKit::NSFont> font = AppKit::NSFont::named(fontName, pointSize))
            return font;
    return AppKit::NSFont::systemFont(pointSize);
}

} // namespace SwiftUI

/*
 * Turns a Font value into an AppKit font.
 */
#include "SwiftUI/Font.h"

#include "AppKit/NSFont.h"

namespace SwiftUI {

std::shared_ptr<AppKit::NSFont> Font::resolve() const
{
    // A name is tried first. An empty name, or one AppKit cannot find, falls through to the system
    // font at the same size.
    if (!fontName.empty())
        if (std::shared_ptr<AppKit::NSFont> font = AppKit::NSFont::named(fontName, pointSize))
            return font;
    // Each weight maps to the AppKit weight of the same name.
    const auto weight = fontWeight == Weight::bold     ? AppKit::NSFont::Weight::bold
                        : fontWeight == Weight::medium ? AppKit::NSFont::Weight::medium
                                                       : AppKit::NSFont::Weight::regular;
    return fontDesign == Design::rounded ? AppKit::NSFont::roundedSystemFont(pointSize, weight)
                                         : AppKit::NSFont::systemFont(pointSize, weight);
}

} // namespace SwiftUI

#pragma once

#include "SwiftUI/Geometry.h"

#include <memory>
#include <string>

namespace AppKit {
class NSFont;
}

namespace SwiftUI {

// A font to set text in: a custom font by name, or the system font, at a size in points.
class Font {
public:
    enum class Weight { regular, medium, bold };
    // The system font's design: the rounded one is set in the interface's rounded typeface.
    enum class Design { standard, rounded };

    // The font with that PostScript or family name; the system font at that size when there is none.
    static Font custom(std::string name, CGFloat size) { return Font(std::move(name), size); }
    static Font system(CGFloat size) { return Font({}, size); }
    static Font system(CGFloat size, Weight weight, Design design = Design::standard)
    {
        Font font({}, size);
        font.fontWeight = weight;
        font.fontDesign = design;
        return font;
    }
    // What text uses when no font is set: the 13-point system font.
    static Font body() { return system(13); }

    const std::string& name() const { return fontName; }
    CGFloat size() const { return pointSize; }
    Weight weight() const { return fontWeight; }
    Design design() const { return fontDesign; }
    std::shared_ptr<AppKit::NSFont> resolve() const;

    friend bool operator==(const Font&, const Font&) = default;

private:
    Font(std::string name, CGFloat size)
        : fontName(std::move(name))
        , pointSize(size)
    {}

    std::string fontName; // empty for the system font
    CGFloat pointSize;
    Weight fontWeight = Weight::regular;
    Design fontDesign = Design::standard;
};

} // namespace SwiftUI

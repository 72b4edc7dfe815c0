#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"

#include "CoreGraphics/CGRect.h"

#include <cstddef>
#include <memory>
#include <string>

namespace AppKit {

// How a string is drawn: without a font, the 12-point system font; without a colour, black.
struct NSStringAttributes {
    std::shared_ptr<NSFont> font;
    std::shared_ptr<NSColor> foregroundColor;
};

// A line of text that measures and draws itself.
class NSString {
public:
    NSString(std::string text)
        : text(std::move(text))
    {}

    // The number of UTF-16 code units.
    std::size_t length() const;
    // The advance width, and the font's line height (ascender minus descender).
    CoreGraphics::CGSize size(const NSStringAttributes& attributes) const;
    // Draws into the current graphics context with the point at the corner of the text's box
    // that lies at the start of the line and at minimum y: the top left in a flipped context,
    // the bottom left otherwise. Main thread.
    void draw(CoreGraphics::CGPoint point, const NSStringAttributes& attributes) const;

private:
    std::string text;
};

} // namespace AppKit

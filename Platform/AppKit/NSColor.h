#pragma once

#include "CoreGraphics/CGColor.h"
#include "Foundation/AssetResource.h"

#include <memory>
#include <string>

namespace Foundation {
class Bundle;
}

namespace AppKit {

using CoreGraphics::CGFloat;

// A colour, in sRGB.
class NSColor {
public:
    explicit NSColor(CoreGraphics::CGColor color)
        : color(color)
    {}
    NSColor(CGFloat srgbRed, CGFloat green, CGFloat blue, CGFloat alpha)
        : color(srgbRed, green, blue, alpha)
    {}

    // The colour of that name in the bundle's asset catalogue; null when it has none (logged
    // once and listed, see AssetCatalog).
    static std::shared_ptr<NSColor> named(const std::string& name, const Foundation::Bundle& bundle);
    // The colour a resource symbol names, as above.
    static std::shared_ptr<NSColor> named(const Foundation::ColorResource& resource)
    {
        return named(std::string(resource.name), *resource.bundle);
    }
    static std::shared_ptr<NSColor> white();
    static std::shared_ptr<NSColor> black();
    static std::shared_ptr<NSColor> clear();
    // The dark look's colours for text on controls (white at 85%) and for text backgrounds.
    static std::shared_ptr<NSColor> controlTextColor();
    static std::shared_ptr<NSColor> textBackgroundColor();
    // Behind controls' content, as table rows and headers (#1E1E1E); the lines between parts
    // (white at 10%); behind selected content (the system blue).
    static std::shared_ptr<NSColor> controlBackgroundColor();
    static std::shared_ptr<NSColor> separatorColor();
    static std::shared_ptr<NSColor> selectedContentBackgroundColor();
    // The dark look's colour for secondary text, such as a label before a value (white at 55%).
    static std::shared_ptr<NSColor> secondaryLabelColor();
    // The platform's own focus rings (the system blue, at 80%).
    static std::shared_ptr<NSColor> keyboardFocusIndicatorColor();

    // The same colour with another alpha, 0 to 1.
    std::shared_ptr<NSColor> withAlphaComponent(CGFloat alpha) const;

    CoreGraphics::CGColor cgColor() const { return color; }
    // Makes this the fill or stroke colour of the current graphics context.
    void setFill() const;
    void setStroke() const;

private:
    CoreGraphics::CGColor color;
};

} // namespace AppKit

#pragma once

#include "SwiftUI/Geometry.h"

#include "CoreGraphics/CGColor.h"
#include "Foundation/AssetResource.h"

#include <memory>
#include <string>

namespace Foundation {
class Bundle;
}

namespace SwiftUI {

// A colour value: fixed sRGB components, or a colour asset looked up by name in a bundle when it is
// drawn. Also a view that fills the space it is offered.
class Color {
public:
    Color(CGFloat red, CGFloat green, CGFloat blue, CGFloat opacity = 1);
    // Components in another colour space, brought into sRGB (clipped to its gamut).
    enum class RGBColorSpace { sRGB, displayP3 };
    Color(RGBColorSpace colorSpace, CGFloat red, CGFloat green, CGFloat blue, CGFloat opacity = 1);
    // The asset of that name in the bundle's catalogue; a null bundle means the main bundle.
    Color(std::string name, std::shared_ptr<Foundation::Bundle> bundle);
    // The asset a resource symbol names.
    explicit Color(const Foundation::ColorResource& resource)
        : Color(std::string(resource.name), resource.bundle)
    {}

    static Color white() { return {1, 1, 1}; }
    static Color black() { return {0, 0, 0}; }
    static Color clear() { return {0, 0, 0, 0}; }

    // The colour to draw with. A named colour the catalogue lacks is clear (the catalogue logs it).
    CoreGraphics::CGColor resolve() const;

    friend bool operator==(const Color&, const Color&) = default;

private:
    CoreGraphics::CGColor components;
    std::string name;
    std::shared_ptr<Foundation::Bundle> bundle;
};

} // namespace SwiftUI

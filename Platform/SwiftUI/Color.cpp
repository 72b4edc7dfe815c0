/*
 * Builds colours from fixed components or from a named asset, and resolves them to a CGColor for
 * drawing. Named colours keep clear components and are looked up only when resolve runs.
 */
#include "SwiftUI/Color.h"

#include "AppKit/NSColor.h"
#include "CoreGraphics/CGColorConversion.h"
#include "Foundation/Bundle.h"

#include <algorithm>

namespace SwiftUI {

Color::Color(CGFloat red, CGFloat green, CGFloat blue, CGFloat opacity)
    : components(red, green, blue, opacity)
{}

namespace {

// Display P3 components in sRGB: the two share their curve and white, not their primaries.
CoreGraphics::CGColor fromDisplayP3(CGFloat red, CGFloat green, CGFloat blue, CGFloat opacity)
{
    using namespace CoreGraphics;
    // The P3 values are decoded to linear light, moved to sRGB primaries, then re-encoded. This
    // order is needed because the primaries conversion is linear only on linear values.
    const auto linear = convert(linearSRGBFromLinearDisplayP3,
                                {linearFromEncoded(red), linearFromEncoded(green), linearFromEncoded(blue)});
    // A P3 colour outside sRGB gives linear values beyond 0 to 1, and their encodings are clamped
    // to that range.
    const auto encoded = [](double value) { return std::clamp(encodedFromLinear(value), 0.0, 1.0); };
    return {encoded(linear[0]), encoded(linear[1]), encoded(linear[2]), opacity};
}

} // namespace

Color::Color(RGBColorSpace colorSpace, CGFloat red, CGFloat green, CGFloat blue, CGFloat opacity)
    : components(colorSpace == RGBColorSpace::displayP3 ? fromDisplayP3(red, green, blue, opacity)
                                                        : CoreGraphics::CGColor(red, green, blue, opacity))
{}

Color::Color(std::string name, std::shared_ptr<Foundation::Bundle> bundle)
    : components(CoreGraphics::CGColor::clear())
    , name(std::move(name))
    , bundle(std::move(bundle))
{}

CoreGraphics::CGColor Color::resolve() const
{
    if (name.empty())
        return components;
    // A null bundle means the main bundle. If that is also null, or the catalogue has no such
    // name, the result is clear.
    const std::shared_ptr<Foundation::Bundle> from = bundle ? bundle : Foundation::Bundle::main();
    const std::shared_ptr<AppKit::NSColor> color = from ? AppKit::NSColor::named(name, *from) : nullptr;
    return color ? color->cgColor() : CoreGraphics::CGColor::clear();
}

} // namespace SwiftUI

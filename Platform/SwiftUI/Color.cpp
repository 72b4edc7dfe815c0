#include "SwiftUI/Color.h"

#include "AppKit/NSColor.h"
#include "Foundation/Bundle.h"

namespace SwiftUI {

Color::Color(CGFloat red, CGFloat green, CGFloat blue, CGFloat opacity)
    : components(red, green, blue, opacity)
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
    const std::shared_ptr<Foundation::Bundle> from = bundle ? bundle : Foundation::Bundle::main();
    const std::shared_ptr<AppKit::NSColor> color = from ? AppKit::NSColor::named(name, *from) : nullptr;
    return color ? color->cgColor() : CoreGraphics::CGColor::clear();
}

} // namespace SwiftUI

#include "AppKit/NSColor.h"

#include "AppKit/AssetCatalog.h"
#include "AppKit/NSGraphicsContext.h"

namespace AppKit {

std::shared_ptr<NSColor> NSColor::named(const std::string& name, const Foundation::Bundle& bundle)
{
    return AssetCatalog::of(bundle).color(name);
}

std::shared_ptr<NSColor> NSColor::white() { return std::make_shared<NSColor>(CoreGraphics::CGColor::white()); }

std::shared_ptr<NSColor> NSColor::black() { return std::make_shared<NSColor>(CoreGraphics::CGColor::black()); }

std::shared_ptr<NSColor> NSColor::clear() { return std::make_shared<NSColor>(CoreGraphics::CGColor::clear()); }

void NSColor::setFill() const
{
    if (const auto context = NSGraphicsContext::current())
        context->cgContext().setFillColor(color);
}

void NSColor::setStroke() const
{
    if (const auto context = NSGraphicsContext::current())
        context->cgContext().setStrokeColor(color);
}

} // namespace AppKit

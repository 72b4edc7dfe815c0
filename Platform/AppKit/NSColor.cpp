/*
 * Makes colours: named ones come from the bundle's asset catalogue, and the fixed ones are built
 * fresh on each call from constant sRGB components or CoreGraphics constants. setFill and
 * setStroke pass a colour to the current graphics context.
 */
#include "AppKit/NSColor.h"

#include "AppKit/AssetCatalog.h"
#include "AppKit/NSGraphicsContext.h"

namespace AppKit {

std::shared_ptr<NSColor> NSColor::named(const std::string& name, const Foundation::Bundle& bundle)
{
    // The lookup and its null-on-missing rule belong to the catalogue; this only chooses the
    // bundle's catalogue.
    return AssetCatalog::of(bundle).color(name);
}

// Each factory returns a new object on every call, so two calls never share one: compare colours
// by value, not by pointer.
std::shared_ptr<NSColor> NSColor::white() { return std::make_shared<NSColor>(CoreGraphics::CGColor::white()); }

std::shared_ptr<NSColor> NSColor::black() { return std::make_shared<NSColor>(CoreGraphics::CGColor::black()); }

std::shared_ptr<NSColor> NSColor::clear() { return std::make_shared<NSColor>(CoreGraphics::CGColor::clear()); }

std::shared_ptr<NSColor> NSColor::controlTextColor() { return std::make_shared<NSColor>(1, 1, 1, 0.85); }

std::shared_ptr<NSColor> NSColor::textBackgroundColor() { return std::make_shared<NSColor>(0.118, 0.118, 0.118, 1); }

std::shared_ptr<NSColor> NSColor::controlBackgroundColor() { return std::make_shared<NSColor>(0.118, 0.118, 0.118, 1); }

std::shared_ptr<NSColor> NSColor::separatorColor() { return std::make_shared<NSColor>(1, 1, 1, 0.1); }

std::shared_ptr<NSColor> NSColor::selectedContentBackgroundColor() { return std::make_shared<NSColor>(0, 0.345, 0.816, 1); }

std::shared_ptr<NSColor> NSColor::keyboardFocusIndicatorColor() { return std::make_shared<NSColor>(0.1, 0.45, 0.95, 0.8); }

std::shared_ptr<NSColor> NSColor::secondaryLabelColor() { return std::make_shared<NSColor>(1, 1, 1, 0.55); }

std::shared_ptr<NSColor> NSColor::withAlphaComponent(CGFloat alpha) const
{
    // The old alpha is dropped; red, green and blue carry over unchanged.
    const auto& [red, green, blue, oldAlpha] = color.components();
    (void)oldAlpha;
    return std::make_shared<NSColor>(red, green, blue, alpha);
}

void NSColor::setFill() const
{
    // With no current context the colour is set nowhere and nothing reports it.
    if (const auto context = NSGraphicsContext::current())
        context->cgContext().setFillColor(color);
}

void NSColor::setStroke() const
{
    if (const auto context = NSGraphicsContext::current())
        context->cgContext().setStrokeColor(color);
}

} // namespace AppKit

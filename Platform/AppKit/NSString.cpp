#include "AppKit/NSString.h"

#include "AppKit/NSGraphicsContext.h"

namespace AppKit {

namespace {

std::shared_ptr<NSFont> fontOf(const NSStringAttributes& attributes)
{
    return attributes.font ? attributes.font : NSFont::systemFont(12);
}

} // namespace

std::size_t NSString::length() const
{
    // Every code point but the continuation bytes starts a unit; those beyond the basic plane
    // (four-byte sequences) take two.
    std::size_t units = 0;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        if ((value & 0xC0) != 0x80)
            units += value >= 0xF0 ? 2 : 1;
    }
    return units;
}

CoreGraphics::CGSize NSString::size(const NSStringAttributes& attributes) const
{
    const CoreGraphics::CGTextMetrics metrics = CoreGraphics::measure(fontOf(attributes)->run(text));
    return {metrics.width, metrics.ascent + metrics.descent};
}

void NSString::draw(CoreGraphics::CGPoint point, const NSStringAttributes& attributes) const
{
    const std::shared_ptr<NSGraphicsContext> context = NSGraphicsContext::current();
    if (!context)
        return;
    CoreGraphics::CGContext& cg = context->cgContext();
    const std::shared_ptr<NSFont> font = fontOf(attributes);
    cg.saveGState();
    cg.setFillColor(attributes.foregroundColor ? attributes.foregroundColor->cgColor() : CoreGraphics::CGColor::black());
    if (context->isFlipped()) {
        // Glyphs stand upright towards +y, which points down here: flip about the baseline.
        cg.translateBy(point.x, point.y + font->ascender());
        cg.scaleBy(1, -1);
        cg.draw(font->run(text), {0, 0});
    } else {
        cg.draw(font->run(text), {point.x, point.y - font->descender()});
    }
    cg.restoreGState();
}

} // namespace AppKit

/*
 * Draws strings centred vertically and flips the current graphics context, both working on
 * whatever context AppKit has current.
 */
#include "Lintel/Extensions/TextAndContextDrawing.h"

#include "AppKit/NSGraphicsContext.h"

namespace Lintel {

using CoreGraphics::CGAffineTransform;
using CoreGraphics::CGRect;

Foundation::NSRange fullRange(const AppKit::NSString& string) { return {0, string.length()}; }

void drawVerticallyCentered(const AppKit::NSString& string, CGRect rect, const AppKit::NSStringAttributes& attributes)
{
    const CoreGraphics::CGFloat measuredHeight = string.size(attributes).height;
    // With a rectangle at minY 10 that is 30 high and a measured height of 14, the text is drawn
    // at y 10 + (30 − 14) / 2 = 18.
    string.draw({rect.minX(), rect.minY() + (rect.height() - measuredHeight) * 0.5}, attributes);
}

void flipCurrentContext(CGRect rect)
{
    // Without a current context nothing is flipped; only the rectangle's height is used, never its
    // origin.
    if (const auto context = AppKit::NSGraphicsContext::current())
        context->cgContext().concatenate(CGAffineTransform::translation(0, rect.height()).scaledBy(1, -1));
}

} // namespace Lintel

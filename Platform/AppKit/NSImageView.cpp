/*
 * Keeps an image view's image and scaling. On drawing, it sizes the image by the scaling, centres
 * it in the bounds and draws it with the control text colour as tint, at half alpha while
 * disabled. Changing the image invalidates the intrinsic size; changing the scaling asks for a
 * redraw.
 */
#include "AppKit/NSImageView.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"

#include <algorithm>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

void NSImageView::setImage(std::shared_ptr<NSImage> image)
{
    shown = std::move(image);
    invalidateIntrinsicContentSize();
}

void NSImageView::setImageScaling(NSImageScaling imageScaling)
{
    scaling = imageScaling;
    setNeedsDisplay(true);
}

CGSize NSImageView::intrinsicContentSize() const
{
    return shown ? shown->size() : NSControl::intrinsicContentSize();
}

void NSImageView::drawRect(CGRect)
{
    if (!shown || !NSGraphicsContext::current())
        return;
    const CGRect area = bounds();
    CGSize size = shown->size();
    // Proportionally down shrinks the image when it is too big on either axis, and never enlarges
    // it.
    const bool larger = size.width > area.width() || size.height > area.height();
    if (scaling == NSImageScaling::axesIndependently) {
        size = area.size;
    } else if (size.width > 0 && size.height > 0 &&
               (scaling == NSImageScaling::proportionallyUpOrDown || (scaling == NSImageScaling::proportionallyDown && larger))) {
        // The smaller ratio keeps the proportions: 100×50 in 40×40 bounds gives 0.4, so 40×20,
        // centred 10 points from the top and bottom. An image with a zero side is not scaled.
        const CGFloat factor = std::min(area.width() / size.width, area.height() / size.height);
        size = {size.width * factor, size.height * factor};
    }
    const CGRect placed{{area.midX() - size.width / 2, area.midY() - size.height / 2}, size};
    shown->draw(placed, isEnabled() ? 1.0 : 0.5, *NSColor::controlTextColor());
}

// Left empty, so a press neither tracks nor goes up the responder chain.
void NSImageView::mouseDown(const NSEvent&) {}

void NSImageView::mouseUp(const NSEvent&) {}

} // namespace AppKit

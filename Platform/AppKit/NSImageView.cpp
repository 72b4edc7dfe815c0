#include "AppKit/NSImageView.h"

#include "AppKit/NSColor.h"

#include "Foundation/ThreadRole.h"

#include <algorithm>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

CGRect scaledImageRect(NSImageScaling scaling, CGSize natural, CGRect frame)
{
    CGSize size = natural;
    const bool larger = natural.width > frame.width() || natural.height > frame.height();
    if (scaling == NSImageScaling::axesIndependently)
        return frame;
    if (natural.width > 0 && natural.height > 0 &&
        (scaling == NSImageScaling::proportionallyUpOrDown || (scaling == NSImageScaling::proportionallyDown && larger))) {
        const CGFloat factor = std::min(frame.width() / natural.width, frame.height() / natural.height);
        size = {natural.width * factor, natural.height * factor};
    }
    return {{frame.midX() - size.width / 2, frame.midY() - size.height / 2}, size};
}

void NSImageView::setImage(std::shared_ptr<NSImage> image)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSImageView", "setImage");
    shownImage = std::move(image);
    invalidateIntrinsicContentSize();
    setNeedsDisplay(true);
}

void NSImageView::setImageScaling(NSImageScaling imageScaling)
{
    scaling = imageScaling;
    setNeedsDisplay(true);
}

CGSize NSImageView::intrinsicContentSize() const
{
    return shownImage ? shownImage->size() : CGSize{NSViewNoIntrinsicMetric, NSViewNoIntrinsicMetric};
}

void NSImageView::drawRect(CGRect)
{
    if (!shownImage || bounds().isEmpty())
        return;
    shownImage->draw(scaledImageRect(scaling, shownImage->size(), bounds()), isEnabled() ? 1 : 0.5, *NSColor::controlTextColor());
}

void NSImageView::mouseDown(const NSEvent&) {}

void NSImageView::mouseDragged(const NSEvent&) {}

void NSImageView::mouseUp(const NSEvent&) {}

} // namespace AppKit

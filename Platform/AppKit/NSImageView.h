#pragma once

#include "AppKit/NSControl.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSImageScaling.h"

#include <memory>

namespace AppKit {

// A control that shows one image, centred in its bounds and scaled down to fit when larger, at
// half strength while disabled. It keeps its value and enabled state itself, without a cell, and
// takes the mouse without acting on it: the image cannot be edited. Main thread.
class NSImageView : public NSControl {
public:
    using NSControl::NSControl;

    // An image view of the image's size, at the origin.
    template <class View = NSImageView>
    static std::shared_ptr<View> imageViewWithImage(std::shared_ptr<NSImage> image);

    NSCellClass cellClass() const override { return {}; }

    const std::shared_ptr<NSImage>& image() const { return shownImage; }
    void setImage(std::shared_ptr<NSImage> image);
    NSImageScaling imageScaling() const { return scaling; }
    void setImageScaling(NSImageScaling imageScaling);

    // The image's size; none without an image.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    void drawRect(CoreGraphics::CGRect dirtyRect) override;
    void mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;

private:
    std::shared_ptr<NSImage> shownImage;
    NSImageScaling scaling = NSImageScaling::proportionallyDown;
};


template <class View>
std::shared_ptr<View> NSImageView::imageViewWithImage(std::shared_ptr<NSImage> image)
{
    const CoreGraphics::CGSize size = image ? image->size() : CoreGraphics::CGSize{};
    auto view = make<View>(CoreGraphics::CGRect{{}, size});
    view->setImage(std::move(image));
    return view;
}

} // namespace AppKit

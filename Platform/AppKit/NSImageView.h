#pragma once

#include "AppKit/NSButtonCell.h"
#include "AppKit/NSControl.h"
#include "AppKit/NSImage.h"

#include <concepts>
#include <memory>

namespace AppKit {

// A view that shows an image, placed in its bounds by its scaling and centred, upright in flipped
// and unflipped views alike, at half strength while disabled. A press and a release do nothing
// here (they are neither tracked nor passed on), so a subclass sees both. Made with
// make<NSImageView>(frame). Main thread.
class NSImageView : public NSControl {
public:
    using NSControl::NSControl;

    // A new view of the class showing the image, its frame at the origin and of the image's size
    // (empty without an image).
    template <std::derived_from<NSImageView> View = NSImageView>
    static std::shared_ptr<View> imageViewWithImage(std::shared_ptr<NSImage> image)
    {
        auto view = make<View>({{0, 0}, image ? image->size() : CoreGraphics::CGSize{}});
        view->setImage(std::move(image));
        return view;
    }

    // Null when none.
    const std::shared_ptr<NSImage>& image() const { return shown; }
    void setImage(std::shared_ptr<NSImage> image);
    // Proportionally down when created.
    NSImageScaling imageScaling() const { return scaling; }
    void setImageScaling(NSImageScaling imageScaling);

    // The image's size; none without an image.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    void drawRect(CoreGraphics::CGRect dirtyRect) override;
    void mouseDown(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;

private:
    std::shared_ptr<NSImage> shown;
    NSImageScaling scaling = NSImageScaling::proportionallyDown;
};

} // namespace AppKit

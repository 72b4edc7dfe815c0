#pragma once

#include "AppKit/NSButtonCell.h"
#include "AppKit/NSControl.h"

#include <memory>

namespace AppKit {

class NSImage;

// A view that shows an image, placed in its bounds by its scaling and centred, upright in flipped
// and unflipped views alike, at half strength while disabled. A press and a release do nothing
// here (they are neither tracked nor passed on), so a subclass sees both. Made with
// make<NSImageView>(frame). Main thread.
class NSImageView : public NSControl {
public:
    using NSControl::NSControl;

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

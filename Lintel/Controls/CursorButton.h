#pragma once

#include "AppKit/NSButton.h"
#include "AppKit/NSCursor.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSTrackingArea.h"

#include <memory>

namespace Lintel {

// The cell of the cursor button: while highlighted it halves the opacity of its control view's
// layer instead of drawing a highlight of its own. Main thread.
class CursorButtonCell : public AppKit::NSButtonCell {
public:
    // Layer opacity 0.5 when highlighting, 1 when not; the cell's own highlight is left as it is.
    void highlight(bool flag, CoreGraphics::CGRect frame, AppKit::NSView& view) override;
};

// A button that shows a cursor of its own while the pointer is over it, and takes a click into an
// inactive window at once. Made with AppKit::make. Main thread.
class CursorButton : public AppKit::NSButton {
public:
    // The image "cursor-cycle" of the library's bundle with its hot spot at (3, 4).
    void initWithFrame(CoreGraphics::CGRect frame) override;

    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<CursorButtonCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { AppKit::NSButton::setCellClass(cellClass); }

    // Setting the image builds the cursor again at once, with the current hot spot. Null when the
    // library's bundle has no "cursor-cycle".
    const std::shared_ptr<AppKit::NSImage>& cursorImage() const { return image; }
    void setCursorImage(std::shared_ptr<AppKit::NSImage> cursorImage);
    // In the image's points from its top left. Setting it alone leaves the cursor as it is: the
    // new spot takes effect with the next image.
    CoreGraphics::CGPoint cursorHotSpot() const { return hotSpot; }
    void setCursorHotSpot(CoreGraphics::CGPoint spot) { hotSpot = spot; }
    // The cursor pushed while the pointer is inside, built from the image and the hot spot when
    // there is none yet; the arrow while there is no image.
    const std::shared_ptr<AppKit::NSCursor>& cursor();
    // The area over the bounds that updateTrackingAreas installed; null before.
    const std::shared_ptr<AppKit::NSTrackingArea>& trackingArea() const { return area; }

    // Replaces the tracking area with one over the current bounds that hears the pointer enter
    // and leave whether or not the window is key.
    void updateTrackingAreas() override;
    bool acceptsFirstMouse(const AppKit::NSEvent* event) const override;
    // Pushes the cursor on entering and pops it on leaving.
    void mouseEntered(const AppKit::NSEvent& event) override;
    void mouseExited(const AppKit::NSEvent& event) override;

private:
    void buildCursor();

    std::shared_ptr<AppKit::NSImage> image;
    CoreGraphics::CGPoint hotSpot{3, 4};
    std::shared_ptr<AppKit::NSCursor> builtCursor;
    std::shared_ptr<AppKit::NSTrackingArea> area;
};

} // namespace Lintel

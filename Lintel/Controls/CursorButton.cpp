/*
 * Gives a button a cursor of its own. initWithFrame loads the default image and hot spot and
 * builds an NSCursor from them, or uses the arrow when there is no image. updateTrackingAreas
 * keeps one enter and exit area over the bounds. Entering pushes the cursor and leaving pops it.
 * The cell dims the view's layer instead of drawing a highlight.
 */
#include "Lintel/Controls/CursorButton.h"

#include "Lintel/Styles/ModuleBundle.h"

#include "Foundation/MainActor.h"

namespace Lintel {

void CursorButtonCell::highlight(bool flag, CoreGraphics::CGRect, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated("Lintel/CursorButtonCell");
    // Only the control view's layer opacity changes, and the frame argument is not used.
    view.layer().setOpacity(flag ? 0.5 : 1.0);
}

void CursorButton::initWithFrame(CoreGraphics::CGRect frame)
{
    Foundation::MainActor::assertIsolated("Lintel/CursorButton");
    // A bundle without the image leaves the arrow cursor (the catalogue logs the missing name)
    // rather than stopping the process.
    image = AppKit::NSImage::named("cursor-cycle", *moduleBundle());
    hotSpot = {3, 4};
    // The cursor is built before the base initialiser runs and built again after it, from the same
    // image and hot spot.
    buildCursor();
    AppKit::NSButton::initWithFrame(frame);
    buildCursor();
}

void CursorButton::buildCursor()
{
    // Without an image the arrow cursor is used and the hot spot has no effect.
    builtCursor = image ? std::make_shared<AppKit::NSCursor>(image, hotSpot) : AppKit::NSCursor::arrowCursor();
}

void CursorButton::setCursorImage(std::shared_ptr<AppKit::NSImage> cursorImage)
{
    image = std::move(cursorImage);
    buildCursor();
}

const std::shared_ptr<AppKit::NSCursor>& CursorButton::cursor()
{
    if (!builtCursor)
        buildCursor();
    return builtCursor;
}

void CursorButton::updateTrackingAreas()
{
    Foundation::MainActor::assertIsolated("Lintel/CursorButton");
    AppKit::NSButton::updateTrackingAreas();
    // The previous area is removed first, so after a bounds change only the area over the new
    // bounds stays installed.
    if (area)
        removeTrackingArea(*area);
    area = std::make_shared<AppKit::NSTrackingArea>(bounds(),
                                                    AppKit::NSTrackingAreaOptions::mouseEnteredAndExited | AppKit::NSTrackingAreaOptions::activeAlways,
                                                    std::static_pointer_cast<AppKit::NSResponder>(shared_from_this()));
    addTrackingArea(area);
}

bool CursorButton::acceptsFirstMouse(const AppKit::NSEvent*) const
{
    Foundation::MainActor::assertIsolated("Lintel/CursorButton");
    return true;
}

void CursorButton::mouseEntered(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("Lintel/CursorButton");
    AppKit::NSButton::mouseEntered(event);
    // Each entry pushes once and each exit pops once, keeping the cursor stack balanced as long as
    // the cursor is not rebuilt in between.
    cursor()->push();
}

void CursorButton::mouseExited(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("Lintel/CursorButton");
    AppKit::NSButton::mouseExited(event);
    cursor()->pop();
}

} // namespace Lintel

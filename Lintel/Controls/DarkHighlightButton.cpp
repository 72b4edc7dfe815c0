/*
 * Draws a button's image at half strength while it is pressed or disabled, and puts a custom
 * cursor rect over its bounds. The cursor is the arrow until another is set. Setting a new cursor
 * invalidates the window's cursor rects, so resetCursorRects runs again.
 */
#include "Lintel/Controls/DarkHighlightButton.h"

#include "AppKit/NSImage.h"
#include "AppKit/NSWindow.h"
#include "Foundation/MainActor.h"

namespace Lintel {

void DarkHighlightButtonCell::drawImage(const std::shared_ptr<AppKit::NSImage>& image, CoreGraphics::CGRect frame, AppKit::NSView&)
{
    Foundation::MainActor::assertIsolated("Lintel/DarkHighlightButtonCell");
    if (!image)
        return;
    // Highlighted is checked before enabled. A pressed or disabled button draws at 0.5, and any
    // other at 1.0.
    const double fraction = isHighlighted() ? 0.5 : isEnabled() ? 1.0 : 0.5;
    image->draw(imageRectForBounds(frame), fraction, true);
}

void DarkHighlightButton::initWithFrame(CoreGraphics::CGRect frame)
{
    Foundation::MainActor::assertIsolated("Lintel/DarkHighlightButton");
    cursor = AppKit::NSCursor::arrowCursor();
    AppKit::NSButton::initWithFrame(frame);
}

void DarkHighlightButton::setCustomCursor(std::shared_ptr<AppKit::NSCursor> customCursor)
{
    Foundation::MainActor::assertIsolated("Lintel/DarkHighlightButton");
    cursor = std::move(customCursor);
    // A button that is in no window keeps the new cursor, and it takes effect once its rects are
    // first built.
    if (const auto shownIn = window())
        shownIn->invalidateCursorRectsForView(*this);
}

void DarkHighlightButton::resetCursorRects()
{
    Foundation::MainActor::assertIsolated("Lintel/DarkHighlightButton");
    AppKit::NSButton::resetCursorRects();
    addCursorRect(bounds(), cursor);
}

} // namespace Lintel

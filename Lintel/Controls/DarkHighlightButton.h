#pragma once

#include "AppKit/NSButton.h"
#include "AppKit/NSCursor.h"

#include <memory>

namespace Lintel {

// The cell of the dark-highlight button: its image drawn untinted, at half strength while
// highlighted or disabled. Main thread.
class DarkHighlightButtonCell : public AppKit::NSButtonCell {
public:
    // Into imageRectForBounds of the frame, upright, over what is there.
    void drawImage(const std::shared_ptr<AppKit::NSImage>& image, CoreGraphics::CGRect frame, AppKit::NSView& view) override;
};

// A button whose image darkens while pressed, with a cursor rect of its own over its bounds.
// Made with AppKit::make. Main thread.
class DarkHighlightButton : public AppKit::NSButton {
public:
    // The custom cursor starts as the arrow.
    void initWithFrame(CoreGraphics::CGRect frame) override;

    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<DarkHighlightButtonCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { AppKit::NSButton::setCellClass(cellClass); }

    // Shown while the pointer is over the button.
    const std::shared_ptr<AppKit::NSCursor>& customCursor() const { return cursor; }
    // Its window takes the new cursor at the pointer's next move.
    void setCustomCursor(std::shared_ptr<AppKit::NSCursor> customCursor);

    // A cursor rect over the bounds with the custom cursor.
    void resetCursorRects() override;

private:
    std::shared_ptr<AppKit::NSCursor> cursor;
};

} // namespace Lintel

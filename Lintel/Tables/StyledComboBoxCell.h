#pragma once

#include "Lintel/Styles/ComboBoxStyle.h"
#include "Lintel/Styles/StyledControl.h"

#include "AppKit/NSComboBoxCell.h"
#include "AppKit/NSImage.h"

#include <memory>

namespace Lintel {

// The library's combo box cell: the field drawn from two of the library's images, a body across
// the text and an arrow at the right end that shows whether the list is open, instead of the
// platform's bezel; the text inside the style's title insets. Main thread.
class StyledComboBoxCell : public AppKit::NSComboBoxCell, public StyledControl<ComboBoxStyle> {
public:
    // The style every combo box cell draws with, made on first use.
    static std::shared_ptr<ComboBoxStyle> style();
    std::shared_ptr<ComboBoxStyle> classStyle() const override { return style(); }

    void initTextCell(const std::string& string) override;

    // True while the box's list shows; chooses the arrow image at the next drawing.
    bool isPopupOpen() const { return popupOpen; }
    void setPopupOpen(bool isPopupOpen) { popupOpen = isPopupOpen; }

    StyledControlState controlState() const override;
    AppKit::NSBackgroundStyle interiorBackgroundStyle() const override;

    // The images drawn now: "lui-combobox" for the body, and for the arrow while the list is
    // open, else "lui-combobox-up"; null when the catalogue lacks them.
    std::shared_ptr<AppKit::NSImage> bodyImage() const;
    std::shared_ptr<AppKit::NSImage> arrowImage() const;
    // For a frame: the arrow at its natural size against the right edge, and the body at its
    // natural height across the rest, both at y 0 whatever the frame's (the zero rectangle for a
    // missing image; a missing arrow leaves the body the whole width).
    CoreGraphics::CGRect arrowRect(CoreGraphics::CGRect frame) const;
    CoreGraphics::CGRect bodyRect(CoreGraphics::CGRect frame) const;

    // The inherited rectangle inset by the style's title insets, centred vertically on the
    // bounds, made integral.
    CoreGraphics::CGRect titleRectForBounds(CoreGraphics::CGRect rect) const override;
    // The body and the arrow when bezeled or bordered (at half opacity when disabled), then the
    // interior in the frame inset by the title insets.
    void drawWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    // The inherited one, or the rectangle itself while the field editor is being placed.
    CoreGraphics::CGRect drawingRectForBounds(CoreGraphics::CGRect rect) const override;
    // Both place the field editor where the text is drawn, so that it does not move as editing
    // starts.
    void editWithFrame(CoreGraphics::CGRect rect, AppKit::NSView& view, AppKit::NSText& editor,
                       const std::shared_ptr<AppKit::NSObject>& delegate, const AppKit::NSEvent* event) override;
    void selectWithFrame(CoreGraphics::CGRect rect, AppKit::NSView& view, AppKit::NSText& editor,
                         const std::shared_ptr<AppKit::NSObject>& delegate, std::size_t start, std::size_t length) override;
    // The editor lies on the body image: no background of its own.
    AppKit::NSText& setUpFieldEditorAttributes(AppKit::NSText& textObject) override;

private:
    // Where the interior draws the text for a frame.
    CoreGraphics::CGRect textRect(CoreGraphics::CGRect frame) const;

    bool popupOpen = false;
    bool placingEditor = false;
};

} // namespace Lintel

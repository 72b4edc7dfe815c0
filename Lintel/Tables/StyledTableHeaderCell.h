#pragma once

#include "Lintel/Styles/StyledControl.h"
#include "Lintel/Styles/TableViewStyle.h"

#include "AppKit/NSImage.h"
#include "AppKit/NSTableHeaderCell.h"

#include <memory>
#include <string>

namespace Lintel {

// A column header that fills its frame with a tint and draws its title and image over it, with no
// separators and no sort indicator; pressed, it looks the same. Made with make(title, image).
// Main thread.
class StyledTableHeaderCell : public AppKit::NSTableHeaderCell, public StyledControl<TableViewStyle> {
public:
    StyledTableHeaderCell() = default;

    // A cell with the title and image, tinted with the control background.
    static std::shared_ptr<StyledTableHeaderCell> make(const std::string& title, std::shared_ptr<AppKit::NSImage> image);

    // One style with the defaults, made on first use; the drawing does not use it.
    static std::shared_ptr<TableViewStyle> style();
    std::shared_ptr<TableViewStyle> classStyle() const override { return style(); }
    // Default; disabled when not enabled; highlighted when highlighted.
    StyledControlState controlState() const override;

    // Fills the whole frame before the title is drawn; none fills nothing.
    const std::shared_ptr<AppKit::NSColor>& tintColor() const { return tint; }
    void setTintColor(std::shared_ptr<AppKit::NSColor> color) { tint = std::move(color); }

    // The copy shares the tint colour.
    std::shared_ptr<AppKit::NSTableHeaderCell> copy() const override;

    // Both only draw the header.
    void drawWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    void highlight(bool flag, CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    // The tint over the frame; the title centred on its font's height, 4 points in for the first
    // column (frame x below 5) and 1 point for the others; the image at its own size, centred,
    // over the title.
    virtual void drawHeader(CoreGraphics::CGRect frame);

protected:
    StyledTableHeaderCell(const StyledTableHeaderCell&) = default;

private:
    std::shared_ptr<AppKit::NSColor> tint = AppKit::NSColor::controlBackgroundColor();
};

} // namespace Lintel

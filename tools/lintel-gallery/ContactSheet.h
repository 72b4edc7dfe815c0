#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"
#include "AppKit/testing/WindowTester.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace LintelGallery {

// Fills its bounds with a colour: the ground controls sit on.
class Ground : public AppKit::FlippedView {
public:
    explicit Ground(std::shared_ptr<AppKit::NSColor> color) : color(std::move(color)) {}
    void drawRect(CoreGraphics::CGRect dirtyRect) override;

private:
    std::shared_ptr<AppKit::NSColor> color;
};

// One control of a sheet's row, made in a cell's window: the view, and the view a click into its
// text goes to (a hosted field, a compound field's text field).
struct Placed {
    std::shared_ptr<AppKit::NSView> view;
    AppKit::NSView* clickTarget;
};

// Posted by the binding of a hosted control as it writes the control's text, with the control as
// object: the live window reports the text.
inline const std::string hostedTextDidChange = "LintelGalleryHostedTextDidChange";

// The cell size and where the control goes in it, in points (flipped: from the top left).
inline constexpr CoreGraphics::CGSize cellSize{210, 96};
inline constexpr CoreGraphics::CGRect controlFrame{{24, 36}, {162, 22}};

// A row: a control, made in a content view at a frame, and what each state column does to it
// once it is in its window; a column the control has no such state for is left empty. A control
// that shows more under it in some state (an open list) takes a taller row.
struct SheetRow {
    std::string name;
    std::function<Placed(AppKit::NSView& content, CoreGraphics::CGRect where)> make;
    std::vector<std::function<void(AppKit::WindowTester& tester, const Placed& control)>> states; // none: empty
    CoreGraphics::CGFloat height = cellSize.height;
};

// A grid of controls in states: column titles across the top, row names down the left, each cell
// a window of its own (so that each may have the keyboard) drawn with its popovers, on the
// library's dark background.
struct ContactSheet {
    std::vector<std::string> columns;
    std::vector<SheetRow> rows;

    // Writes the sheet as a PNG file at the scale; false when it cannot.
    bool write(const std::string& path, CoreGraphics::CGFloat scale) const;
};

} // namespace LintelGallery

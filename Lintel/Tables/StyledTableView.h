#pragma once

#include "Lintel/Styles/StyledControl.h"
#include "Lintel/Styles/TableViewStyle.h"

#include "AppKit/NSFont.h"
#include "AppKit/NSTableView.h"

#include "Foundation/IndexSet.h"

#include <memory>

namespace Lintel {

// The library's table: its background (and its scroll view's) comes from a table view style, a
// click makes its window key first, keys go to its superview unless keyboard navigation is
// allowed, and its column headers can be restyled in one call. Main thread.
class StyledTableView : public AppKit::NSTableView, public StyledControl<TableViewStyle> {
public:
    // Sets the two flags to their defaults, then the table.
    void initWithFrame(CoreGraphics::CGRect frame) override;

    // A new style with the defaults at every read.
    static std::shared_ptr<TableViewStyle> style() { return std::make_shared<TableViewStyle>(); }
    std::shared_ptr<TableViewStyle> classStyle() const override { return style(); }

    // True when created.
    bool makeKeyOnClick() const { return keyOnClick; }
    void setMakeKeyOnClick(bool makeKey) { keyOnClick = makeKey; }
    // False when created: keys go to the superview.
    bool allowKeyboardNavigation() const { return keyboardNavigation; }
    void setAllowKeyboardNavigation(bool allow) { keyboardNavigation = allow; }

    // Default; disabled when not enabled; highlighted when highlighted, enabled or not.
    StyledControlState controlState() const override;

    // Replaces the header cell of every shown column with a StyledTableHeaderCell of the same
    // title and image, filled with the tint, its title in the text colour and font.
    void styleHeaders(std::shared_ptr<AppKit::NSColor> textColor, std::shared_ptr<AppKit::NSColor> tintColor,
                      std::shared_ptr<AppKit::NSFont> font);
    // The index of every column.
    Foundation::IndexSet allColumnIndexes() const;

    // The table, then the scroll view it goes into, take the style's background: before the move,
    // and again after it, when the new scroll view encloses it.
    void viewWillMoveToSuperview(AppKit::NSView* newSuperview) override;
    void viewDidMoveToSuperview() override;
    // A table that makes its window key on a click also selects in that same click.
    bool acceptsFirstMouse(const AppKit::NSEvent* event) const override;
    void mouseDown(const AppKit::NSEvent& event) override;
    void keyDown(const AppKit::NSEvent& event) override;

private:
    void applyBackground();

    bool keyOnClick = true;
    bool keyboardNavigation = false;
};

} // namespace Lintel

#pragma once

#include "Lintel/Extensions/CornerRadii.h"
#include "Lintel/Styles/Selectable.h"
#include "Lintel/Styles/StyledControl.h"
#include "Lintel/Styles/TableViewStyle.h"

#include "AppKit/NSTableRowView.h"

#include <memory>
#include <string>

namespace Lintel {

// The library's row view: it draws the selection inset from the row's sides with rounded corners,
// squared where the row above or below is selected too, so that a run of selected rows reads as
// one block; and it hands its selection down to the Selectable views inside it whenever it is
// selected or deselected or gains a subview. Main thread.
class StyledTableRowView : public AppKit::NSTableRowView, public StyledControl<TableViewStyle>, public Selectable {
public:
    StyledTableRowView();

    // The identifier the library offers for making and reusing its row views through a table
    // ("StyledTableRowView"); nothing in the library reads it.
    static const std::string& reuseIdentifier();
    static void setReuseIdentifier(std::string identifier);

    // A new style with the defaults at every read.
    static std::shared_ptr<TableViewStyle> style() { return std::make_shared<TableViewStyle>(); }
    std::shared_ptr<TableViewStyle> classStyle() const override { return style(); }
    // Default and selected when the row is, else default.
    StyledControlState controlState() const override;

    // Points from the left and from the right; 8 when created.
    CoreGraphics::CGFloat selectionHorizontalInset() const { return horizontalInset; }
    void setSelectionHorizontalInset(CoreGraphics::CGFloat inset);
    static constexpr CoreGraphics::CGFloat selectionCornerRadius = 3;

    bool isSelected() const override { return NSTableRowView::isSelected(); }
    void setSelected(bool isSelected) override;
    void didAddSubview(AppKit::NSView& subview) override;
    // Outside a table, or with no highlight style, the base draws.
    void drawSelectionInRect(CoreGraphics::CGRect dirtyRect) override;

private:
    CoreGraphics::CGFloat horizontalInset = 8;
};

// The corners of a selected row's shape, by whether the rows above and below are selected: each
// edge next to an unselected row (or none) is rounded by the radius, the others are square.
CornerRadii selectionCornerRadii(bool aboveSelected, bool belowSelected, CoreGraphics::CGFloat radius);

} // namespace Lintel

#pragma once

#include "AppKit/NSView.h"

namespace AppKit {

class NSTableView;

// How a table shows its selected rows: filled by each row view, or not at all.
enum class NSTableViewSelectionHighlightStyle { none = -1, regular = 0 };

// The view that holds one row's cell views and draws the row's selection behind them. Its table
// makes it, places it over the row and tells it whether the row is selected. Flipped. Main thread.
class NSTableRowView : public NSView {
public:
    using NSView::NSView;

    bool isFlipped() const override { return true; }

    // Whether the row is selected; a change redraws the row. False when created.
    virtual bool isSelected() const { return selected; }
    virtual void setSelected(bool isSelected);
    // The table's style, given to the row as it is made; regular when created.
    NSTableViewSelectionHighlightStyle selectionHighlightStyle() const { return highlightStyle; }
    void setSelectionHighlightStyle(NSTableViewSelectionHighlightStyle style);

    // Draws the selection into the rectangle of the row's space: the selected content colour over
    // it. Called by drawRect with the whole bounds while the row is selected, unless the style
    // is none.
    virtual void drawSelectionInRect(CoreGraphics::CGRect dirtyRect);
    void drawRect(CoreGraphics::CGRect dirtyRect) override;

private:
    friend class NSTableView;

    bool selected = false;
    NSTableViewSelectionHighlightStyle highlightStyle = NSTableViewSelectionHighlightStyle::regular;
    int row = -1; // set by the table while the view shows that row
};

} // namespace AppKit

#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSControl.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSTableColumn.h"
#include "AppKit/NSTableHeaderView.h"
#include "AppKit/NSTableRowView.h"
#include "AppKit/NSTableViewDelegate.h"

#include "Foundation/IndexSet.h"
#include "Foundation/NSRange.h"

#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace AppKit {

// A view-based table: rows of equal height, one under the other from the top (the table is
// flipped), across its columns. Its delegate makes the views of the rows it shows; rows only come
// into being while they are in sight in a window (in a scroll view: in its clip view's visible
// part), and their views go back to a pool by identifier as they leave it, for
// makeViewWithIdentifier to hand out again. Rows are numbered from 0; a row or column number of -1 means none.
//
// Selection: a click selects the row under it (none below the last row); with multiple selection
// allowed, Command or Control toggles the row and Shift selects from the anchor row to it. The up
// and down arrows move the selection by a row (Shift extends it) and scroll it into sight. Row
// views are told when their row is selected or deselected, and their neighbours are redrawn with
// them. A click sends the action to the target when it ends. Main thread.
class NSTableView : public NSControl {
public:
    using NSControl::NSControl;
    ~NSTableView() override;

    // Sets the frame and gives the table a header view.
    void initWithFrame(CoreGraphics::CGRect frame) override;
    // A table has no cell.
    NSCellClass cellClass() const override { return {}; }
    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() const override { return true; }
    // A click into a window that is not key selects its row at once.
    bool acceptsFirstMouse(const NSEvent*) const override { return true; }
    // The document of a scroll view shows its focus ring around the scroll view, which frames
    // the part of it in sight.
    const NSView& focusRingView() const override;

    // Both held weakly. A new data source reloads the rows.
    void setDataSource(std::weak_ptr<NSTableViewDataSource> dataSource);
    void setDelegate(std::weak_ptr<NSTableViewDelegate> delegate) { tableDelegate = std::move(delegate); }
    std::shared_ptr<NSTableViewDelegate> delegate() const { return tableDelegate.lock(); }

    // The number of rows the data source gave at the last reload.
    virtual int numberOfRows() const { return rowCount; }
    // Reads the number of rows again and makes the views of the rows in sight anew.
    virtual void reloadData();

    // In points; 24 when created.
    CoreGraphics::CGFloat rowHeight() const { return heightOfRow; }
    const std::vector<std::shared_ptr<NSTableColumn>>& tableColumns() const { return columns; }
    int numberOfColumns() const { return static_cast<int>(columns.size()); }
    void addTableColumn(std::shared_ptr<NSTableColumn> column);
    // The columns or their sizes changed: the table lays itself out again.
    void columnsDidChange();

    // Geometry, in the table's space. A hidden column has no width.
    CoreGraphics::CGRect rectOfRow(int row) const;
    CoreGraphics::CGRect rectOfColumn(int column) const;
    CoreGraphics::CGRect frameOfCellAtColumn(int column, int row) const;
    int rowAtPoint(CoreGraphics::CGPoint point) const;
    // The rows whose rectangles reach into the rectangle, as first row and count.
    Foundation::NSRange rowsInRect(CoreGraphics::CGRect rect) const;

    // A view put back for reuse under the identifier, after its prepareForReuse; null when there
    // is none (the caller then makes one and gives it the identifier, so it is reused later).
    virtual std::shared_ptr<NSView> makeViewWithIdentifier(const std::string& identifier);
    // The view of a row, or of a cell, in sight; null for one not in sight, unless asked to make
    // it (it then stays until the table lays its rows out again).
    std::shared_ptr<NSTableRowView> rowViewAtRow(int row, bool makeIfNecessary);
    std::shared_ptr<NSView> viewAtColumn(int column, int row, bool makeIfNecessary);
    // The row of the row view that holds the view (or is it); -1 when none of this table's does.
    int rowForView(const NSView& view) const;

    const Foundation::IndexSet& selectedRowIndexes() const { return selection; }
    // The last selected row, or -1 when nothing is selected.
    int selectedRow() const { return selection.isEmpty() ? -1 : *std::prev(selection.end()); }
    int numberOfSelectedRows() const { return static_cast<int>(selection.count()); }
    bool isRowSelected(int row) const { return selection.contains(row); }
    // Selects the rows that exist among the indexes, added to the present selection when
    // extending, in its place otherwise.
    void selectRowIndexes(const Foundation::IndexSet& indexes, bool byExtendingSelection);
    void deselectRow(int row);
    // False when created.
    void setAllowsMultipleSelection(bool allows) { multipleSelection = allows; }
    // Given to each row view as it is made; regular when created.
    NSTableViewSelectionHighlightStyle selectionHighlightStyle() const { return highlightStyle; }
    void setSelectionHighlightStyle(NSTableViewSelectionHighlightStyle style);

    // The row the latest mouse-down (or context click) hit; -1 when it hit no row or nothing
    // was clicked yet.
    int clickedRow() const { return clicked; }
    // Whoever routes mouse-downs to the table records the row they hit here.
    void setClickedRow(int row) { clicked = row; }

    // Behind the rows; the control background when created.
    const std::shared_ptr<NSColor>& backgroundColor() const { return background; }
    void setBackgroundColor(std::shared_ptr<NSColor> color);
    // The header above the columns; null for none.
    const std::shared_ptr<NSTableHeaderView>& headerView() const { return header; }
    void setHeaderView(std::shared_ptr<NSTableHeaderView> headerView);

    // Scrolls the enclosing clip view the least that brings the row into sight.
    void scrollRowToVisible(int row);
    // Sizes the table to its columns and rows (at least as high as its clip view), its header
    // to its width, and makes the views of the rows in sight.
    void tile();

    void prepareContentInRect(CoreGraphics::CGRect rect) override;
    void viewDidMoveToSuperview() override;
    void viewDidMoveToWindow() override;
    void drawRect(CoreGraphics::CGRect dirtyRect) override;
    void mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    // Records the row and column under a context click, then asks for the menu as any view does.
    void rightMouseDown(const NSEvent& event) override;
    void keyDown(const NSEvent& event) override;

protected:
    // Called as a row's views are made, before its row view joins the table: a subclass may place
    // the cell views otherwise and add views of its own to the row view (an outline's disclosure
    // button), which it returns so that they go back into the pool with the row. Nothing by default.
    virtual std::vector<std::shared_ptr<NSView>> arrangeRow(int row, NSTableRowView& rowView,
                                                            const std::vector<std::shared_ptr<NSView>>& cellViews);

private:
    // The part of the table in sight: the clip view's visible part, else the bounds.
    CoreGraphics::CGRect visibleRect() const;
    // Makes the views of the rows in the rectangle, and puts back those of the rows outside it.
    void showRows(CoreGraphics::CGRect rect);
    // A row in sight: its row view, the cell view of each column (null where there is none), and
    // the views a subclass added to the row.
    struct ShownRow {
        std::shared_ptr<NSTableRowView> rowView;
        std::vector<std::shared_ptr<NSView>> cellViews;
        std::vector<std::shared_ptr<NSView>> addedViews;
    };

    ShownRow makeRow(int row);
    // Takes the row view off the table, and it and its cell views back into the pool.
    void recycle(const ShownRow& shown);
    void recycleAllRows();
    // Selects the rows, telling the row views whose state changes and redrawing their neighbours.
    void changeSelection(Foundation::IndexSet rows);
    // The selection after a click on the row with the modifier keys.
    void selectClickedRow(int row, NSEventModifierFlags modifiers);
    void moveSelection(int by, bool extending);
    // Records the row and column under a mouse-down.
    void noteClickedCell(const NSEvent& event);

    std::weak_ptr<NSTableViewDataSource> source;
    std::weak_ptr<NSTableViewDelegate> tableDelegate;
    int rowCount = 0;
    static constexpr CoreGraphics::CGFloat heightOfRow = 24;
    std::vector<std::shared_ptr<NSTableColumn>> columns;
    std::map<int, ShownRow> shownRows;
    std::map<std::string, std::vector<std::shared_ptr<NSView>>> reusable;
    Foundation::IndexSet selection;
    int anchorRow = -1; // where Shift selections start
    int leadRow = -1;   // where the arrow keys move from
    bool multipleSelection = false;
    NSTableViewSelectionHighlightStyle highlightStyle = NSTableViewSelectionHighlightStyle::regular;
    int clicked = -1;
    bool clicking = false;
    std::shared_ptr<NSColor> background = NSColor::controlBackgroundColor();
    std::shared_ptr<NSTableHeaderView> header;
};

} // namespace AppKit

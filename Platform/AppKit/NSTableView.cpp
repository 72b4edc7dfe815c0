/*
 * Lays out a view-based table: the row count comes from a weakly held data source, and the row and
 * cell views come from the delegate. Rows have one height and stack from y 0, while shown columns
 * sit side by side. tile sizes the frame and ends in showRows. showRows keeps views only for rows
 * in the visible rectangle and recycles the rest into pools by identifier, which
 * makeViewWithIdentifier draws from. Selection is an IndexSet changed through changeSelection.
 * Clicks and arrow keys move it with an anchor and a lead row.
 */
#include "AppKit/NSTableView.h"

#include "AppKit/NSClipView.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSTableCellView.h"
#include "AppKit/NSWindow.h"

#include "Foundation/MainActor.h"

#include <algorithm>
#include <cmath>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

namespace {

// The pool of the plain row views the table makes itself.
const std::string plainRowViewIdentifier = "NSTableViewRowViewKey";
// The height given to the header view made in initWithFrame.
constexpr CGFloat headerHeight = 28;

} // namespace

NSTableView::~NSTableView()
{
    // Columns hold a raw pointer back to the table; clearing it stops a column that outlives the
    // table from calling into it.
    for (const auto& column : columns)
        column->table = nullptr;
}

const NSView& NSTableView::focusRingView() const
{
    // While the table is its scroll view's document view, the focus ring goes around the scroll
    // view.
    if (const NSScrollView* scrollView = enclosingScrollView(); scrollView && scrollView->documentView().get() == this)
        return *scrollView;
    return *this;
}

void NSTableView::initWithFrame(CGRect frame)
{
    NSControl::initWithFrame(frame);
    // setHeaderView calls shared_from_this, so the table must already be owned by a shared pointer
    // when this runs.
    setHeaderView(std::make_shared<NSTableHeaderView>(CGRect{{}, {frame.size.width, headerHeight}}));
}

void NSTableView::setDataSource(std::weak_ptr<NSTableViewDataSource> dataSource)
{
    Foundation::MainActor::assertIsolated("AppKit/NSTableView");
    source = std::move(dataSource);
    reloadData();
}

void NSTableView::reloadData()
{
    Foundation::MainActor::assertIsolated("AppKit/NSTableView");
    const auto dataSource = source.lock();
    // A negative count becomes 0, and a missing data source gives 0 rows.
    rowCount = dataSource ? std::max(0, dataSource->numberOfRowsInTableView(*this)) : 0;
    Foundation::IndexSet kept;
    // Selected rows past the new count are dropped. The anchor and lead rows are left as they
    // were.
    for (const int row : selection)
        if (row < numberOfRows())
            kept.insert(row);
    selection = kept;
    // Every row view is recycled, so tile remakes the visible rows and asks the delegate again for
    // their cells.
    recycleAllRows();
    tile();
}

void NSTableView::addTableColumn(std::shared_ptr<NSTableColumn> column)
{
    Foundation::MainActor::assertIsolated("AppKit/NSTableView");
    column->table = this;
    columns.push_back(std::move(column));
    columnsDidChange();
}

void NSTableView::columnsDidChange()
{
    // A column change moves every cell, so every row is remade.
    recycleAllRows();
    tile();
    if (header)
        header->setNeedsDisplay(true);
}

CGRect NSTableView::rectOfRow(int row) const
{
    if (row < 0 || row >= numberOfRows())
        return {};
    // With a row height of 20, row 3 spans y 60 to 80 across the table's full width.
    return {{0, row * heightOfRow}, {bounds().size.width, heightOfRow}};
}

CGRect NSTableView::rectOfColumn(int column) const
{
    if (column < 0 || column >= numberOfColumns())
        return {};
    CGFloat x = 0;
    // x adds up the widths of the shown columns to the left. With widths 100 (hidden), 80 and 50,
    // column 2 starts at 80.
    for (int index = 0; index < column; ++index)
        if (!columns[static_cast<std::size_t>(index)]->isHidden())
            x += columns[static_cast<std::size_t>(index)]->width();
    const auto& shown = columns[static_cast<std::size_t>(column)];
    // A hidden column keeps its place but has no width.
    return {{x, 0}, {shown->isHidden() ? 0 : shown->width(), bounds().size.height}};
}

CGRect NSTableView::frameOfCellAtColumn(int column, int row) const
{
    const CGRect rowRect = rectOfRow(row);
    const CGRect columnRect = rectOfColumn(column);
    return {{columnRect.origin.x, rowRect.origin.y}, {columnRect.size.width, rowRect.size.height}};
}

int NSTableView::rowAtPoint(CGPoint point) const
{
    if (point.y < 0 || point.x < 0 || point.x >= bounds().size.width)
        return -1;
    // With a row height of 20, y 45 falls in row 2. A point past the last row gives -1.
    const auto row = static_cast<long>(std::floor(point.y / heightOfRow));
    return row < numberOfRows() ? static_cast<int>(row) : -1;
}

Foundation::NSRange NSTableView::rowsInRect(CGRect rect) const
{
    if (rect.isEmpty() || numberOfRows() == 0)
        return {};
    // Takes every row the rectangle touches, clamped to the rows there are. With a height of 20, y
    // 30 to 70 gives rows 1 to 3, a range of {1, 3}.
    const auto first = static_cast<long>(std::clamp<CGFloat>(std::floor(rect.minY() / heightOfRow), 0, numberOfRows()));
    const auto end = static_cast<long>(std::clamp<CGFloat>(std::ceil(rect.maxY() / heightOfRow), 0, numberOfRows()));
    if (end <= first)
        return {};
    return {static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)};
}

std::shared_ptr<NSView> NSTableView::makeViewWithIdentifier(const std::string& identifier)
{
    Foundation::MainActor::assertIsolated("AppKit/NSTableView");
    const auto found = reusable.find(identifier);
    // An empty or missing pool gives null, and the caller makes a new view. The pool hands back
    // its last-pooled view first.
    if (found == reusable.end() || found->second.empty())
        return nullptr;
    auto view = std::move(found->second.back());
    found->second.pop_back();
    view->prepareForReuse();
    return view;
}

std::shared_ptr<NSTableRowView> NSTableView::rowViewAtRow(int row, bool makeIfNecessary)
{
    // A shown row is returned whether or not makeIfNecessary is set.
    if (const auto found = shownRows.find(row); found != shownRows.end())
        return found->second.rowView;
    if (!makeIfNecessary || row < 0 || row >= numberOfRows())
        return nullptr;
    // A row made on request joins shownRows even outside the visible rectangle, until the next
    // showRows recycles it.
    return (shownRows[row] = makeRow(row)).rowView;
}

std::shared_ptr<NSView> NSTableView::viewAtColumn(int column, int row, bool makeIfNecessary)
{
    if (!rowViewAtRow(row, makeIfNecessary) || column < 0 || column >= numberOfColumns())
        return nullptr;
    // Null for a hidden column or where the delegate gave no view.
    return shownRows[row].cellViews[static_cast<std::size_t>(column)];
}

int NSTableView::rowForView(const NSView& view) const
{
    // Walks up to the ancestor that is a direct subview of the table. A recycled row view has been
    // removed from the table, so its views give -1.
    for (const NSView* current = &view; current != nullptr; current = current->superview())
        if (current->superview() == this)
            if (const auto* rowView = dynamic_cast<const NSTableRowView*>(current))
                return rowView->row;
    return -1;
}

void NSTableView::selectRowIndexes(const Foundation::IndexSet& indexes, bool byExtendingSelection)
{
    Foundation::MainActor::assertIsolated("AppKit/NSTableView");
    // Out-of-range indexes are silently dropped.
    Foundation::IndexSet rows = byExtendingSelection ? selection : Foundation::IndexSet();
    for (const int row : indexes)
        if (row >= 0 && row < numberOfRows())
            rows.insert(row);
    if (!indexes.isEmpty() && !byExtendingSelection)
        anchorRow = leadRow = *std::prev(indexes.end());
    changeSelection(std::move(rows));
}

void NSTableView::deselectRow(int row)
{
    Foundation::IndexSet rows = selection;
    // Removing a row that is not selected leaves the set equal, and changeSelection returns at
    // once.
    rows.remove(row);
    changeSelection(std::move(rows));
}

void NSTableView::changeSelection(Foundation::IndexSet rows)
{
    if (rows == selection)
        return;
    const Foundation::IndexSet before = std::exchange(selection, std::move(rows));
    // Only shown rows are updated; rows made later read their state in makeRow.
    for (const auto& [row, shown] : shownRows) {
        const bool selected = selection.contains(row);
        if (selected == before.contains(row))
            continue;
        shown.rowView->setSelected(selected);
        // The neighbours' selection shapes may join or part with this row's.
        for (const int neighbour : {row - 1, row + 1})
            if (const auto found = shownRows.find(neighbour); found != shownRows.end())
                found->second.rowView->setNeedsDisplay(true);
    }
}

void NSTableView::setSelectionHighlightStyle(NSTableViewSelectionHighlightStyle style)
{
    // Stored for rows made later and passed on to those already shown.
    highlightStyle = style;
    for (const auto& [row, shown] : shownRows)
        shown.rowView->setSelectionHighlightStyle(style);
}

void NSTableView::setBackgroundColor(std::shared_ptr<NSColor> color)
{
    background = std::move(color);
    setNeedsDisplay(true);
}

void NSTableView::setHeaderView(std::shared_ptr<NSTableHeaderView> headerView)
{
    // The old header is unlinked first so that it stops drawing this table's columns.
    if (header)
        header->setTableView(nullptr);
    header = std::move(headerView);
    if (header)
        header->setTableView(std::static_pointer_cast<NSTableView>(shared_from_this()));
    tile();
}

CGRect NSTableView::visibleRect() const
{
    // Inside a clip view, the visible part in the table's space. Otherwise the whole bounds, so
    // every row is shown.
    if (const auto* clipView = dynamic_cast<const NSClipView*>(superview()))
        return clipView->documentVisibleRect();
    return bounds();
}

void NSTableView::scrollRowToVisible(int row)
{
    auto* clipView = dynamic_cast<NSClipView*>(superview());
    const CGRect rowRect = rectOfRow(row);
    if (!clipView || rowRect.isEmpty())
        return;
    const CGRect shown = clipView->bounds();
    // Scrolls as little as it can: a row above is put at the top, a row below at the bottom, and a
    // row in view causes no scroll. For example, with the clip at y 100 and 200 high, a row at 300
    // to 320 scrolls the clip to y 120.
    if (rowRect.minY() < shown.minY())
        clipView->scrollToPoint({shown.origin.x, rowRect.minY()});
    else if (rowRect.maxY() > shown.maxY())
        clipView->scrollToPoint({shown.origin.x, rowRect.maxY() - shown.size.height});
}

void NSTableView::tile()
{
    CGFloat width = 0;
    for (const auto& column : columns)
        if (!column->isHidden())
            width += column->width();
    CGFloat height = numberOfRows() * heightOfRow;
    // At least the clip view's height, so the background fills the visible area when there are few
    // rows.
    if (const auto* clipView = dynamic_cast<const NSClipView*>(superview()))
        height = std::max(height, clipView->bounds().size.height);
    setFrame({frame().origin, {width, height}});
    if (header)
        header->setFrame({header->frame().origin, {width, header->frame().size.height}});
    showRows(visibleRect());
}

void NSTableView::prepareContentInRect(CGRect rect)
{
    (void)rect;
    // The rectangle is ignored; tile works from visibleRect.
    tile();
}

// Moving into a clip view or a window changes the visible rectangle, or whether rows are made at
// all.
void NSTableView::viewDidMoveToSuperview() { tile(); }

void NSTableView::viewDidMoveToWindow() { tile(); }

void NSTableView::showRows(CGRect rect)
{
    // Rows come into being as the table shows in a window.
    const Foundation::NSRange range = window() ? rowsInRect(rect) : Foundation::NSRange{};
    const auto first = static_cast<int>(range.location);
    const auto end = static_cast<int>(range.location + range.length);
    for (auto shown = shownRows.begin(); shown != shownRows.end();) {
        if (shown->first < first || shown->first >= end) {
            // Recycled before erasing, while shown->second is still valid; erase returns the next
            // entry.
            recycle(shown->second);
            shown = shownRows.erase(shown);
        } else {
            ++shown;
        }
    }
    // Rows already shown keep their views; only the missing ones are made.
    for (int row = first; row < end; ++row)
        if (!shownRows.contains(row))
            shownRows[row] = makeRow(row);
}

NSTableView::ShownRow NSTableView::makeRow(int row)
{
    const auto tableDelegate = delegate();
    // Tries the delegate's row view first, then a pooled plain one, then a new plain one. The new
    // one gets the pool identifier so recycle returns it there.
    std::shared_ptr<NSTableRowView> rowView = tableDelegate ? tableDelegate->rowViewForRow(*this, row) : nullptr;
    if (!rowView) {
        // A pooled view under that identifier that is not a row view casts to null and is dropped.
        rowView = std::dynamic_pointer_cast<NSTableRowView>(makeViewWithIdentifier(plainRowViewIdentifier));
        if (!rowView) {
            rowView = std::make_shared<NSTableRowView>();
            rowView->setIdentifier(plainRowViewIdentifier);
        }
    }
    // rowForView reads this, and recycle resets it to -1.
    rowView->row = row;
    rowView->setFrame(rectOfRow(row));
    rowView->setSelectionHighlightStyle(highlightStyle);
    rowView->setSelected(isRowSelected(row));
    const auto dataSource = source.lock();
    // One slot per column, so indexes match columns; hidden or empty columns stay null.
    ShownRow shown{rowView, std::vector<std::shared_ptr<NSView>>(columns.size()), {}};
    for (int column = 0; column < numberOfColumns(); ++column) {
        NSTableColumn& tableColumn = *columns[static_cast<std::size_t>(column)];
        // Without a delegate the row has no cells.
        if (tableColumn.isHidden() || !tableDelegate)
            continue;
        auto view = tableDelegate->viewForTableColumn(*this, tableColumn, row);
        if (!view)
            continue;
        const CGRect cell = frameOfCellAtColumn(column, row);
        // The cell's frame is in the row view's space: the column's x, at y 0.
        view->setFrame({{cell.origin.x, 0}, cell.size});
        // Only NSTableCellView gets a value, and only when the data source gives one.
        if (auto* cellView = dynamic_cast<NSTableCellView*>(view.get()); cellView && dataSource)
            if (auto value = dataSource->objectValueForTableColumn(*this, tableColumn, row))
                cellView->setObjectValue(std::move(*value));
        rowView->addSubview(view);
        shown.cellViews[static_cast<std::size_t>(column)] = std::move(view);
    }
    // Views returned by the hook are kept so that recycle removes and pools them with the row.
    shown.addedViews = arrangeRow(row, *rowView, shown.cellViews);
    addSubview(rowView);
    return shown;
}

std::vector<std::shared_ptr<NSView>> NSTableView::arrangeRow(int, NSTableRowView&, const std::vector<std::shared_ptr<NSView>>&)
{
    // The base table adds no views of its own to a row.
    return {};
}

void NSTableView::recycle(const ShownRow& shown)
{
    shown.rowView->removeFromSuperview();
    shown.rowView->row = -1;
    for (const auto* views : {&shown.cellViews, &shown.addedViews})
        for (const auto& view : *views) {
            if (!view)
                continue;
            view->removeFromSuperview();
            // Views with no identifier are dropped rather than pooled; the pool's shared pointers
            // keep the pooled views alive.
            if (!view->identifier().empty())
                reusable[view->identifier()].push_back(view);
        }
    if (!shown.rowView->identifier().empty())
        reusable[shown.rowView->identifier()].push_back(shown.rowView);
}

void NSTableView::recycleAllRows()
{
    for (const auto& [row, shown] : shownRows)
        recycle(shown);
    shownRows.clear();
}

void NSTableView::drawRect(CGRect dirtyRect)
{
    // With no background colour, the table draws nothing.
    if (!background)
        return;
    CoreGraphics::CGContext& cg = NSGraphicsContext::current()->cgContext();
    cg.setFillColor(background->cgColor());
    cg.fill(dirtyRect);
}

void NSTableView::selectClickedRow(int row, NSEventModifierFlags modifiers)
{
    // Command or Control toggles and Shift extends, both only while multiple selection is allowed.
    // Toggling is tested first, so it wins over Shift.
    const bool toggling = multipleSelection && (modifiers & (NSEventModifierFlagCommand | NSEventModifierFlagControl)) != 0;
    const bool extending = multipleSelection && (modifiers & NSEventModifierFlagShift) != 0;
    // A plain click on no row clears the selection; a modified click on no row keeps it.
    if (row < 0) {
        if (!toggling && !extending)
            changeSelection({});
        return;
    }
    if (toggling) {
        anchorRow = leadRow = row;
        if (!isRowSelected(row))
            selectRowIndexes({row}, true);
        else
            deselectRow(row);
    } else if (extending && anchorRow >= 0) {
        leadRow = row;
        // Replaces the selection with every row from the anchor to the clicked row. With the
        // anchor at 2, a click on 5 selects 2 to 5, and a click on 0 selects 0 to 2.
        changeSelection(Foundation::IndexSet::range(std::min(anchorRow, row), std::max(anchorRow, row) + 1));
    } else {
        // selectRowIndexes also moves the anchor and lead to the row.
        selectRowIndexes({row}, false);
    }
}

void NSTableView::moveSelection(int by, bool extending)
{
    const int rows = numberOfRows();
    if (rows == 0)
        return;
    // With no usable lead or selected row, Down goes to the first row and Up to the last.
    // Otherwise the move is clamped: from row 9 of 10, Down stays on 9.
    const int from = leadRow >= 0 && leadRow < rows ? leadRow : selectedRow();
    const int to = from < 0 ? (by > 0 ? 0 : rows - 1) : std::clamp(from + by, 0, rows - 1);
    // Shift extends from the anchor to the new lead; without a valid anchor, the row is selected
    // alone.
    if (extending && multipleSelection && anchorRow >= 0 && anchorRow < rows) {
        leadRow = to;
        changeSelection(Foundation::IndexSet::range(std::min(anchorRow, to), std::max(anchorRow, to) + 1));
    } else {
        selectRowIndexes({to}, false);
    }
    scrollRowToVisible(to);
}

void NSTableView::noteClickedCell(const NSEvent& event)
{
    // The click's window location is converted to the table's space; clicked is -1 when no row is
    // there.
    clicked = rowAtPoint(convertPoint(event.locationInWindow(), nullptr));
}

void NSTableView::mouseDown(const NSEvent& event)
{
    // A click makes the table first responder, so the arrow keys reach keyDown.
    if (const auto window = this->window(); window && window->firstResponder().get() != this)
        window->makeFirstResponder(shared_from_this());
    noteClickedCell(event);
    // mouseUp sends the action only after a mouseDown on this table.
    clicking = true;
    selectClickedRow(clicked, event.eventModifierFlags());
}

void NSTableView::rightMouseDown(const NSEvent& event)
{
    noteClickedCell(event);
    NSControl::rightMouseDown(event);
}

// Dragging does not change the selection.
void NSTableView::mouseDragged(const NSEvent&) {}

void NSTableView::mouseUp(const NSEvent&)
{
    // Clears the flag, so each mouseDown sends the action at most once.
    if (!std::exchange(clicking, false))
        return;
    sendAction(action(), target());
}

void NSTableView::keyDown(const NSEvent& event)
{
    const auto key = event.specialKey();
    const bool extending = (event.eventModifierFlags() & NSEventModifierFlagShift) != 0;
    if (key == NSEventSpecialKey::downArrow)
        moveSelection(1, extending);
    else if (key == NSEventSpecialKey::upArrow)
        moveSelection(-1, extending);
    else
        NSControl::keyDown(event);
}

} // namespace AppKit

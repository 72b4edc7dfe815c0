#pragma once

#include <any>
#include <memory>
#include <optional>

namespace AppKit {

class NSTableColumn;
class NSTableRowView;
class NSTableView;
class NSView;

// What a table shows: how many rows, and optionally each cell's value. Main thread.
class NSTableViewDataSource {
public:
    virtual ~NSTableViewDataSource() = default;

    virtual int numberOfRowsInTableView(NSTableView& tableView) = 0;
    // The value the table gives the cell view (an NSTableCellView) of the column and row after
    // the delegate made it; none leaves the cell view's value as it is.
    virtual std::optional<std::any> objectValueForTableColumn(NSTableView& tableView, NSTableColumn& tableColumn, int row)
    {
        (void)tableView, (void)tableColumn, (void)row;
        return std::nullopt;
    }
};

// How a table shows its rows: the views it puts in them. Main thread.
class NSTableViewDelegate {
public:
    virtual ~NSTableViewDelegate() = default;

    // The view for the cell of the column and row, usually from makeViewWithIdentifier so that it
    // is reused; null leaves the cell empty.
    virtual std::shared_ptr<NSView> viewForTableColumn(NSTableView& tableView, NSTableColumn& tableColumn, int row)
    {
        (void)tableView, (void)tableColumn, (void)row;
        return nullptr;
    }
    // The view that holds the row's cells and draws its selection; null: a plain NSTableRowView.
    virtual std::shared_ptr<NSTableRowView> rowViewForRow(NSTableView& tableView, int row)
    {
        (void)tableView, (void)row;
        return nullptr;
    }
};

} // namespace AppKit

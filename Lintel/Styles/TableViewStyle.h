#pragma once

#include "Lintel/Styles/ControlStyle.h"

namespace Lintel {

// The look of a table: its row, selected row and header backgrounds, and the row text colours.
// Main thread.
class TableViewStyle : public ControlStyle {
public:
    TableViewStyle();

    std::shared_ptr<AppKit::NSColor> rowBackgroundColor() const { return stored.rowBackgroundColor; }
    void setRowBackgroundColor(std::shared_ptr<AppKit::NSColor> color) { stored.rowBackgroundColor = std::move(color); }
    std::shared_ptr<AppKit::NSColor> selectedRowBackgroundColor() const { return stored.selectedRowBackgroundColor; }
    void setSelectedRowBackgroundColor(std::shared_ptr<AppKit::NSColor> color) { stored.selectedRowBackgroundColor = std::move(color); }
    std::shared_ptr<AppKit::NSColor> headerBackgroundColor() const { return stored.headerBackgroundColor; }
    void setHeaderBackgroundColor(std::shared_ptr<AppKit::NSColor> color) { stored.headerBackgroundColor = std::move(color); }

    // `selectedRowBackgroundColor` when `selected` is set, else `rowBackgroundColor`.
    std::shared_ptr<AppKit::NSColor> rowBackgroundColorFor(StyledControlState state) const;

private:
    struct {
        std::shared_ptr<AppKit::NSColor> rowBackgroundColor;
        std::shared_ptr<AppKit::NSColor> selectedRowBackgroundColor;
        std::shared_ptr<AppKit::NSColor> headerBackgroundColor;
    } stored;
};

} // namespace Lintel

#pragma once

#include "AppKit/NSObject.h"
#include "AppKit/NSTableHeaderCell.h"

#include "CoreGraphics/CGGeometry.h"

#include <memory>
#include <string>

namespace AppKit {

class NSTableView;

// One column of a table: its identifier, its width, whether it is shown, and the cell its header
// draws. Held by shared pointer. Main thread.
class NSTableColumn : public NSObject {
public:
    // A shown column 100 points wide whose header cell has no title.
    explicit NSTableColumn(std::string identifier);

    const std::string& identifier() const { return columnIdentifier; }
    // The header cell's text.
    std::string title() const { return cell->stringValue(); }
    void setTitle(const std::string& title);
    // In points, 0 or more; a new width lays the table out again.
    CoreGraphics::CGFloat width() const { return columnWidth; }
    void setWidth(CoreGraphics::CGFloat width);
    // A hidden column takes no room and shows nothing; shown when created. Its table lays itself
    // out again.
    bool isHidden() const { return hidden; }
    void setHidden(bool isHidden);

    // What the header draws for the column; setting none keeps the cell it has.
    virtual std::shared_ptr<NSTableHeaderCell> headerCell() const { return cell; }
    virtual void setHeaderCell(std::shared_ptr<NSTableHeaderCell> headerCell);

    // The table the column belongs to; null when none.
    NSTableView* tableView() const { return table; }

private:
    friend class NSTableView;
    // The table lays itself out again.
    void tellTable();

    std::string columnIdentifier;
    std::shared_ptr<NSTableHeaderCell> cell;
    CoreGraphics::CGFloat columnWidth = 100;
    bool hidden = false;
    NSTableView* table = nullptr;
};

} // namespace AppKit

#pragma once

#include "Lintel/Styles/TableViewStyle.h"

#include "AppKit/NSTableHeaderView.h"

#include <memory>

namespace Lintel {

// A table header with a class-level table view style that its users may replace; the header
// itself draws as the base does. Main thread.
class StyledTableHeaderView : public AppKit::NSTableHeaderView {
public:
    StyledTableHeaderView();
    explicit StyledTableHeaderView(CoreGraphics::CGRect frame);

    // One style with the defaults, made on first use and shared until replaced.
    static std::shared_ptr<TableViewStyle> style();
    static void setStyle(std::shared_ptr<TableViewStyle> style);
};

} // namespace Lintel

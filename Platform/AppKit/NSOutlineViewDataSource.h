#pragma once

#include <memory>

namespace AppKit {

// An item of an outline view: an object of the data source, told apart by identity. The null
// item stands for the invisible root.
using NSOutlineViewItem = std::shared_ptr<void>;

// Tells an outline view what its tree holds. Main thread.
class NSOutlineViewDataSource {
public:
    virtual ~NSOutlineViewDataSource() = default;

    virtual int numberOfChildrenOfItem(const NSOutlineViewItem& item) = 0;
    virtual NSOutlineViewItem child(int index, const NSOutlineViewItem& ofItem) = 0;
    virtual bool isItemExpandable(const NSOutlineViewItem& item) = 0;
};

} // namespace AppKit

#pragma once

#include "AppKit/NSTextField.h"
#include "AppKit/NSView.h"

#include <any>
#include <memory>

namespace AppKit {

// A view for one cell of a view-based table: it carries the cell's value and usually shows it in
// a text field among its subviews. Main thread.
class NSTableCellView : public NSView {
public:
    using NSView::NSView;

    // The field that shows the value; held weakly (the cell view holds it as a subview). None
    // when created.
    std::shared_ptr<NSTextField> textField() const { return field.lock(); }
    void setTextField(const std::shared_ptr<NSTextField>& textField) { field = textField; }

    // The value the cell shows, as its table's data source gave it; empty when created.
    const std::any& objectValue() const { return value; }
    virtual void setObjectValue(std::any objectValue) { value = std::move(objectValue); }

private:
    std::weak_ptr<NSTextField> field;
    std::any value;
};

} // namespace AppKit

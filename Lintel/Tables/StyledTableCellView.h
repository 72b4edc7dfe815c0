#pragma once

#include "Lintel/Styles/Selectable.h"
#include "Lintel/Styles/StyledControl.h"
#include "Lintel/Styles/TableViewStyle.h"

#include "AppKit/NSButton.h"
#include "AppKit/NSTableCellView.h"

#include <memory>

namespace Lintel {

// The library's cell view: selecting it recolours its text field for the state and selects the
// Selectable views inside it; a new value or a reuse empties the text. Set the value before the
// text: the value empties it. Main thread.
class StyledTableCellView : public AppKit::NSTableCellView, public StyledControl<TableViewStyle>, public Selectable {
public:
    StyledTableCellView();

    // One style with the defaults, made on first use.
    static std::shared_ptr<TableViewStyle> style();
    std::shared_ptr<TableViewStyle> classStyle() const override { return style(); }
    // Default and selected when selected, else default.
    StyledControlState controlState() const override;

    // False when created. Every assignment recolours the text field and passes the state on.
    bool isSelected() const override { return selected; }
    void setSelected(bool isSelected) override;

    // The base's, then a reuse.
    void setObjectValue(std::any objectValue) override;
    // Empties the text field and gives it the colour of the current state.
    void prepareForReuse() override;
    // The text field's left edge plus its text's width, less the view's alignment insets; no
    // height of its own. The base's without a text field.
    CoreGraphics::CGSize intrinsicContentSize() const override;

    // The first button tagged 1000 (an outline view's disclosure button) beside the cell view in
    // its row; null when none.
    std::shared_ptr<AppKit::NSButton> disclosureButton() const;

private:
    void recolourText();

    bool selected = false;
};

} // namespace Lintel

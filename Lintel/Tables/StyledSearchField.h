#pragma once

#include "Lintel/Tables/StyledSearchFieldCell.h"

#include "AppKit/NSSearchField.h"

#include <memory>

namespace Lintel {

// The library's search field: drawn by a StyledSearchFieldCell (or no cell), sized from its
// bezel image, with the library's rounded focus ring over its bounds. Main thread.
class StyledSearchField : public AppKit::NSSearchField {
public:
    StyledSearchField() = default;

    // Also turns the field by -1 degree and back at once: no net rotation.
    void initWithFrame(CoreGraphics::CGRect frame) override;

    // StyledSearchFieldCell; setting a cell class hands it to the search field's class setter.
    AppKit::NSCellClass cellClass() const override;
    static void setCellClass(AppKit::NSCellClass cellClass);
    // A StyledSearchFieldCell or none: any other cell stops the process.
    void setCell(std::shared_ptr<AppKit::NSCell> cell) override;
    // The cell as the styled one; null when there is none.
    StyledSearchFieldCell* styledCell() const { return dynamic_cast<StyledSearchFieldCell*>(cell().get()); }

    // Copied into the cell, and redrawn; true when created. Setting it without a cell stops the
    // process.
    bool verticallyCenter() const { return centred; }
    void setVerticallyCenter(bool verticallyCenter);

    // The search style's with a styled cell, else the inherited ones.
    AppKit::NSEdgeInsets alignmentRectInsets() const override;
    // When bezeled, at least the bezel image's size, less the alignment insets.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    CoreGraphics::CGRect focusRingMaskBounds() const override;
    // The cell, then the ring when the field has the keyboard in a key window.
    void drawRect(CoreGraphics::CGRect dirtyRect) override;

private:
    bool centred = true;
};

} // namespace Lintel

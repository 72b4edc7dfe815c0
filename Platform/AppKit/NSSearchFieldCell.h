#pragma once

#include "AppKit/NSButtonCell.h"
#include "AppKit/NSTextFieldCell.h"

#include <memory>

namespace AppKit {

// The cell of a search field: a text cell between two button cells, the search button (a
// magnifier) at the left end and the cancel button (a cross in a disc) at the right end, each a
// square strip as high as the frame, at most 22 points wide. The text lies between them, and
// the field editor there too, so a click on either button reaches the field. Main thread.
class NSSearchFieldCell : public NSTextFieldCell {
public:
    // Also makes the two button cells, each showing its image alone, borderless.
    void initTextCell(const std::string& string) override;

    // Either may be taken away (null): its strip is then the zero rectangle.
    const std::shared_ptr<NSButtonCell>& searchButtonCell() const { return searchButton; }
    void setSearchButtonCell(std::shared_ptr<NSButtonCell> cell) { searchButton = std::move(cell); }
    const std::shared_ptr<NSButtonCell>& cancelButtonCell() const { return cancelButton; }
    void setCancelButtonCell(std::shared_ptr<NSButtonCell> cell) { cancelButton = std::move(cell); }

    virtual CoreGraphics::CGRect searchButtonRectForBounds(CoreGraphics::CGRect rect) const;
    virtual CoreGraphics::CGRect cancelButtonRectForBounds(CoreGraphics::CGRect rect) const;
    // The drawing rectangle between the two buttons.
    virtual CoreGraphics::CGRect searchTextRectForBounds(CoreGraphics::CGRect rect) const;
    // The inherited one between the two buttons, where the field editor goes.
    CoreGraphics::CGRect drawingRectForBounds(CoreGraphics::CGRect rect) const override;
    // The search text rectangle.
    CoreGraphics::CGRect titleRectForBounds(CoreGraphics::CGRect rect) const override;
    // The search button, the text as a text cell draws it, and the cancel button while there is
    // text.
    void drawInteriorWithFrame(CoreGraphics::CGRect frame, NSView& view) override;

private:
    CoreGraphics::CGRect betweenButtons(CoreGraphics::CGRect drawing, CoreGraphics::CGRect bounds) const;

    std::shared_ptr<NSButtonCell> searchButton;
    std::shared_ptr<NSButtonCell> cancelButton;
};

} // namespace AppKit

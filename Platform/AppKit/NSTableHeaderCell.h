#pragma once

#include "AppKit/NSTextFieldCell.h"

#include <memory>
#include <optional>
#include <string>

namespace AppKit {

// The cell a table's header draws for a column: the title on the header's background, with a
// separator line along its right edge. Made with makeTextCell<NSTableHeaderCell>(title). Main
// thread.
class NSTableHeaderCell : public NSTextFieldCell {
public:
    NSTableHeaderCell() = default;

    // The header's look: 11-point system font in the control text colour on the control
    // background.
    void initTextCell(const std::string& string) override;
    // A new cell of the same class and fields; the colours, font and image are shared with this
    // one.
    virtual std::shared_ptr<NSTableHeaderCell> copy() const;

    // A title set with its attributes is drawn as set, until the next string value.
    NSAttributedString attributedStringValue() const override;
    void setAttributedStringValue(NSAttributedString string);
    void setStringValue(const std::string& string) override;

    // Four points in from the left and right, centred on the title's height.
    CoreGraphics::CGRect titleRectForBounds(CoreGraphics::CGRect rect) const override;
    void drawWithFrame(CoreGraphics::CGRect frame, NSView& view) override;

protected:
    NSTableHeaderCell(const NSTableHeaderCell&) = default;

private:
    std::optional<NSAttributedString> attributedTitle;
};

} // namespace AppKit

#pragma once

#include "Lintel/Styles/Validating.h"
#include "Lintel/Styles/ValidatingField.h"
#include "Lintel/Tables/SimpleTextViewPopover.h"
#include "Lintel/Tables/StyledTextField.h"

#include <optional>
#include <string>

namespace Lintel {

// A styled cell that shows when its value is invalid: the style's invalid look (bit 128).
class ValidatingTextFieldCell : public StyledTextFieldCell, public Validating {
public:
    // True when created.
    bool isValid() const override { return valid; }
    void setValid(bool isValid) { valid = isValid; }

private:
    bool valid = true;
};

// A styled field that shows an invalid value in its look, and its owner's message in a popover
// above it while it has the keyboard focus. The owner decides validity and the message; the
// message alone decides whether the popover shows. Main thread.
class ValidatingTextField : public StyledTextField, public ValidatingField {
public:
    // Always ValidatingTextFieldCell.
    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<ValidatingTextFieldCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { StyledTextField::setCellClass(cellClass); }
    // Only a ValidatingTextFieldCell: any other cell, or none, stops the process.
    void setCell(std::shared_ptr<AppKit::NSCell> cell) override;

    std::shared_ptr<AppKit::NSTextField> textField() const override;
    // Copied into the cell; the field redraws. True when created.
    bool isValid() const override { return valid; }
    void setValid(bool isValid) override;
    // Shown at the next text or focus change.
    std::optional<std::string> message() const override { return currentMessage; }
    void setMessage(std::optional<std::string> message) override { currentMessage = std::move(message); }
    std::optional<std::string> toolTip() const override { return NSView::toolTip(); }
    void setToolTip(std::optional<std::string> toolTip) override { NSView::setToolTip(std::move(toolTip)); }

    const SimpleTextViewPopoverController& popoverController() const { return controller; }

    void textDidChange(const Foundation::Notification& notification) override;

protected:
    void firstResponderStatusDidChange(bool isFirstResponder) override;

private:
    void updateMessagePopover();

    bool valid = true;
    std::optional<std::string> currentMessage;
    SimpleTextViewPopoverController controller;
};

} // namespace Lintel

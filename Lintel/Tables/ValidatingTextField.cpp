/*
 * Gives a styled text field a validity flag and an optional message. setValid copies the flag into
 * the cell and asks for a redraw. Each text change and each focus change passes the focus state,
 * the current message and the field itself to the popover controller. setCell refuses any cell
 * that is not a ValidatingTextFieldCell.
 */
#include "Lintel/Tables/ValidatingTextField.h"

#include "Lintel/Extensions/ViewHierarchy.h"

#include "Foundation/FatalError.h"

namespace Lintel {

void ValidatingTextField::setCell(std::shared_ptr<AppKit::NSCell> cell)
{
    // A null cell also fails this cast. The check runs before the base call, so a cell of the
    // wrong class is never installed.
    if (dynamic_cast<ValidatingTextFieldCell*>(cell.get()) == nullptr)
        Foundation::fatalError("ValidatingTextField takes only a ValidatingTextFieldCell");
    StyledTextField::setCell(std::move(cell));
}

std::shared_ptr<AppKit::NSTextField> ValidatingTextField::textField() const
{
    // In a const method, shared_from_this yields a pointer to const. The casts hand back this same
    // field as a mutable NSTextField.
    return std::const_pointer_cast<AppKit::NSTextField>(std::static_pointer_cast<const AppKit::NSTextField>(shared_from_this()));
}

void ValidatingTextField::setValid(bool isValid)
{
    valid = isValid;
    // If the cast fails and the cell is not a ValidatingTextFieldCell, the cell is left alone, but
    // the field's own flag still changes.
    if (auto* cell = dynamic_cast<ValidatingTextFieldCell*>(this->cell().get()))
        cell->setValid(isValid);
    setNeedsDisplay(true);
}

void ValidatingTextField::textDidChange(const Foundation::Notification& notification)
{
    StyledTextField::textDidChange(notification);
    updateMessagePopover();
}

void ValidatingTextField::firstResponderStatusDidChange(bool) { updateMessagePopover(); }

void ValidatingTextField::updateMessagePopover() { controller.update(isFirstResponder(*this), currentMessage, *this); }

} // namespace Lintel

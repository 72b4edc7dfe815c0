#pragma once

#include "AppKit/NSSearchFieldCell.h"
#include "AppKit/NSTextField.h"

namespace AppKit {

// A text field for a search: drawn by an NSSearchFieldCell. It sends its action at every change
// of its text, on Return, and when a click on the cancel button or Escape clears the text; an
// edit that ends otherwise sends nothing more. Escape in an empty field ends editing. Main thread.
class NSSearchField : public NSTextField {
public:
    using NSTextField::NSTextField;

    // The class of the cell a new search field makes: NSSearchFieldCell unless set otherwise.
    static NSCellClass cellClassOfSearchFields();
    static void setCellClass(NSCellClass cellClass);
    NSCellClass cellClass() const override { return cellClassOfSearchFields(); }

    // A press on the cancel button while there is text clears it (the field editor's too) and
    // sends the action; elsewhere it edits the text.
    void mouseDown(const NSEvent& event) override;
    void textDidChange(const Foundation::Notification& notification) override;
    // Escape ("cancelOperation:") while there is text clears it and sends the action; in an empty
    // field it is left to the field editor, which ends editing.
    bool doCommandBySelector(const Selector& selector) override;

protected:
    bool sendsActionAtEnd(NSTextMovement movement, bool changed) const override;

private:
    // Empties the field (and its editor) and sends the action with the empty text.
    void clear();
    NSSearchFieldCell* searchCell() const { return dynamic_cast<NSSearchFieldCell*>(cell().get()); }
};

} // namespace AppKit

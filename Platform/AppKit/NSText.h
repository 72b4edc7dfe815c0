#pragma once

#include "AppKit/NSResponder.h"

#include <memory>

namespace AppKit {

class NSTextField;

// A window's field editor: the one text view that edits whichever text field is being edited,
// taking the keyboard in its place. Main thread.
class NSText : public NSResponder {
public:
    // The field being edited; null when none.
    std::shared_ptr<NSTextField> editedField() const { return field.lock(); }
    void setEditedField(const std::shared_ptr<NSTextField>& editedField) { field = editedField; }

    // Giving up the keyboard ends the edit.
    bool resignFirstResponder() override
    {
        field.reset();
        return true;
    }

private:
    std::weak_ptr<NSTextField> field;
};

} // namespace AppKit

#pragma once

#include "AppKit/NSText.h"
#include "AppKit/NSView.h"

#include <memory>

namespace AppKit {

// A field of editable text. While it is edited its window's field editor has the keyboard in its
// place. Main thread.
class NSTextField : public NSView {
public:
    using NSView::NSView;

    // Starts editing: the window's field editor takes the keyboard for this field. Nothing
    // happens outside a window.
    void selectText();
    // The field editor while this field is edited; null otherwise.
    std::shared_ptr<NSText> currentEditor() const;
};

} // namespace AppKit

#pragma once

#include "AppKit/NSControlStateValue.h"

namespace AppKit {

// What a control draws and tracks with: its state, whether it takes input, and whether it is
// pressed. Subclasses may answer the three from elsewhere. Main thread.
class NSCell {
public:
    NSCell() = default;
    virtual ~NSCell() = default;
    NSCell(const NSCell&) = delete;
    NSCell& operator=(const NSCell&) = delete;

    // Off when created.
    virtual NSControlStateValue state() const { return cellState; }
    virtual void setState(NSControlStateValue state) { cellState = state; }
    // True when created.
    virtual bool isEnabled() const { return enabled; }
    virtual void setEnabled(bool isEnabled) { enabled = isEnabled; }
    // True while the mouse holds the cell down; false when created.
    virtual bool isHighlighted() const { return highlighted; }
    virtual void setHighlighted(bool isHighlighted) { highlighted = isHighlighted; }

private:
    NSControlStateValue cellState = NSControlStateValueOff;
    bool enabled = true;
    bool highlighted = false;
};

} // namespace AppKit

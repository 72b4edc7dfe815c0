#pragma once

#include "AppKit/NSObject.h"
#include "AppKit/NSView.h"

#include <memory>
#include <optional>

namespace AppKit {

// A view the user acts on: each action sends the control's action message to its target, or up
// the responder chain when it has none. Main thread.
class NSControl : public NSView {
public:
    using NSView::NSView;

    // Held weakly.
    std::shared_ptr<NSObject> target() const { return controlTarget.lock(); }
    void setTarget(const std::shared_ptr<NSObject>& target) { controlTarget = target; }
    const std::optional<Selector>& action() const { return controlAction; }
    void setAction(std::optional<Selector> action) { controlAction = std::move(action); }

    // 0 when created.
    virtual double doubleValue() const { return value; }
    virtual void setDoubleValue(double doubleValue) { value = doubleValue; }
    // True when created.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled) { enabled = isEnabled; }

    // Sends the action through the application with this control as sender; false when none
    // answered or there is no action.
    bool sendAction(const std::optional<Selector>& action, const std::shared_ptr<NSObject>& target);

private:
    std::weak_ptr<NSObject> controlTarget;
    std::optional<Selector> controlAction;
    double value = 0;
    bool enabled = true;
};

} // namespace AppKit

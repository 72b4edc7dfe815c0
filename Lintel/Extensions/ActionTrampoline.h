#pragma once

#include "AppKit/NSControl.h"

#include <functional>
#include <memory>

namespace Lintel {

namespace detail {

// The key under which a control keeps its closure action: one fixed address for the process.
const void* actionTrampolineKey();

} // namespace detail

// The target that turns a control's action into a call of a closure with the control.
template <class T>
class ActionTrampoline : public AppKit::NSObject {
public:
    static inline const AppKit::Selector actionSelector = "actionWithSender:";

    ActionTrampoline() = delete;
    explicit ActionTrampoline(std::function<void(T&)> action) : action(std::move(action)) {}

    bool tryToPerform(const AppKit::Selector& message, const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        if (message != actionSelector)
            return NSObject::tryToPerform(message, sender);
        action(static_cast<T&>(*sender));
        return true;
    }

private:
    std::function<void(T&)> action;
};

// Makes the closure the control's action; the control keeps it, replacing any closure given
// before. Main thread.
template <std::derived_from<AppKit::NSControl> T>
void setActionHandler(T& control, std::function<void(T&)> action)
{
    auto trampoline = std::make_shared<ActionTrampoline<T>>(std::move(action));
    control.setTarget(trampoline);
    control.setAction(ActionTrampoline<T>::actionSelector);
    control.setAssociatedObject(detail::actionTrampolineKey(), std::move(trampoline), AppKit::AssociationPolicy::retain);
}

} // namespace Lintel

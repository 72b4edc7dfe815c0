#pragma once

#include "SwiftUI/EventModifiers.h"

#include <functional>

namespace SwiftUI {

// A click, or `count` clicks in quick succession, that ends where it began (the pointer moves less
// than 4 points). A count of 1 is recognised on every click, a higher count on the click that
// reaches it. The action runs when the button comes up.
class TapGesture {
public:
    explicit TapGesture(int count = 1)
        : tapCount(count)
    {}

    // The same gesture, recognised only while these modifier keys are held as the click begins.
    TapGesture modifiers(EventModifiers required) const
    {
        TapGesture gesture = *this;
        gesture.required = required;
        return gesture;
    }
    TapGesture onEnded(std::function<void()> action) const
    {
        TapGesture gesture = *this;
        gesture.ended = std::move(action);
        return gesture;
    }

    int count() const { return tapCount; }
    EventModifiers requiredModifiers() const { return required; }
    const std::function<void()>& endedAction() const { return ended; }

private:
    int tapCount;
    EventModifiers required;
    std::function<void()> ended;
};

} // namespace SwiftUI

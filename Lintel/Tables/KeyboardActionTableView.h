#pragma once

#include "AppKit/NSTableView.h"

#include <optional>
#include <vector>

namespace Lintel {

// A table that sends its keyboard action to its target when Return or keypad Enter is released,
// whatever modifier keys are held: once per release, nothing while the key is held. Main thread.
class KeyboardActionTableView : public AppKit::NSTableView {
public:
    // Sets the triggers and clears the action, then the table.
    void initWithFrame(CoreGraphics::CGRect frame) override;

    // None when created.
    const std::optional<AppKit::Selector>& keyboardAction() const { return action; }
    void setKeyboardAction(std::optional<AppKit::Selector> keyboardAction) { action = std::move(keyboardAction); }

    // The base's, then the action for a trigger key.
    void keyUp(const AppKit::NSEvent& event) override;

private:
    std::vector<AppKit::NSEventSpecialKey> keyboardActionTriggers{AppKit::NSEventSpecialKey::carriageReturn,
                                                                  AppKit::NSEventSpecialKey::enter};
    std::optional<AppKit::Selector> action;
};

} // namespace Lintel

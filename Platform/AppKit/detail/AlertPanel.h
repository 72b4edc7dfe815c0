#pragma once

#include "AppKit/NSAlert.h"

#include <functional>
#include <memory>

namespace AppKit {
class NSWindow;
}

namespace AppKit::detail {

// Shows the alert on the display as a window of its own in front of the application's main
// window, over its middle and no wider than it: the message in bold, the informative text under
// it, wrapped, and the buttons along the bottom, the first on the right as the default. Events run meanwhile, but only the alert takes clicks and keys until
// a button answers it: a click, Return for the first button, Escape for the last. Main thread.
NSModalResponse runAlertPanel(const NSAlert& alert);

// Shows the alert the same way in front of the window (null: of none), without waiting: the first
// answer closes it and goes to `answered`. Returns the alert's window.
std::shared_ptr<NSWindow> beginAlertSheet(const NSAlert& alert, const std::shared_ptr<NSWindow>& window,
                                          std::function<void(NSModalResponse)> answered);
// Closes an alert's window and gives the keyboard back to the window it was in front of.
void closeAlertWindow(NSWindow& panel);

} // namespace AppKit::detail

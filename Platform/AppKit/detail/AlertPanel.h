#pragma once

#include "AppKit/NSAlert.h"

namespace AppKit::detail {

// Shows the alert on the display as a window of its own in front of the others: the message in
// bold, the informative text under it, wrapped, and the buttons along the bottom, the first on
// the right as the default. Events run meanwhile, but only the alert takes clicks and keys until
// a button answers it: a click, Return for the first button, Escape for the last. Main thread.
NSModalResponse runAlertPanel(const NSAlert& alert);

} // namespace AppKit::detail

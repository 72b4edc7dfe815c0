/*
 * Asks the current display for its main screen; null when no display exists.
 */
#include "AppKit/NSScreen.h"

#include "AppKit/detail/Display.h"

namespace AppKit {

std::shared_ptr<NSScreen> NSScreen::main()
{
    const detail::Display* display = detail::Display::current();
    return display ? display->mainScreen() : nullptr;
}

} // namespace AppKit

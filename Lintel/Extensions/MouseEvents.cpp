/*
 * Classifies mouse events and reads the live button state from pressedMouseButtons, a bit mask
 * whose bit 0 is the left button and bit 1 the right.
 */
#include "Lintel/Extensions/MouseEvents.h"

namespace Lintel {

using AppKit::NSEventType;

bool isContextClick(const AppKit::NSEvent& event)
{
    switch (event.type()) {
    case NSEventType::rightMouseDown:
        return true;
    case NSEventType::leftMouseDown:
        return (event.eventModifierFlags() & AppKit::NSEventModifierFlagControl) != 0;
    default:
        return false;
    }
}

bool isLeftButtonPressed() { return (AppKit::NSEvent::pressedMouseButtons() & 1U) != 0; }

bool isRightButtonPressed() { return (AppKit::NSEvent::pressedMouseButtons() & 2U) != 0; }

} // namespace Lintel

#include "AppKit/NSEvent.h"

namespace AppKit {

namespace {

NSEventModifierFlags currentFlags = 0;
unsigned currentButtons = 0;

} // namespace

NSEvent NSEvent::mouseEvent(NSEventType type, CGPoint location, NSEventModifierFlags modifierFlags, double timestamp,
                            int clickCount)
{
    NSEvent event;
    event.eventType = type;
    event.location = location;
    event.flags = modifierFlags;
    event.time = timestamp;
    event.clicks = clickCount;
    return event;
}

NSEvent NSEvent::keyEvent(NSEventType type, NSEventModifierFlags modifierFlags, double timestamp, std::string characters,
                          bool isARepeat)
{
    NSEvent event;
    event.eventType = type;
    event.flags = modifierFlags;
    event.time = timestamp;
    event.text = std::move(characters);
    event.repeated = isARepeat;
    return event;
}

NSEventModifierFlags NSEvent::modifierFlags() { return currentFlags; }

void NSEvent::noteModifierFlags(NSEventModifierFlags flags) { currentFlags = flags; }

unsigned NSEvent::pressedMouseButtons() { return currentButtons; }

void NSEvent::notePressedMouseButtons(unsigned buttons) { currentButtons = buttons; }

} // namespace AppKit

/*
 * Builds input events as plain values through factory functions, each filling only the fields its
 * kind of event carries and leaving the rest at their defaults. The longer factories start from
 * the shorter mouse or key ones and then add the window, button, key code, tracking area or scroll
 * deltas. A special key is recognised by encoding its code point as UTF-8 and comparing that with
 * the event's text. The held modifiers and pressed buttons live on the application object: the
 * readers give zero while NSApp() is null, and the note functions write through
 * NSApplication::shared().
 */
#include "AppKit/NSEvent.h"

#include "AppKit/NSApplication.h"

namespace AppKit {

namespace {

// Gives the button a mouse event's type implies: 1 for right-button types, 2 for other-button
// types, and 0 for left-button types and for types of no button, such as scrollWheel.
int defaultButtonNumber(NSEventType type)
{
    switch (type) {
    case NSEventType::rightMouseDown:
    case NSEventType::rightMouseUp:
    case NSEventType::rightMouseDragged:
        return 1;
    case NSEventType::otherMouseDown:
    case NSEventType::otherMouseUp:
    case NSEventType::otherMouseDragged:
        return 2;
    default:
        return 0;
    }
}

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
    event.button = defaultButtonNumber(type);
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

NSEvent NSEvent::otherEvent(NSEventType type, CGPoint location, NSEventModifierFlags modifierFlags, double timestamp,
                            const std::shared_ptr<NSWindow>& window)
{
    NSEvent event;
    event.eventType = type;
    event.location = location;
    event.flags = modifierFlags;
    event.time = timestamp;
    event.inWindow = window;
    return event;
}

NSEvent NSEvent::mouseEvent(NSEventType type, CGPoint location, NSEventModifierFlags modifierFlags, double timestamp,
                            int clickCount, const std::shared_ptr<NSWindow>& window, int buttonNumber)
{
    // Replaces the button implied by the type, so an otherMouseDown from a fourth button can carry
    // 3.
    NSEvent event = mouseEvent(type, location, modifierFlags, timestamp, clickCount);
    event.inWindow = window;
    event.button = buttonNumber;
    return event;
}

NSEvent NSEvent::keyEvent(NSEventType type, NSEventModifierFlags modifierFlags, double timestamp, std::string characters,
                          bool isARepeat, unsigned short keyCode, const std::shared_ptr<NSWindow>& window)
{
    NSEvent event = keyEvent(type, modifierFlags, timestamp, std::move(characters), isARepeat);
    event.code = keyCode;
    event.inWindow = window;
    return event;
}

NSEvent NSEvent::enterExitEvent(NSEventType type, CGPoint location, NSEventModifierFlags modifierFlags, double timestamp,
                                const std::shared_ptr<NSWindow>& window, const std::shared_ptr<NSTrackingArea>& trackingArea)
{
    // Enter and exit events count no clicks, so their click count is 0; their button follows the
    // type's default.
    NSEvent event = mouseEvent(type, location, modifierFlags, timestamp, 0);
    event.inWindow = window;
    event.area = trackingArea;
    return event;
}

NSEvent NSEvent::scrollEvent(CGPoint location, NSEventModifierFlags modifierFlags, double timestamp, CGFloat scrollingDeltaX,
                             CGFloat scrollingDeltaY, bool hasPreciseScrollingDeltas, const std::shared_ptr<NSWindow>& window,
                             bool isDirectionInvertedFromDevice)
{
    // The type is always scrollWheel here, so the button stays 0 and the click count is 0.
    NSEvent event = mouseEvent(NSEventType::scrollWheel, location, modifierFlags, timestamp, 0);
    event.inWindow = window;
    event.scrollX = scrollingDeltaX;
    event.scrollY = scrollingDeltaY;
    event.precise = hasPreciseScrollingDeltas;
    event.inverted = isDirectionInvertedFromDevice;
    return event;
}

std::optional<NSEventSpecialKey> NSEvent::specialKey() const
{
    // Only key events can name a special key; any other event gives none, whatever its text.
    if (eventType != NSEventType::keyDown && eventType != NSEventType::keyUp)
        return std::nullopt;
    // The whole text is compared, so "\t" matches tab, while "\tx" or a typed letter matches no
    // key.
    for (const auto key : {NSEventSpecialKey::enter, NSEventSpecialKey::backTab, NSEventSpecialKey::tab,
                           NSEventSpecialKey::carriageReturn, NSEventSpecialKey::deleteBackward, NSEventSpecialKey::upArrow,
                           NSEventSpecialKey::downArrow, NSEventSpecialKey::leftArrow, NSEventSpecialKey::rightArrow,
                           NSEventSpecialKey::deleteForward, NSEventSpecialKey::home, NSEventSpecialKey::end,
                           NSEventSpecialKey::pageUp, NSEventSpecialKey::pageDown})
        if (text == characters(key))
            return key;
    return std::nullopt;
}

std::string NSEvent::characters(NSEventSpecialKey key)
{
    const auto code = static_cast<char32_t>(key);
    // Codes below 0x80 are one byte, so tab gives "\x09". For upArrow 0xF700 the bytes are
    // 0xE0|0xF = 0xEF, 0x80|(0x3DC & 0x3F) = 0x9C, and 0x80|0x00 = 0x80.
    if (code < 0x80)
        return std::string(1, static_cast<char>(code));
    // Every other special key lies in the private use area: three UTF-8 bytes.
    return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
}

NSEventModifierFlags NSEvent::modifierFlags()
{
    // The reader reports no modifiers while no application exists.
    const NSApplication* application = NSApp();
    return application != nullptr ? application->heldModifiers : 0;
}

// The new flags overwrite the previous ones, with no merging.
void NSEvent::noteModifierFlags(NSEventModifierFlags flags) { NSApplication::shared()->heldModifiers = flags; }

unsigned NSEvent::pressedMouseButtons()
{
    // The reader reports no buttons while no application exists, just as modifierFlags() does.
    const NSApplication* application = NSApp();
    return application != nullptr ? application->pressedButtons : 0;
}

void NSEvent::notePressedMouseButtons(unsigned buttons) { NSApplication::shared()->pressedButtons = buttons; }

} // namespace AppKit

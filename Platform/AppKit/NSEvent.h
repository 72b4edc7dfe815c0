#pragma once

#include "CoreGraphics/CGGeometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace AppKit {

class NSTrackingArea;
class NSWindow;

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;

enum class NSEventType {
    leftMouseDown,
    leftMouseUp,
    leftMouseDragged,
    keyDown,
    keyUp,
    rightMouseDown,
    rightMouseUp,
    rightMouseDragged,
    otherMouseDown,
    otherMouseUp,
    otherMouseDragged,
    mouseMoved,
    mouseEntered,
    mouseExited,
    scrollWheel,
    // Posted by the application itself, to end a wait for the next event.
    applicationDefined,
};

// Event types as bits, for taking only some events from the application's queue.
using NSEventMask = std::uint64_t;
inline constexpr NSEventMask NSEventMaskAny = ~NSEventMask{0};
constexpr NSEventMask NSEventMaskFromType(NSEventType type) { return NSEventMask{1} << static_cast<unsigned>(type); }

// The modifier keys held with an event, as bits.
using NSEventModifierFlags = std::uint64_t;
inline constexpr NSEventModifierFlags NSEventModifierFlagShift = 1ULL << 17;
inline constexpr NSEventModifierFlags NSEventModifierFlagControl = 1ULL << 18;
inline constexpr NSEventModifierFlags NSEventModifierFlagOption = 1ULL << 19;
inline constexpr NSEventModifierFlags NSEventModifierFlagCommand = 1ULL << 20;

// Keys that type no text, by the character their key events carry (as UTF-8 in characters()):
// control characters, or code points of the private use area for the arrows and their kin.
enum class NSEventSpecialKey : char32_t {
    enter = 0x03,
    backTab = 0x19,
    tab = 0x09,
    carriageReturn = 0x0D,
    deleteBackward = 0x7F, // the Delete key that erases what comes before the insertion point
    upArrow = 0xF700,
    downArrow = 0xF701,
    leftArrow = 0xF702,
    rightArrow = 0xF703,
    deleteForward = 0xF728,
    home = 0xF729,
    end = 0xF72B,
    pageUp = 0xF72C,
    pageDown = 0xF72D,
};

// One input event, as a value.
class NSEvent {
public:
    // A mouse event at a point in window coordinates (origin bottom left, y up); `clickCount`
    // counts the clicks in quick succession that this one belongs to (1 for a single click).
    static NSEvent mouseEvent(NSEventType type, CGPoint location, NSEventModifierFlags modifierFlags, double timestamp,
                              int clickCount);
    // A key event; `characters` is the UTF-8 text the key types ("\r" for Return, "\x1b" for
    // Escape, "\x7f" for Delete), or a special key's character. Text typed through an input method
    // comes whole in one key-down event, a composed character included.
    static NSEvent keyEvent(NSEventType type, NSEventModifierFlags modifierFlags, double timestamp, std::string characters,
                            bool isARepeat);
    // The same events as input delivers them: of a window (null: none), from a mouse button
    // (`buttonNumber` 0 the left one, 1 the right one, 2 and up the others), or from a key with the
    // platform's virtual key code (kVK_…).
    static NSEvent mouseEvent(NSEventType type, CGPoint location, NSEventModifierFlags modifierFlags, double timestamp,
                              int clickCount, const std::shared_ptr<NSWindow>& window, int buttonNumber);
    static NSEvent keyEvent(NSEventType type, NSEventModifierFlags modifierFlags, double timestamp, std::string characters,
                            bool isARepeat, unsigned short keyCode, const std::shared_ptr<NSWindow>& window);
    // The pointer came into or left a tracking area; a null area stands for the whole window.
    static NSEvent enterExitEvent(NSEventType type, CGPoint location, NSEventModifierFlags modifierFlags, double timestamp,
                                  const std::shared_ptr<NSWindow>& window, const std::shared_ptr<NSTrackingArea>& trackingArea);
    // A turn of the scroll wheel or a swipe on a touchpad: points to scroll by when the deltas are
    // precise, else lines; positive scrolls the content down and right (the wheel turned up).
    // `isDirectionInvertedFromDevice` says the user's setting turned the deltas against the
    // device's motion ("natural" scrolling).
    static NSEvent scrollEvent(CGPoint location, NSEventModifierFlags modifierFlags, double timestamp, CGFloat scrollingDeltaX,
                               CGFloat scrollingDeltaY, bool hasPreciseScrollingDeltas, const std::shared_ptr<NSWindow>& window,
                               bool isDirectionInvertedFromDevice = false);

    // An event that no input made (applicationDefined), of a window (null: none).
    static NSEvent otherEvent(NSEventType type, CGPoint location, NSEventModifierFlags modifierFlags, double timestamp,
                              const std::shared_ptr<NSWindow>& window);

    NSEventType type() const { return eventType; }
    CGPoint locationInWindow() const { return location; }
    // The window the event happened in; null when none.
    std::shared_ptr<NSWindow> window() const { return inWindow.lock(); }
    int buttonNumber() const { return button; }
    // The key's virtual code; 0 for events of no key.
    unsigned short keyCode() const { return code; }
    CGFloat scrollingDeltaX() const { return scrollX; }
    CGFloat scrollingDeltaY() const { return scrollY; }
    bool hasPreciseScrollingDeltas() const { return precise; }
    bool isDirectionInvertedFromDevice() const { return inverted; }
    // The area an entered or exited event is for; null for the window itself.
    std::shared_ptr<NSTrackingArea> trackingArea() const { return area.lock(); }
    // The modifier keys held with this event. (The class property modifierFlags() gives the keys
    // held now.)
    NSEventModifierFlags eventModifierFlags() const { return flags; }
    // Seconds since the system started.
    double timestamp() const { return time; }
    int clickCount() const { return clicks; }
    const std::string& characters() const { return text; }
    bool isARepeat() const { return repeated; }
    // The special key this key event is for; none for text and for other events.
    std::optional<NSEventSpecialKey> specialKey() const;
    // The UTF-8 characters a special key's events carry.
    static std::string characters(NSEventSpecialKey key);

    // Seconds within which presses count as one multiple click: half a second.
    static double doubleClickInterval() { return 0.5; }
    // The modifier keys held now: those of the latest event taken from the input. Main thread.
    static NSEventModifierFlags modifierFlags();
    // Whoever takes an event from the input (a window's event loop, a hosting view fed by tests)
    // records its flags here before handling it.
    static void noteModifierFlags(NSEventModifierFlags flags);
    // The mouse buttons held now, one bit each: bit 0 the left button, bit 1 the right one. Main
    // thread. Whoever takes mouse events from the input records them with notePressedMouseButtons.
    static unsigned pressedMouseButtons();
    static void notePressedMouseButtons(unsigned buttons);

private:
    NSEventType eventType = NSEventType::leftMouseDown;
    CGPoint location;
    NSEventModifierFlags flags = 0;
    double time = 0;
    int clicks = 0;
    std::string text;
    bool repeated = false;
    std::weak_ptr<NSWindow> inWindow;
    int button = 0;
    unsigned short code = 0;
    CGFloat scrollX = 0;
    CGFloat scrollY = 0;
    bool precise = false;
    bool inverted = false;
    std::weak_ptr<NSTrackingArea> area;
};

} // namespace AppKit

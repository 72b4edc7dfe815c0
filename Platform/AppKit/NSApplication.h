#pragma once

#include "AppKit/NSAppearance.h"
#include "AppKit/NSApplicationDelegate.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSMenu.h"
#include "AppKit/NSResponder.h"

#include "Foundation/Date.h"
#include "Foundation/RunLoop.h"

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>

namespace AppKit {

class NSWindow;

namespace detail {
class Display;
}

// The application cannot show windows: there is no display to connect to. The message says why.
class DisplayUnavailableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The running application: its key window, its services menu, and the delivery of action
// messages. Main thread.
class NSApplication : public NSResponder {
public:
    // The application object, made on first use.
    static std::shared_ptr<NSApplication> shared();
    // Replaces the application object (tests install a recording subclass); null removes it, and
    // with it its connection to the display.
    static void setShared(std::shared_ptr<NSApplication> application);

    NSApplication();
    ~NSApplication() override;

    // The window that takes key events; null when none.
    std::shared_ptr<NSWindow> keyWindow() const { return key.lock(); }
    // A change of key window posts NSWindowDidResignKeyNotification for the window that was key,
    // then NSWindowDidBecomeKeyNotification for the new one (null: none is key, as when the
    // application is not active).
    void setKeyWindow(const std::shared_ptr<NSWindow>& window);
    // The window the user works in: the last key window that can become main, while it is shown,
    // whether it is key now or the keyboard is elsewhere (with an alert, a panel or another
    // program). Alerts and panels belong to it. Null when none is.
    std::shared_ptr<NSWindow> mainWindow() const;

    // The window of the modal session under way (an alert waiting for its answer); null when none.
    // Only it takes input meanwhile.
    std::shared_ptr<NSWindow> modalWindow() const { return modal.lock(); }
    // Set by whatever runs the session, and given back when it ends.
    void setModalWindow(const std::shared_ptr<NSWindow>& window) { modal = window; }

    // The look chosen for the whole application; none leaves the system's.
    const std::optional<NSAppearanceName>& appearance() const { return chosenAppearance; }
    void setAppearance(std::optional<NSAppearanceName> appearance) { chosenAppearance = std::move(appearance); }
    // The look the application shows: the chosen one, else the system's light look.
    NSAppearanceName effectiveAppearance() const { return chosenAppearance.value_or(NSAppearanceNameAqua); }

    // Held weakly: whoever made it keeps it.
    std::shared_ptr<NSApplicationDelegate> delegate() const { return applicationDelegate.lock(); }
    void setDelegate(const std::shared_ptr<NSApplicationDelegate>& delegate) { applicationDelegate = delegate; }

    // The menus of the menu bar, each an item with a submenu: the application's menu first.
    const std::shared_ptr<NSMenu>& mainMenu() const { return menuBar; }
    void setMainMenu(std::shared_ptr<NSMenu> menu) { menuBar = std::move(menu); }

    // Sends the action of the main menu's item whose key equivalent the key-down event is: its key
    // with exactly the item's modifier keys, Control or Command among them. False when none is.
    // Every key-down is offered here before its window sees it.
    bool performKeyEquivalent(const NSEvent& event);

    // Shows the About panel: the application's icon, name and version, read from the main
    // bundle's Info.plist ("CFBundleName", "CFBundleShortVersionString", "CFBundleVersion") and
    // catalogue ("AppIcon"). One panel, brought to the front again when it is already shown.
    virtual void orderFrontStandardAboutPanel(const std::shared_ptr<NSObject>& sender);
    // The About panel while it is shown; null otherwise.
    std::shared_ptr<NSWindow> aboutPanel() const;
    // Ends the application: the run loop stops and the program returns from running it.
    virtual void terminate(const std::shared_ptr<NSObject>& sender);
    // Answers "orderFrontStandardAboutPanel:" and "terminate:".
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender) override;

    const std::shared_ptr<NSMenu>& servicesMenu() const { return services; }
    void setServicesMenu(std::shared_ptr<NSMenu> menu) { services = std::move(menu); }

    // The event being handled now; none between events.
    const std::optional<NSEvent>& currentEvent() const { return handled; }
    // Makes the event the current one while it lives, then the one before again.
    class CurrentEventScope {
    public:
        explicit CurrentEventScope(const NSEvent& event);
        ~CurrentEventScope();
        CurrentEventScope(const CurrentEventScope&) = delete;
        CurrentEventScope& operator=(const CurrentEventScope&) = delete;

    private:
        std::optional<NSEvent> previous;
    };

    // Connects to the display, so that visible windows show on screen and the input arrives as
    // events; once per application object (later calls do nothing). Throws DisplayUnavailableError.
    void finishLaunching();
    // Whether it has connected to a display.
    bool hasDisplay() const;
    // Makes the application the one the user works in, as launching it again does: its windows
    // shown on another desktop come to the one in view. Nothing without a display.
    void activate();
    // Finishes launching, then takes each event from the queue and sends it, until stop(). The
    // main run loop runs meanwhile, one turn after each event.
    void run();
    // run() returns after the event it is sending, or at once when it waits.
    void stop();

    // The first event of the queue that the mask admits, taken off it when `dequeue`. Before
    // looking, and while there is none, the main run loop runs in `mode` (what the display
    // delivers joins the queue), until `until` (none: for as long as it takes) or stop(); then
    // none.
    std::optional<NSEvent> nextEvent(NSEventMask mask, std::optional<Foundation::Date> until, Foundation::RunLoop::Mode mode,
                                     bool dequeue);
    // Adds an event to the queue: at its end, or at its start.
    void postEvent(const NSEvent& event, bool atStart);
    // Hands an event to its window (a key event to the key window, where there is one), noting
    // the modifier keys it carries.
    virtual void sendEvent(const NSEvent& event);

    // Sends the action to the target, or with no target to the first object of the responder
    // chain that answers it: the key window's first responder, its superviews, the window, the
    // application, then the document controller. False when nobody answered.
    virtual bool sendAction(const Selector& action, const std::shared_ptr<NSObject>& target,
                            const std::shared_ptr<NSObject>& sender);

private:
    // The display and the current input state are the application's own.
    friend class detail::Display;
    friend class NSEvent;

    std::optional<NSEvent> takeEvent(NSEventMask mask, bool dequeue);

    std::unique_ptr<detail::Display> display;
    // The modifier keys and mouse buttons of the latest event taken from the input.
    NSEventModifierFlags heldModifiers = 0;
    unsigned pressedButtons = 0;

    std::deque<NSEvent> events;
    bool stopRequested = false;
    std::optional<NSEvent> handled;
    std::weak_ptr<NSWindow> key;
    std::weak_ptr<NSWindow> main;
    std::weak_ptr<NSWindow> modal;
    std::shared_ptr<NSMenu> services;
    std::optional<NSAppearanceName> chosenAppearance;
    std::weak_ptr<NSApplicationDelegate> applicationDelegate;
    std::shared_ptr<NSMenu> menuBar;
    std::shared_ptr<NSWindow> about;
};

// The application object once made; null before.
NSApplication* NSApp();

} // namespace AppKit

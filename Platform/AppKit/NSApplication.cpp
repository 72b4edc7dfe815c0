/*
 * Holds the process's application object and routes key equivalents and action messages.
 * performKeyEquivalent searches the main menu for a matching enabled item and hands its action to
 * sendAction. sendAction tries an explicit target, else the key window's responder chain, then the
 * application and the document controller. setKeyWindow also decides the main window and posts the
 * key-change notifications, and the NSWindow key methods read and write that state.
 */
#include "AppKit/NSApplication.h"

#include "Foundation/MainActor.h"

#include "AppKit/NSDocumentController.h"
#include "AppKit/NSMenuItem.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NotificationCenter.h"

#include <cctype>

namespace AppKit {
namespace {

std::shared_ptr<NSApplication>& application()
{
    static std::shared_ptr<NSApplication> instance;
    return instance;
}

} // namespace

std::shared_ptr<NSApplication> NSApplication::shared()
{
    Foundation::MainActor::assertIsolated("AppKit/NSApplication");
    // Made lazily; after setShared(nullptr), the next call makes a fresh one.
    if (!application())
        application() = std::make_shared<NSApplication>();
    return application();
}

void NSApplication::setShared(std::shared_ptr<NSApplication> replacement)
{
    Foundation::MainActor::assertIsolated("AppKit/NSApplication");
    application() = std::move(replacement);
}

void NSApplication::setKeyWindow(const std::shared_ptr<NSWindow>& window)
{
    const std::shared_ptr<NSWindow> previous = key.lock();
    if (previous == window)
        return;
    key = window;
    // Only a window that can become main replaces the main window; a null key window leaves it as
    // it was.
    if (window && window->canBecomeMainWindow())
        main = window;
    // The resign notification goes out before the become notification, and neither is posted when
    // the key window is unchanged.
    if (previous)
        Foundation::NotificationCenter::defaultCenter().post(NSWindowDidResignKeyNotification, previous);
    if (window)
        Foundation::NotificationCenter::defaultCenter().post(NSWindowDidBecomeKeyNotification, window);
}

std::shared_ptr<NSWindow> NSApplication::mainWindow() const
{
    const auto window = main.lock();
    // A hidden main window reads as null but is still remembered, so it counts again once it is
    // shown.
    return window && window->isVisible() ? window : nullptr;
}

namespace {

// Searches depth-first in menu order and returns the first match. An item with a submenu is never
// matched itself, and a disabled match is skipped, so a later enabled item can still win.
std::shared_ptr<NSMenuItem> itemWithKeyEquivalent(const NSMenu& menu, const std::string& key, NSEventModifierFlags modifiers)
{
    for (const auto& item : menu.items()) {
        if (item->hasSubmenu()) {
            if (auto found = itemWithKeyEquivalent(*item->submenu(), key, modifiers))
                return found;
        } else if (!item->keyEquivalent().empty() && item->keyEquivalent() == key
                   && item->keyEquivalentModifierMask() == modifiers && item->isEnabled()) {
            return item;
        }
    }
    return nullptr;
}

} // namespace

bool NSApplication::performKeyEquivalent(const NSEvent& event)
{
    constexpr NSEventModifierFlags keyModifiers =
        NSEventModifierFlagShift | NSEventModifierFlagControl | NSEventModifierFlagOption | NSEventModifierFlagCommand;
    const NSEventModifierFlags modifiers = event.eventModifierFlags() & keyModifiers;
    // Without Control or Command, a key is never an equivalent, so plain typing and Shift-only
    // keys go on to the window.
    if (event.type() != NSEventType::keyDown || !menuBar || (modifiers & (NSEventModifierFlagControl | NSEventModifierFlagCommand)) == 0)
        return false;
    std::string key = event.characters();
    // A single character is lowercased, so Shift+Command with "S" matches an item whose key is "s"
    // and whose mask is Shift|Command. Longer strings are compared unchanged.
    if (key.size() == 1)
        key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    const auto item = itemWithKeyEquivalent(*menuBar, key, modifiers);
    // An item without an action returns false, so the event still reaches its window.
    if (!item || !item->action())
        return false;
    sendAction(*item->action(), item->target(), item);
    return true;
}

void NSApplication::terminate(const std::shared_ptr<NSObject>&)
{
    Foundation::MainActor::assertIsolated("AppKit/NSApplication");
    // Terminating only stops the run loop; run() then returns.
    stop();
}

bool NSApplication::tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender)
{
    // These two selectors are answered here before the responder's own handling.
    if (action == "orderFrontStandardAboutPanel:") {
        orderFrontStandardAboutPanel(sender);
        return true;
    }
    if (action == "terminate:") {
        terminate(sender);
        return true;
    }
    return NSResponder::tryToPerform(action, sender);
}

NSApplication* NSApp()
{
    // Unlike shared(), this never makes the application.
    return application().get();
}

NSApplication::CurrentEventScope::CurrentEventScope(const NSEvent& event)
    : previous(NSApplication::shared()->handled)
{
    // The event it replaces is saved, so nested scopes restore in reverse order.
    NSApplication::shared()->handled = event;
}

NSApplication::CurrentEventScope::~CurrentEventScope()
{
    // NSApp is used here so that a scope outliving the application object restores nothing instead
    // of making a new one.
    if (const auto application = NSApp())
        application->handled = previous;
}

bool NSApplication::sendAction(const Selector& action, const std::shared_ptr<NSObject>& target,
                               const std::shared_ptr<NSObject>& sender)
{
    Foundation::MainActor::assertIsolated("AppKit/NSApplication");
    // An explicit target gets the only try; its refusal does not fall back to the chain.
    if (target)
        return target->tryToPerform(action, sender);
    if (const auto window = keyWindow()) {
        auto responder = window->firstResponder();
        // A first responder that is not a view skips straight to the window.
        for (auto view = std::dynamic_pointer_cast<NSView>(responder); view;) {
            if (view->tryToPerform(action, sender))
                return true;
            const auto parent = view->superview();
            view = parent ? std::static_pointer_cast<NSView>(parent->shared_from_this()) : nullptr;
        }
        if (window->tryToPerform(action, sender))
            return true;
    }
    // The application answers before the document controller.
    return tryToPerform(action, sender) || NSDocumentController::shared()->tryToPerform(action, sender);
}

bool NSWindow::isKeyWindow() const
{
    const auto application = NSApp();
    // False when no application object exists yet.
    return application && application->keyWindow().get() == this;
}

void NSWindow::makeKey()
{
    Foundation::MainActor::assertIsolated("AppKit/NSWindow");
    NSApplication::shared()->setKeyWindow(std::static_pointer_cast<NSWindow>(shared_from_this()));
}

} // namespace AppKit

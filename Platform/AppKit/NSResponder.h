#pragma once

#include "AppKit/NSObject.h"

#include <memory>

namespace AppKit {

class NSEvent;

// What can take the keyboard in a window: views, windows and view controllers. Held by shared
// pointer, so a window can keep its first responder weakly. An event a responder does not handle
// goes on to its next responder: a view's superview, a content view's window.
class NSResponder : public NSObject, public std::enable_shared_from_this<NSResponder> {
public:
    NSResponder() = default;
    NSResponder(const NSResponder&) = delete;
    NSResponder& operator=(const NSResponder&) = delete;

    // Asked by the window as the responder takes or gives up the keyboard; false refuses.
    virtual bool becomeFirstResponder() { return true; }
    virtual bool resignFirstResponder() { return true; }
    // Whether a click makes it the first responder; false unless a subclass says otherwise.
    virtual bool acceptsFirstResponder() const { return false; }
    // Null at the end of the chain.
    virtual std::shared_ptr<NSResponder> nextResponder() const { return nullptr; }

    // Events, located in window coordinates. Each passes the event on to the next responder.
    virtual void mouseDown(const NSEvent& event);
    virtual void mouseDragged(const NSEvent& event);
    virtual void mouseUp(const NSEvent& event);
    virtual void rightMouseDown(const NSEvent& event);
    virtual void rightMouseDragged(const NSEvent& event);
    virtual void rightMouseUp(const NSEvent& event);
    virtual void otherMouseDown(const NSEvent& event);
    virtual void otherMouseDragged(const NSEvent& event);
    virtual void otherMouseUp(const NSEvent& event);
    virtual void mouseMoved(const NSEvent& event);
    virtual void mouseEntered(const NSEvent& event);
    virtual void mouseExited(const NSEvent& event);
    virtual void scrollWheel(const NSEvent& event);
    virtual void keyDown(const NSEvent& event);
    virtual void keyUp(const NSEvent& event);
};

} // namespace AppKit

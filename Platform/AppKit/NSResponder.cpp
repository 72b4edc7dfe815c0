/*
 * Default event handling for responders: each handler passes the event unchanged to nextResponder,
 * and when that is null, at the end of the chain, the event is dropped with no effect. Subclasses
 * override the handlers they act on and can call these to pass the rest along.
 */
#include "AppKit/NSResponder.h"

namespace AppKit {

void NSResponder::mouseDown(const NSEvent& event)
{
    // The base nextResponder is null, so a responder that overrides neither this nor nextResponder
    // drops every event here.
    if (const auto next = nextResponder())
        next->mouseDown(event);
}

void NSResponder::mouseDragged(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->mouseDragged(event);
}

void NSResponder::mouseUp(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->mouseUp(event);
}

void NSResponder::rightMouseDown(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->rightMouseDown(event);
}

void NSResponder::rightMouseDragged(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->rightMouseDragged(event);
}

void NSResponder::rightMouseUp(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->rightMouseUp(event);
}

void NSResponder::otherMouseDown(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->otherMouseDown(event);
}

void NSResponder::otherMouseDragged(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->otherMouseDragged(event);
}

void NSResponder::otherMouseUp(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->otherMouseUp(event);
}

void NSResponder::mouseMoved(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->mouseMoved(event);
}

void NSResponder::mouseEntered(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->mouseEntered(event);
}

void NSResponder::mouseExited(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->mouseExited(event);
}

void NSResponder::scrollWheel(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->scrollWheel(event);
}

// Keys travel the same way as mouse events; a subclass that handles only some keys can call this
// for the others.
void NSResponder::keyDown(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->keyDown(event);
}

void NSResponder::keyUp(const NSEvent& event)
{
    if (const auto next = nextResponder())
        next->keyUp(event);
}

} // namespace AppKit

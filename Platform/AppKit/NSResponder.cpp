#include "AppKit/NSResponder.h"

namespace AppKit {

void NSResponder::mouseDown(const NSEvent& event)
{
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

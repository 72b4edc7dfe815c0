#pragma once

#include "AppKit/NSEvent.h"

#include <memory>
#include <vector>

namespace AppKit {
class NSGestureRecognizer;
class NSView;
} // namespace AppKit

namespace AppKit::detail {

// The gesture recognisers watching one press of the left button in a window: those of the view
// pressed and of its superviews, nearest first. It hands them each event of the press, and holds
// the events back from the view while a recogniser that delays primary mouse events may still
// recognise: the view gets them, in order, once every such recogniser has failed, and never when
// one recognises. Main thread.
class PressRecognition {
public:
    // A new press on the view: its recognisers start afresh. Then pass the press's down event.
    void begin(NSView& view, const NSEvent& down);
    // Hands an event of the press to the recognisers; answers the events the view gets now.
    std::vector<NSEvent> pass(const NSEvent& event);

private:
    std::vector<std::shared_ptr<NSGestureRecognizer>> watching;
    std::vector<NSEvent> heldBack;
};

} // namespace AppKit::detail

/*
 * Follows one left-button press for the enabled recognisers of the pressed view and its
 * superviews, and decides which of the press's events reach the view. begin gathers the
 * recognisers and starts them; pass must then get each event of the press, the down event
 * included, and answers what to deliver now. The up event ends the press and clears all state.
 */
#include "AppKit/detail/PressRecognition.h"

#include "AppKit/NSGestureRecognizer.h"
#include "AppKit/NSView.h"

#include <algorithm>
#include <utility>

namespace AppKit::detail {

void PressRecognition::begin(NSView& view, const NSEvent& down)
{
    watching.clear();
    heldBack.clear();
    for (NSView* watched = &view; watched != nullptr; watched = watched->superview())
        for (const auto& recognizer : watched->gestureRecognizers())
            if (recognizer->isEnabled())
                watching.push_back(recognizer);
    // Recognisers may act (and change the views) as they start: each is kept while it starts.
    for (const auto& recognizer : std::vector(watching))
        recognizer->beginPress(down);
}

std::vector<NSEvent> PressRecognition::pass(const NSEvent& event)
{
    // The recognisers already had the down event through beginPress, so it is not handed to them
    // again.
    if (event.type() != NSEventType::leftMouseDown)
        for (const auto& recognizer : std::vector(watching))
            recognizer->takeEvent(event);
    const auto delaying = [](const auto& recognizer) { return recognizer->delaysPrimaryMouseButtonEvents(); };
    const auto undecided = [&](const auto& recognizer) {
        return delaying(recognizer) && recognizer->state() == NSGestureRecognizerState::possible;
    };
    const auto recognised = [&](const auto& recognizer) {
        const auto state = recognizer->state();
        return delaying(recognizer) && state != NSGestureRecognizerState::possible &&
               state != NSGestureRecognizerState::failed && state != NSGestureRecognizerState::cancelled;
    };
    std::vector<NSEvent> now;
    // If a delaying recogniser has recognised, the held events and this one are dropped. If one is
    // still possible, this event waits. Otherwise the held events and this one go out in order.
    if (std::any_of(watching.begin(), watching.end(), recognised)) {
        heldBack.clear();
    } else if (std::any_of(watching.begin(), watching.end(), undecided)) {
        heldBack.push_back(event);
    } else {
        now = std::exchange(heldBack, {});
        now.push_back(event);
    }
    // The up event ends the press whatever was decided.
    if (event.type() == NSEventType::leftMouseUp) {
        watching.clear();
        heldBack.clear();
    }
    return now;
}

} // namespace AppKit::detail

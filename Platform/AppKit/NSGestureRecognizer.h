#pragma once

#include "AppKit/NSEvent.h"
#include "AppKit/NSObject.h"

#include "CoreGraphics/CGGeometry.h"

#include <memory>
#include <optional>

namespace AppKit {

class NSView;

// Where a recogniser stands in the press it watches.
enum class NSGestureRecognizerState : long {
    possible = 0,
    began = 1,
    changed = 2,
    ended = 3, // also: recognized, for a recogniser of single gestures
    cancelled = 4,
    failed = 5,
};

// Watches the presses on its view (and the views inside it) and sends its action to its target
// as it recognises its gesture; the action's sender is the recogniser. Its window hands it each
// press, drag and release of the left button before the view under the pointer gets them; while
// it delays primary mouse events, the view gets them only once the recogniser has failed (in their
// order), and never when it recognises. Held by shared pointer. Main thread.
class NSGestureRecognizer : public NSObject, public std::enable_shared_from_this<NSGestureRecognizer> {
public:
    // The target is held weakly.
    NSGestureRecognizer(const std::shared_ptr<NSObject>& target, std::optional<Selector> action);

    std::shared_ptr<NSObject> target() const { return recognizerTarget.lock(); }
    const std::optional<Selector>& action() const { return recognizerAction; }
    NSGestureRecognizerState state() const { return current; }
    // A disabled recogniser takes no events; true when created. Turning it off while its gesture
    // is under way (began or changed) cancels the gesture.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled);
    // True when created.
    bool delaysPrimaryMouseButtonEvents() const { return delaysPrimary; }
    void setDelaysPrimaryMouseButtonEvents(bool delays) { delaysPrimary = delays; }
    // The view it is attached to; null when none.
    NSView* view() const { return attachedTo; }

    // The window's routing: a new press starts the recogniser afresh, then each event goes to it.
    void beginPress(const NSEvent& event);
    void takeEvent(const NSEvent& event);

protected:
    // Each event of the press, located in the window's space; subclasses move the state on.
    virtual void pressed(const NSEvent& event) = 0;
    virtual void dragged(const NSEvent& event) = 0;
    virtual void released(const NSEvent& event) = 0;
    // Moves to the state; began, changed, ended and cancelled send the action.
    void setState(NSGestureRecognizerState state);

private:
    friend class NSView;

    std::weak_ptr<NSObject> recognizerTarget;
    std::optional<Selector> recognizerAction;
    NSGestureRecognizerState current = NSGestureRecognizerState::possible;
    bool enabled = true;
    bool delaysPrimary = true;
    NSView* attachedTo = nullptr;
};

// Recognises a click: a release on the view after a press on it, with the pointer never more than
// 4 points from where it was pressed.
class NSClickGestureRecognizer : public NSGestureRecognizer {
public:
    using NSGestureRecognizer::NSGestureRecognizer;

protected:
    void pressed(const NSEvent& event) override;
    void dragged(const NSEvent& event) override;
    void released(const NSEvent& event) override;

private:
    CoreGraphics::CGPoint start;
};

// Recognises a drag: it begins once the pointer moves from where it was pressed, changes at every
// drag after that, and ends at the release; a press released without moving fails.
class NSPanGestureRecognizer : public NSGestureRecognizer {
public:
    using NSGestureRecognizer::NSGestureRecognizer;

    // Points per second between the last two events, in the view's space (its window's for null):
    // up and right are positive in an unflipped view.
    CoreGraphics::CGPoint velocityInView(const NSView* view) const;

protected:
    void pressed(const NSEvent& event) override;
    void dragged(const NSEvent& event) override;
    void released(const NSEvent& event) override;

private:
    void moveTo(const NSEvent& event);

    CoreGraphics::CGPoint start;
    CoreGraphics::CGPoint previous;
    CoreGraphics::CGPoint latest;
    double previousTime = 0;
    double latestTime = 0;
};

} // namespace AppKit

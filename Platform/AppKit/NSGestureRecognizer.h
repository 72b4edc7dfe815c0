#pragma once

#include "AppKit/NSObject.h"

#include "CoreGraphics/CGGeometry.h"

#include <memory>
#include <optional>

namespace AppKit {

class NSEvent;
class NSView;

// Where a recogniser stands in the gesture it watches for.
enum class NSGestureRecognizerState { possible = 0, began = 1, changed = 2, ended = 3, cancelled = 4, failed = 5 };

// Watches the left mouse button's events on its view, which its window hands it before the view
// gets them, and sends its action to its target as it recognises its gesture: a discrete gesture
// (a click) once, when it ends; a continuous one (a pan) as it begins, at each change and as it
// ends. Its view holds it; it holds its view and its target weakly. Main thread.
//
// A click and a pan share one movement threshold, so that a press either clicks or pans: moved
// less than the threshold it is a click, further a pan, never both.
class NSGestureRecognizer : public NSObject, public std::enable_shared_from_this<NSGestureRecognizer> {
public:
    // Points the mouse may move, while pressed, and still click; moving further begins a pan.
    static constexpr CoreGraphics::CGFloat movementThreshold = 3;

    NSGestureRecognizer(const std::shared_ptr<NSObject>& target, std::optional<Selector> action);

    std::shared_ptr<NSObject> target() const { return recognizerTarget.lock(); }
    const std::optional<Selector>& action() const { return recognizerAction; }
    NSGestureRecognizerState state() const { return recognizerState; }
    // The view it is added to; null when none.
    std::shared_ptr<NSView> view() const { return attachedView.lock(); }
    // Turning it off while a gesture is under way cancels the gesture. On when created.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled);
    // Whether the view's own events would wait for the gesture to fail; true when created.
    // Stored: this layer always hands the view its events too, at once.
    bool delaysPrimaryMouseButtonEvents() const { return delaysPrimary; }
    void setDelaysPrimaryMouseButtonEvents(bool delays) { delaysPrimary = delays; }
    // The latest event's location, in the view's space (the window's without a view).
    CoreGraphics::CGPoint locationInView(const NSView* view) const;

    // The left mouse button's events, located in window coordinates, from the window.
    void mouseDown(const NSEvent& event);
    void mouseDragged(const NSEvent& event);
    void mouseUp(const NSEvent& event);

protected:
    virtual void pressed(const NSEvent& event) = 0;
    virtual void dragged(const NSEvent& event) = 0;
    virtual void released(const NSEvent& event) = 0;
    // Moves to the state; the states a gesture is recognised in send the action.
    void setState(NSGestureRecognizerState state);
    // How far the mouse went from where it was pressed, in window points.
    CoreGraphics::CGFloat distanceFromPress(const NSEvent& event) const;

private:
    friend class NSView;
    void attach(const std::shared_ptr<NSView>& view) { attachedView = view; }

    std::weak_ptr<NSObject> recognizerTarget;
    std::optional<Selector> recognizerAction;
    std::weak_ptr<NSView> attachedView;
    NSGestureRecognizerState recognizerState = NSGestureRecognizerState::possible;
    bool enabled = true;
    bool delaysPrimary = true;
    CoreGraphics::CGPoint pressLocation;
    CoreGraphics::CGPoint lastLocation;
};

// Recognises a click: a press and release that moved less than the threshold between them.
class NSClickGestureRecognizer : public NSGestureRecognizer {
public:
    using NSGestureRecognizer::NSGestureRecognizer;

protected:
    void pressed(const NSEvent& event) override;
    void dragged(const NSEvent& event) override;
    void released(const NSEvent& event) override;
};

// Recognises a pan: a drag that moved beyond the threshold, until the release.
class NSPanGestureRecognizer : public NSGestureRecognizer {
public:
    using NSGestureRecognizer::NSGestureRecognizer;

    // Points per second at the latest drag, in the view's space (y up in an unflipped view),
    // from the latest two events' locations and timestamps; zero before the second.
    CoreGraphics::CGPoint velocityInView(const NSView* view) const;

protected:
    void pressed(const NSEvent& event) override;
    void dragged(const NSEvent& event) override;
    void released(const NSEvent& event) override;

private:
    // The latest two events' locations in window points, and their times.
    CoreGraphics::CGPoint previous, latest;
    double previousTime = 0, latestTime = 0;
};

} // namespace AppKit

#pragma once

#include "AppKit/NSLayoutConstraint.h"
#include "AppKit/NSResponder.h"

#include "CoreGraphics/CGRect.h"

#include <memory>
#include <string>
#include <vector>

namespace AppKit {

class NSWindow;

// A rectangle of a window that shows something, inside its superview. Its frame is in the
// superview's space, whose origin is at the bottom left with y up unless the superview is
// flipped. Main thread.
class NSView : public NSResponder {
public:
    explicit NSView(CoreGraphics::CGRect frame = {});
    ~NSView() override;

    virtual CoreGraphics::CGRect frame() const { return viewFrame; }
    // Lays the subviews out again when the size changes.
    virtual void setFrame(CoreGraphics::CGRect frame);
    CoreGraphics::CGRect bounds() const { return {{}, frame().size}; }
    virtual bool isFlipped() const { return false; }
    // Turns the bounds about their origin by the angle, adding to their rotation.
    void rotate(CoreGraphics::CGFloat byDegrees) { rotation += byDegrees; }
    CoreGraphics::CGFloat boundsRotation() const { return rotation; }
    // A rectangle in this view's space, converted to its window's space (`to` null) or to the
    // space of another view of the same window.
    CoreGraphics::CGRect convert(CoreGraphics::CGRect rect, const NSView* to) const;

    // The view's own subviews, back to front.
    void addSubview(std::shared_ptr<NSView> view);
    void removeFromSuperview();
    const std::vector<std::shared_ptr<NSView>>& subviews() const { return children; }
    NSView* superview() const { return parent; }
    // The window the view shows in, through its superviews; null when none.
    std::shared_ptr<NSWindow> window() const;

    // The user-interface identifier, empty when none.
    const std::string& identifier() const { return userInterfaceIdentifier; }
    void setIdentifier(std::string identifier) { userInterfaceIdentifier = std::move(identifier); }
    // The view that takes the keyboard after this one when the user presses Tab; held weakly.
    std::shared_ptr<NSView> nextKeyView() const { return nextKey.lock(); }
    void setNextKeyView(const std::shared_ptr<NSView>& view) { nextKey = view; }

    // Off: the view's active constraints decide its frame, not the frame it is given.
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesMask; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates) { translatesMask = translates; }
    NSLayoutAnchor leadingAnchor() { return {*this, NSLayoutAttribute::leading}; }
    NSLayoutAnchor trailingAnchor() { return {*this, NSLayoutAttribute::trailing}; }
    NSLayoutAnchor topAnchor() { return {*this, NSLayoutAttribute::top}; }
    NSLayoutAnchor bottomAnchor() { return {*this, NSLayoutAttribute::bottom}; }
    // The active constraints whose first item is this view.
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints() const { return ownConstraints; }
    void addConstraint(std::shared_ptr<NSLayoutConstraint> constraint);
    // How strongly the view keeps to its natural size along an orientation: against growing
    // (hugging) and against shrinking (compression resistance). 250 and 750 when created.
    NSLayoutPriority contentHuggingPriority(NSLayoutConstraintOrientation orientation) const;
    void setContentHuggingPriority(NSLayoutPriority priority, NSLayoutConstraintOrientation orientation);
    NSLayoutPriority contentCompressionResistancePriority(NSLayoutConstraintOrientation orientation) const;
    void setContentCompressionResistancePriority(NSLayoutPriority priority,
                                                 NSLayoutConstraintOrientation orientation);

    // Places each subview that its constraints place, then lets the subviews lay out theirs.
    void layout();

private:
    friend class NSWindow;
    // The frame the constraints give the subview in this view's space.
    CoreGraphics::CGRect constrainedFrame(const NSView& subview) const;

    CoreGraphics::CGRect viewFrame;
    std::vector<std::shared_ptr<NSView>> children;
    NSView* parent = nullptr;
    NSWindow* owningWindow = nullptr; // set on a window's content view only
    bool translatesMask = true;
    std::vector<std::shared_ptr<NSLayoutConstraint>> ownConstraints;
    CoreGraphics::CGFloat rotation = 0;
    std::string userInterfaceIdentifier;
    std::weak_ptr<NSView> nextKey;
    NSLayoutPriority hugging[2] = {250, 250};
    NSLayoutPriority compressionResistance[2] = {750, 750};
};

} // namespace AppKit

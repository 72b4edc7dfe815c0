#pragma once

#include "AppKit/NSLayoutConstraint.h"
#include "AppKit/NSResponder.h"

#include "CoreGraphics/CGRect.h"

#include <memory>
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

    // The view's own subviews, back to front.
    void addSubview(std::shared_ptr<NSView> view);
    void removeFromSuperview();
    const std::vector<std::shared_ptr<NSView>>& subviews() const { return children; }
    NSView* superview() const { return parent; }
    // The window the view shows in, through its superviews; null when none.
    std::shared_ptr<NSWindow> window() const;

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
};

} // namespace AppKit

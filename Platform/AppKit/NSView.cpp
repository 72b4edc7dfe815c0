#include "AppKit/NSView.h"

#include "AppKit/NSWindow.h"

#include "Foundation/FatalError.h"

#include <algorithm>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

NSView::NSView(CGRect frame) : viewFrame(frame) {}

NSView::~NSView()
{
    for (const auto& child : children) {
        child->parent = nullptr;
    }
}

void NSView::setFrame(CGRect frame)
{
    const bool resized = frame.size != viewFrame.size;
    viewFrame = frame;
    if (resized) {
        layout();
    }
}

void NSView::addSubview(std::shared_ptr<NSView> view)
{
    view->removeFromSuperview();
    view->parent = this;
    children.push_back(std::move(view));
}

void NSView::removeFromSuperview()
{
    if (parent == nullptr) {
        return;
    }
    auto& siblings = parent->children;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [this](const auto& view) { return view.get() == this; }));
    parent = nullptr;
}

std::shared_ptr<NSWindow> NSView::window() const
{
    const NSView* view = this;
    while (view->parent != nullptr) {
        view = view->parent;
    }
    if (view->owningWindow == nullptr) {
        return nullptr;
    }
    return std::static_pointer_cast<NSWindow>(view->owningWindow->weak_from_this().lock());
}

void NSLayoutConstraint::activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints)
{
    for (const auto& constraint : constraints) {
        constraint->firstItem.addConstraint(constraint);
    }
}

void NSView::addConstraint(std::shared_ptr<NSLayoutConstraint> constraint)
{
    if (&constraint->secondItem != parent) {
        Foundation::fatalError("a constraint relates a view to its superview only");
    }
    ownConstraints.push_back(std::move(constraint));
}

CGRect NSView::constrainedFrame(const NSView& subview) const
{
    // Edges measured from this view's left and top, as constraints measure them.
    const CGRect current = subview.frame();
    CGFloat left = current.origin.x;
    CGFloat right = left + current.size.width;
    CGFloat top = isFlipped() ? current.origin.y : viewFrame.size.height - current.origin.y - current.size.height;
    CGFloat bottom = top + current.size.height;
    for (const auto& constraint : subview.ownConstraints) {
        const auto edge = [this](NSLayoutAttribute attribute) {
            switch (attribute) {
            case NSLayoutAttribute::leading:
            case NSLayoutAttribute::top:
                return CGFloat(0);
            case NSLayoutAttribute::trailing:
                return viewFrame.size.width;
            case NSLayoutAttribute::bottom:
                return viewFrame.size.height;
            }
            return CGFloat(0);
        };
        const CGFloat at = edge(constraint->secondAttribute) + constraint->constant;
        switch (constraint->firstAttribute) {
        case NSLayoutAttribute::leading:
            left = at;
            break;
        case NSLayoutAttribute::trailing:
            right = at;
            break;
        case NSLayoutAttribute::top:
            top = at;
            break;
        case NSLayoutAttribute::bottom:
            bottom = at;
            break;
        }
    }
    const CGFloat height = bottom - top;
    return {{left, isFlipped() ? top : viewFrame.size.height - bottom}, {right - left, height}};
}

void NSView::layout()
{
    for (const auto& child : children) {
        if (!child->translatesMask && !child->ownConstraints.empty()) {
            child->setFrame(constrainedFrame(*child));
        }
        child->layout();
    }
}

} // namespace AppKit

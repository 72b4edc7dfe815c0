#include "AppKit/NSView.h"

#include "AppKit/NSWindow.h"

#include "Foundation/FatalError.h"
#include "Foundation/ThreadRole.h"

#include <algorithm>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

NSView::NSView(CGRect frame) : viewFrame(frame)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSView", "init");
}

NSView::~NSView()
{
    for (const auto& child : children) {
        child->parent = nullptr;
    }
}

void NSView::setFrame(CGRect frame)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSView", "setFrame");
    const bool resized = frame.size != viewFrame.size;
    viewFrame = frame;
    if (resized) {
        layout();
    }
}

void NSView::addSubview(std::shared_ptr<NSView> view)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSView", "addSubview");
    view->removeFromSuperview();
    view->parent = this;
    children.push_back(std::move(view));
}

void NSView::removeFromSuperview()
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSView", "removeFromSuperview");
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

CGRect NSView::convert(CGRect rect, const NSView* to) const
{
    // Up to the window: each step moves into the superview's space, flipping y where the view
    // and the space it sits in disagree. The window's own space is not flipped.
    for (const NSView* view = this; view != nullptr; view = view->parent) {
        const bool outerFlipped = view->parent != nullptr && view->parent->isFlipped();
        const CGRect frame = view->frame();
        if (view->isFlipped() != outerFlipped)
            rect.origin.y = frame.size.height - rect.origin.y - rect.size.height;
        rect.origin.x += frame.origin.x;
        rect.origin.y += frame.origin.y;
    }
    if (to == nullptr)
        return rect;
    const CGRect origin = to->convert(CGRect{{}, {}}, nullptr);
    rect.origin.x -= origin.origin.x;
    rect.origin.y = to->isFlipped() ? origin.origin.y - rect.origin.y - rect.size.height
                                    : rect.origin.y - origin.origin.y;
    return rect;
}

NSLayoutPriority NSView::contentHuggingPriority(NSLayoutConstraintOrientation orientation) const
{
    return hugging[static_cast<int>(orientation)];
}

void NSView::setContentHuggingPriority(NSLayoutPriority priority, NSLayoutConstraintOrientation orientation)
{
    hugging[static_cast<int>(orientation)] = priority;
}

NSLayoutPriority NSView::contentCompressionResistancePriority(NSLayoutConstraintOrientation orientation) const
{
    return compressionResistance[static_cast<int>(orientation)];
}

void NSView::setContentCompressionResistancePriority(NSLayoutPriority priority,
                                                     NSLayoutConstraintOrientation orientation)
{
    compressionResistance[static_cast<int>(orientation)] = priority;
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
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSView", "layout");
    for (const auto& child : children) {
        if (!child->translatesMask && !child->ownConstraints.empty()) {
            child->setFrame(constrainedFrame(*child));
        }
        child->layout();
    }
}

} // namespace AppKit

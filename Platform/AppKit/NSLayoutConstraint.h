#pragma once

#include "CoreGraphics/CGGeometry.h"

#include <memory>
#include <vector>

namespace AppKit {

class NSView;

// A constraint's priority, 1 to 1000 (required).
using NSLayoutPriority = float;

enum class NSLayoutConstraintOrientation { horizontal = 0, vertical = 1 };

// Which edge, centre line or dimension of a view a layout anchor stands for.
enum class NSLayoutAttribute { leading, trailing, top, bottom, centerY, width, height };

// A rule that puts one edge or the centre line of a view at an edge or centre line of its
// superview or of a sibling plus a constant, in points (a positive constant moves it right or
// down), or gives one dimension of the view a constant length. Active rules decide the view's
// frame when the superview lays out; a side they leave open keeps the view's intrinsic size, or
// its current one when it has none.
class NSLayoutConstraint {
public:
    NSLayoutConstraint(NSView& firstItem, NSLayoutAttribute firstAttribute, NSView* secondItem,
                       NSLayoutAttribute secondAttribute, CoreGraphics::CGFloat constant)
        : firstItem(firstItem), firstAttribute(firstAttribute), secondItem(secondItem),
          secondAttribute(secondAttribute), constant(constant)
    {
    }

    // Hands each rule to its first item. The second item must be the first item's superview, or a
    // sibling that comes before it among the superview's subviews; none for a constant length.
    static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

    NSView& firstItem;
    NSLayoutAttribute firstAttribute;
    NSView* secondItem;
    NSLayoutAttribute secondAttribute;
    CoreGraphics::CGFloat constant;
};

// One edge or the centre line of a view, from which constraints are made.
class NSLayoutAnchor {
public:
    NSLayoutAnchor(NSView& item, NSLayoutAttribute attribute) : item(item), attribute(attribute) {}

    std::shared_ptr<NSLayoutConstraint> constraint(const NSLayoutAnchor& equalTo,
                                                   CoreGraphics::CGFloat constant = 0) const
    {
        return std::make_shared<NSLayoutConstraint>(item, attribute, &equalTo.item, equalTo.attribute, constant);
    }

protected:
    NSView& item;
    NSLayoutAttribute attribute;
};

// The width or height of a view.
class NSLayoutDimension : public NSLayoutAnchor {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
    using NSLayoutAnchor::constraint;

    std::shared_ptr<NSLayoutConstraint> constraint(CoreGraphics::CGFloat equalToConstant) const
    {
        return std::make_shared<NSLayoutConstraint>(item, attribute, nullptr, attribute, equalToConstant);
    }
};

} // namespace AppKit

#pragma once

#include "CoreGraphics/CGGeometry.h"

#include <memory>
#include <vector>

namespace AppKit {

class NSView;

// A constraint's priority, 1 to 1000 (required).
using NSLayoutPriority = float;

enum class NSLayoutConstraintOrientation { horizontal = 0, vertical = 1 };

// Which edge of a view a layout anchor stands for.
enum class NSLayoutAttribute { leading, trailing, top, bottom };

// A rule that puts one edge of a view at an edge of its superview plus a constant, in points; a
// positive constant moves the edge right or down. Active rules decide the view's frame when the
// superview lays out.
class NSLayoutConstraint {
public:
    NSLayoutConstraint(NSView& firstItem, NSLayoutAttribute firstAttribute, NSView& secondItem,
                       NSLayoutAttribute secondAttribute, CoreGraphics::CGFloat constant)
        : firstItem(firstItem), firstAttribute(firstAttribute), secondItem(secondItem),
          secondAttribute(secondAttribute), constant(constant)
    {
    }

    // Hands each rule to its first item. The second item must be the first item's superview.
    static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

    NSView& firstItem;
    NSLayoutAttribute firstAttribute;
    NSView& secondItem;
    NSLayoutAttribute secondAttribute;
    CoreGraphics::CGFloat constant;
};

// One edge of a view, from which constraints are made.
class NSLayoutAnchor {
public:
    NSLayoutAnchor(NSView& item, NSLayoutAttribute attribute) : item(item), attribute(attribute) {}

    std::shared_ptr<NSLayoutConstraint> constraint(const NSLayoutAnchor& equalTo,
                                                   CoreGraphics::CGFloat constant = 0) const
    {
        return std::make_shared<NSLayoutConstraint>(item, attribute, equalTo.item, equalTo.attribute, constant);
    }

private:
    NSView& item;
    NSLayoutAttribute attribute;
};

} // namespace AppKit

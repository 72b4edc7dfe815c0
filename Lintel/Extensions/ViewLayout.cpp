/*
 * Layout helpers for AppKit views: pinning a view's edges to another view through activated
 * constraints, the size of one device pixel, a bounds rotation that sums to zero, and ready-made
 * separator and spacer views. Each function stands alone, and none keeps state between calls.
 */
#include "Lintel/Extensions/ViewLayout.h"

#include "AppKit/NSWindow.h"

namespace Lintel {

using AppKit::NSLayoutConstraintOrientation;

void pinEdges(AppKit::NSView& view, AppKit::NSView* to, const AppKit::NSEdgeInsets& insets)
{
    if (to == nullptr)
        return;
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    // Trailing and bottom constants are negated so that one positive inset pulls every edge
    // inwards: with insets.right 8, the view's trailing edge sits 8 points before the other
    // view's.
    AppKit::NSLayoutConstraint::activate({
        view.leadingAnchor().constraint(to->leadingAnchor(), insets.left),
        view.trailingAnchor().constraint(to->trailingAnchor(), -insets.right),
        view.bottomAnchor().constraint(to->bottomAnchor(), -insets.bottom),
        view.topAnchor().constraint(to->topAnchor(), insets.top),
    });
}

CGFloat onePixel(const AppKit::NSView& view)
{
    const auto window = view.window();
    // At a backing scale of 2 this gives 0.5 points; without a window the scale is unknown, so one
    // point is used.
    return window ? 1 / window->backingScaleFactor() : 1;
}

void nudgeBounds(AppKit::NSView& view)
{
    // Two opposite one-degree turns, so the net rotation is zero.
    view.rotate(-1);
    view.rotate(1);
}

std::shared_ptr<AppKit::NSBox> separator()
{
    auto box = std::make_shared<AppKit::NSBox>(CGRect{{0, 0}, {50, 1}});
    box->setBoxType(AppKit::NSBoxType::separator);
    return box;
}

std::shared_ptr<AppKit::NSView> spacer()
{
    auto view = std::make_shared<AppKit::NSView>();
    for (const auto orientation : {NSLayoutConstraintOrientation::horizontal, NSLayoutConstraintOrientation::vertical}) {
        // 50 is well below AppKit's standard low (250) and high (750) priorities, so neighbouring
        // views keep their size and the spacer takes up or gives up the slack.
        view->setContentHuggingPriority(50, orientation);
        view->setContentCompressionResistancePriority(50, orientation);
    }
    return view;
}

} // namespace Lintel

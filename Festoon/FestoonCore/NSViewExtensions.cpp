/*
 * Pins one view inside another with four activated layout constraints.
 */
#include "Festoon/FestoonCore/NSViewExtensions.h"

namespace Festoon {

void anchorToAllSidesOf(AppKit::NSView& receiver, AppKit::NSView* view, AppKit::NSEdgeInsets insets)
{
    if (view == nullptr) {
        return;
    }
    // Without this, the view's autoresizing mask would add implicit constraints that conflict with
    // these four.
    receiver.setTranslatesAutoresizingMaskIntoConstraints(false);
    // Trailing and bottom insets are negated so a positive inset moves each edge inward: a right
    // inset of 4 gives receiver.trailing = view.trailing - 4.
    AppKit::NSLayoutConstraint::activate({
        receiver.leadingAnchor().constraint(view->leadingAnchor(), insets.left),
        receiver.trailingAnchor().constraint(view->trailingAnchor(), -insets.right),
        receiver.bottomAnchor().constraint(view->bottomAnchor(), -insets.bottom),
        receiver.topAnchor().constraint(view->topAnchor(), insets.top),
    });
}

} // namespace Festoon

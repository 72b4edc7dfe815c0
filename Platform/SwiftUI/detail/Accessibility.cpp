/*
 * Implements accessibilityAddTraits by wrapping the view in an AccessibilityNode that carries the
 * traits.
 */
#include "SwiftUI/View.h"

#include "SwiftUI/detail/AccessibilityNode.h"

namespace SwiftUI {

View View::accessibilityAddTraits(AccessibilityTraits traits) const
{
    return detail::modified<detail::AccessibilityNode>(*this, detail::AccessibilityParameters{traits});
}

} // namespace SwiftUI

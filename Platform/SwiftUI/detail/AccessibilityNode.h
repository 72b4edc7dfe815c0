#pragma once

#include "SwiftUI/AccessibilityTraits.h"
#include "SwiftUI/detail/Modifier.h"

namespace SwiftUI::detail {

struct AccessibilityParameters {
    AccessibilityTraits traits;
};

// Tells assistive technologies what the content is; it changes nothing else.
class AccessibilityNode final : public ModifierNode<AccessibilityParameters, AccessibilityNode> {
public:
    using ModifierNode::ModifierNode;

    AccessibilityTraits traits() const { return parameters().traits; }
};

} // namespace SwiftUI::detail

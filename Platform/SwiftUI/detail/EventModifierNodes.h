#pragma once

#include "SwiftUI/DragGesture.h"
#include "SwiftUI/FocusState.h"
#include "SwiftUI/KeyPress.h"
#include "SwiftUI/TapGesture.h"
#include "SwiftUI/detail/Modifier.h"

#include <functional>
#include <variant>

namespace SwiftUI::detail {

struct GestureParameters {
    std::variant<TapGesture, DragGesture> gesture;
    bool simultaneous = false;
    // A drag that waits for the taps inside it to fail (the second half of an exclusive gesture).
    bool waitsForInnerTaps = false;
};

// A gesture attached to the content; the event router recognises it.
class GestureNode final : public ModifierNode<GestureParameters, GestureNode> {
public:
    using ModifierNode::ModifierNode;
    const GestureParameters& gesture() const { return parameters(); }
};

struct KeyPressParameters {
    KeyPress::Phases phases;
    std::function<KeyPress::Result(const KeyPress&)> action;
};

class KeyPressNode final : public ModifierNode<KeyPressParameters, KeyPressNode> {
public:
    using ModifierNode::ModifierNode;
    const KeyPressParameters& handler() const { return parameters(); }
};

struct SubmitParameters {
    std::function<void()> action;
};

class SubmitNode final : public ModifierNode<SubmitParameters, SubmitNode> {
public:
    using ModifierNode::ModifierNode;
    const std::function<void()>& action() const { return parameters().action; }
};

struct FocusedParameters {
    FocusState::Binding binding;
};

class FocusedNode final : public ModifierNode<FocusedParameters, FocusedNode> {
public:
    using ModifierNode::ModifierNode;
    std::shared_ptr<FocusBox> focusBinding() const override { return parameters().binding.storage(); }
};

} // namespace SwiftUI::detail

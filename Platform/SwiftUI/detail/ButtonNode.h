#pragma once

#include "SwiftUI/View.h"
#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewDescription.h"

#include <functional>
#include <optional>
#include <string>

namespace SwiftUI::detail {

class ButtonDescription final : public ViewDescription {
public:
    ButtonDescription(std::optional<std::string> title, View label, std::function<void()> action)
        : title(std::move(title))
        , label(std::move(label))
        , action(std::move(action))
    {}
    std::unique_ptr<Node> makeNode(ViewGraph& graph) const override;

    std::optional<std::string> title; // when made with a title
    View label;
    std::function<void()> action;
};

// A button: its style's body for its label and pressed state, which the event router sets.
class ButtonNode final : public TypedNode<ButtonDescription> {
public:
    using TypedNode::TypedNode;

    bool isPressed() const { return pressed; }
    void setPressed(bool isPressed);
    // What a release over it runs: none while it is disabled.
    std::function<void()> action() const;
    NodeInfo info() const override { return {NodeInfo::Role::button, typedDescription().title.value_or("")}; }

protected:
    void updateContent() override;

private:
    bool pressed = false;
};

} // namespace SwiftUI::detail

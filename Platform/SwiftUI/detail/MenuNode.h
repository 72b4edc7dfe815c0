#pragma once

#include "SwiftUI/View.h"
#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewDescription.h"

#include <functional>
#include <string>
#include <vector>

namespace SwiftUI::detail {

class MenuDescription final : public ViewDescription {
public:
    MenuDescription(std::vector<View> content, View label)
        : content(std::move(content))
        , label(std::move(label))
    {}
    std::unique_ptr<Node> makeNode(ViewGraph& graph) const override;

    std::vector<View> content;
    View label;
};

// A menu: shows its label; its items are the buttons of its content, in order.
class MenuNode final : public TypedNode<MenuDescription> {
public:
    struct Item {
        std::string title;
        std::function<void()> action;
    };

    using TypedNode::TypedNode;

    std::vector<Item> items() const;
    NodeInfo info() const override { return {NodeInfo::Role::menu, {}}; }

protected:
    // The label, with the pop-up arrow after it and a bezel behind unless the environment says not.
    void updateContent() override;
};

} // namespace SwiftUI::detail

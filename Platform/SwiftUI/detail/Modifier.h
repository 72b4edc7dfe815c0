#pragma once

#include "SwiftUI/View.h"
#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewDescription.h"

namespace SwiftUI::detail {

// A modifier's description: the view it wraps and its parameters. The node type does the work.
template <class Parameters, class NodeType>
class ModifierDescription final : public ViewDescription {
public:
    ModifierDescription(View content, Parameters parameters)
        : content(std::move(content))
        , parameters(std::move(parameters))
    {}
    std::unique_ptr<Node> makeNode(ViewGraph& graph) const override { return std::make_unique<NodeType>(graph); }

    View content;
    Parameters parameters;
};

// The node of a modifier: one child, the wrapped view, which by default takes the modifier's place
// and environment.
template <class Parameters, class Derived>
class ModifierNode : public TypedNode<ModifierDescription<Parameters, Derived>> {
public:
    using TypedNode<ModifierDescription<Parameters, Derived>>::TypedNode;

protected:
    const Parameters& parameters() const { return this->typedDescription().parameters; }
    Node& content() const { return *this->childNodes.front(); }

    void updateContent() override { this->updateChild(0, this->typedDescription().content, contentEnvironment()); }
    // What the wrapped view sees.
    virtual EnvironmentValues contentEnvironment() const { return this->environment(); }
};

template <class NodeType, class Parameters>
View modified(const View& content, Parameters parameters)
{
    return View(std::make_shared<const ModifierDescription<Parameters, NodeType>>(content, std::move(parameters)));
}

} // namespace SwiftUI::detail

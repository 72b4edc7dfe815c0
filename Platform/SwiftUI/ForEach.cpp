/*
 * Implements ForEach, whose node expands into one child per key–view pair.
 */
#include "SwiftUI/ForEach.h"

#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewDescription.h"

namespace SwiftUI {

namespace {

class ForEachDescription final : public detail::ViewDescription {
public:
    explicit ForEachDescription(std::vector<std::pair<std::string, View>> items)
        : items(std::move(items))
    {}
    std::unique_ptr<detail::Node> makeNode(detail::ViewGraph& graph) const override;

    std::vector<std::pair<std::string, View>> items;
};

class ForEachNode final : public detail::TypedNode<ForEachDescription> {
public:
    using TypedNode::TypedNode;

    // Reporting a view list lets enclosing containers such as stacks and forms lay out its
    // children one by one rather than as a single view.
    bool isViewList() const override { return true; }

protected:
    // The pairs are passed with their keys, so children are updated by key as the collection
    // changes, not by position.
    void updateContent() override { updateKeyedChildren(typedDescription().items, environment()); }
};

std::unique_ptr<detail::Node> ForEachDescription::makeNode(detail::ViewGraph& graph) const
{
    return std::make_unique<ForEachNode>(graph);
}

} // namespace

ForEach::ForEach(std::vector<std::pair<std::string, View>> items)
    : View(std::make_shared<const ForEachDescription>(std::move(items)))
{}

} // namespace SwiftUI

#pragma once

#include <memory>

namespace SwiftUI::detail {

class Node;
class ViewGraph;

// What a View value holds: an immutable description of one view. Its dynamic type is the view's
// kind: a node is kept across updates only while the description at its place keeps its kind.
class ViewDescription {
public:
    virtual ~ViewDescription() = default;

    // A node for a description of this kind; the graph then updates it with the description.
    virtual std::unique_ptr<Node> makeNode(ViewGraph& graph) const = 0;
};

} // namespace SwiftUI::detail

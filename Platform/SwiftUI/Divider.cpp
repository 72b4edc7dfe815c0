/*
 * Draws a divider as a leaf node. It takes the offered width, with unspecified dimensions
 * replaced, and a fixed height, and fills its frame with a faint white.
 */
#include "SwiftUI/Divider.h"

#include "SwiftUI/detail/LeafNode.h"
#include "SwiftUI/detail/NodeDrawing.h"
#include "SwiftUI/detail/ViewDescription.h"

namespace SwiftUI {

namespace {

constexpr CGFloat thickness = 1;

class DividerDescription final : public detail::ViewDescription {
public:
    std::unique_ptr<detail::Node> makeNode(detail::ViewGraph& graph) const override;
};

class DividerNode final : public detail::LeafNode<DividerDescription> {
public:
    using LeafNode::LeafNode;

    CGSize measure(ProposedViewSize proposal) override
    {
        // The height ignores the proposal, so a divider is always exactly one thickness high.
        return {proposal.replacingUnspecifiedDimensions().width, thickness};
    }

    void draw() const override
    {
        const detail::NodeDrawing drawing(*this);
        // A drawing that tests false has no context to paint into, so nothing is drawn.
        if (!drawing)
            return;
        CoreGraphics::CGContext& context = drawing.context();
        context.setFillColor(CoreGraphics::CGColor(1, 1, 1, 0.1));
        context.fill(frame());
    }

    // It reports itself as a shape with no further details.
    detail::NodeInfo info() const override { return {detail::NodeInfo::Role::shape, {}}; }
};

std::unique_ptr<detail::Node> DividerDescription::makeNode(detail::ViewGraph& graph) const
{
    return std::make_unique<DividerNode>(graph);
}

} // namespace

Divider::Divider()
    : View(std::make_shared<const DividerDescription>())
{}

} // namespace SwiftUI

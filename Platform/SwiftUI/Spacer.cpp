/*
 * Builds a Spacer as a view description plus a node. The node reports its minimum length through
 * spacerMinimumLength. When it is measured itself, it takes what it is offered but never less than
 * that minimum in either dimension, and a dimension left open counts as the minimum.
 */
#include "SwiftUI/Spacer.h"

#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewDescription.h"

#include <algorithm>

namespace SwiftUI {

namespace {

class SpacerDescription final : public detail::ViewDescription {
public:
    explicit SpacerDescription(CGFloat minLength)
        : minLength(minLength)
    {}
    std::unique_ptr<detail::Node> makeNode(detail::ViewGraph& graph) const override;

    CGFloat minLength;
};

class SpacerNode final : public detail::TypedNode<SpacerDescription> {
public:
    using TypedNode::TypedNode;

    // Always holds a value, because the Spacer constructor has already turned an absent minLength
    // into 0.
    std::optional<CGFloat> spacerMinimumLength() const override { return typedDescription().minLength; }

    CGSize measure(ProposedViewSize proposal) override
    {
        const CGFloat least = typedDescription().minLength;
        // Example: with minLength 8, a proposal of (open, 30) gives (8, 30), and a proposal of (5,
        // 30) also gives (8, 30) because of the max below.
        const CGSize offered = proposal.replacingUnspecifiedDimensions({least, least});
        return {std::max(least, offered.width), std::max(least, offered.height)};
    }

protected:
    // Nothing needs refreshing: the description's minLength is read directly whenever it is
    // needed.
    void updateContent() override {}
};

std::unique_ptr<detail::Node> SpacerDescription::makeNode(detail::ViewGraph& graph) const
{
    return std::make_unique<SpacerNode>(graph);
}

} // namespace

Spacer::Spacer(std::optional<CGFloat> minLength)
    : View(std::make_shared<const SpacerDescription>(minLength.value_or(0)))
{}

} // namespace SwiftUI

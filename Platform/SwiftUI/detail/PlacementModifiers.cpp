/*
 * Implements the position and contentShape modifiers as modifier nodes over their content.
 */
#include "SwiftUI/View.h"

#include "SwiftUI/detail/Modifier.h"

namespace SwiftUI {

namespace {

using detail::ModifierNode;
using detail::modified;

struct PositionParameters {
    CGPoint center;
};

// Takes what it is offered (the content's size along an axis offered nothing) and centres the
// content on the point.
class PositionNode final : public ModifierNode<PositionParameters, PositionNode> {
public:
    using ModifierNode::ModifierNode;

    CGSize measure(ProposedViewSize proposal) override
    {
        const CGSize size = content().sizeThatFits(proposal);
        // For example, proposal (200, nothing) with 50×30 content gives 200×30.
        return {proposal.width.value_or(size.width), proposal.height.value_or(size.height)};
    }

protected:
    void placeChildren() override
    {
        const CGRect bounds = frame();
        const CGSize size = content().sizeThatFits({bounds.size.width, bounds.size.height});
        const CGPoint center = parameters().center;
        // The content is sized for the whole bounds and centred on the point relative to the
        // bounds' origin. For example, bounds (0, 0, 200, 100), centre (100, 50) and size 50×30
        // give origin (75, 35).
        placeChild(content(), {{bounds.minX() + center.x - size.width / 2, bounds.minY() + center.y - size.height / 2}, size});
    }
};

struct ContentShapeParameters {};

class ContentShapeNode final : public ModifierNode<ContentShapeParameters, ContentShapeNode> {
public:
    using ModifierNode::ModifierNode;

    // The whole frame is a hit, including transparent parts the content doesn't draw. A plain node
    // reports no hit of its own.
    bool containsPoint(CGPoint hostPoint) const override
    {
        return CGRect{{}, frame().size}.contains(localPoint(hostPoint));
    }
};

} // namespace

View View::position(CGFloat x, CGFloat y) const { return modified<PositionNode>(*this, PositionParameters{{x, y}}); }

View View::contentShape() const { return modified<ContentShapeNode>(*this, ContentShapeParameters{}); }

} // namespace SwiftUI

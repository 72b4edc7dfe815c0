/*
 * Produces the filled rounded-rectangle views: shapeView wraps a corner radius and an optional
 * colour in a ShapeDescription, whose node is a ShapeNode leaf. The node takes the size it is
 * offered, with unspecified dimensions filled in by replacingUnspecifiedDimensions, and draws its
 * frame as one rounded-rect path. RoundedRectangle starts without a colour and keeps its radius so
 * that fill can build a new shape view with it.
 */
#include "SwiftUI/detail/ShapeView.h"

#include "SwiftUI/RoundedRectangle.h"
#include "SwiftUI/detail/LeafNode.h"
#include "SwiftUI/detail/NodeDrawing.h"
#include "SwiftUI/detail/ViewDescription.h"

#include "CoreGraphics/CGPath.h"

namespace SwiftUI::detail {

namespace {

class ShapeDescription final : public ViewDescription {
public:
    ShapeDescription(CGFloat cornerRadius, std::optional<Color> fill)
        : cornerRadius(cornerRadius)
        , fill(std::move(fill))
    {}
    std::unique_ptr<Node> makeNode(ViewGraph& graph) const override;

    CGFloat cornerRadius;
    std::optional<Color> fill;
};

class ShapeNode final : public LeafNode<ShapeDescription> {
public:
    using LeafNode::LeafNode;

    CGSize measure(ProposedViewSize proposal) override { return proposal.replacingUnspecifiedDimensions(); }

    void draw() const override
    {
        const NodeDrawing drawing(*this);
        if (!drawing)
            return;
        const ShapeDescription& shape = typedDescription();
        CoreGraphics::CGContext& context = drawing.context();
        // The colour falls back twice: the shape's own fill, then the environment's foreground
        // colour, then black; a RoundedRectangle never given fill and under no foregroundColor
        // draws black.
        context.setFillColor(shape.fill.value_or(environment().foregroundColor.value_or(Color::black())).resolve());
        CoreGraphics::CGMutablePath path;
        path.addRoundedRect(frame(), shape.cornerRadius, shape.cornerRadius);
        context.beginPath();
        context.addPath(path);
        context.fillPath();
    }

    NodeInfo info() const override { return {NodeInfo::Role::shape, {}}; }
};

std::unique_ptr<Node> ShapeDescription::makeNode(ViewGraph& graph) const { return std::make_unique<ShapeNode>(graph); }

} // namespace

View shapeView(CGFloat cornerRadius, std::optional<Color> fill)
{
    return View(std::make_shared<const ShapeDescription>(cornerRadius, std::move(fill)));
}

} // namespace SwiftUI::detail

namespace SwiftUI {

RoundedRectangle::RoundedRectangle(CGFloat cornerRadius, RoundedCornerStyle)
    : View(detail::shapeView(cornerRadius, std::nullopt))
    , radius(cornerRadius)
{}

View RoundedRectangle::fill(Color color) const { return detail::shapeView(radius, std::move(color)); }

} // namespace SwiftUI

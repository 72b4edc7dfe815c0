/*
 * Layout and drawing modifiers. Each node wraps the content and answers measure with the size it
 * takes for a proposal, often by proposing a changed size to the content. In placeChildren it puts
 * the content inside the frame it was given. Frame, flexible frame, padding, fixed size and
 * scaled-to-fit change what the content is offered. Background adds a second child sized against
 * the content's frame. The effect and shadow nodes override no measure and change only the
 * transform, the opacity or the drawing.
 */
#include "SwiftUI/View.h"

#include "SwiftUI/detail/Modifier.h"

#include "AppKit/NSGraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace SwiftUI {

namespace {

using detail::ModifierNode;
using detail::modified;
using CoreGraphics::CGAffineTransform;

struct FrameParameters {
    std::optional<CGFloat> width;
    std::optional<CGFloat> height;
    Alignment alignment;
};

// Offers the content its own width and height where it has them, takes the content's size where
// it has none, and aligns the content inside.
class FrameNode final : public ModifierNode<FrameParameters, FrameNode> {
public:
    using ModifierNode::ModifierNode;

    CGSize measure(ProposedViewSize proposal) override
    {
        const FrameParameters& frame = parameters();
        // A side the frame fixes is offered to the content as is; an unset side passes the
        // parent's proposal on.
        const CGSize size = content().sizeThatFits({frame.width ? frame.width : proposal.width,
                                                    frame.height ? frame.height : proposal.height});
        // For example, frame(width: 100) offered (300, 200), with content answering (80, 40),
        // takes (100, 40).
        return {frame.width.value_or(size.width), frame.height.value_or(size.height)};
    }

protected:
    void placeChildren() override
    {
        const CGRect bounds = frame();
        // The content is measured again against the actual bounds and aligned in them, so it may
        // be smaller than the frame or stick out of it.
        const CGSize size = content().sizeThatFits({bounds.size.width, bounds.size.height});
        placeChild(content(), {parameters().alignment.origin(size, bounds), size});
    }
};

// One side of a flexible frame: its bounds, and what it offers and takes.
struct FlexibleLength {
    std::optional<CGFloat> minimum;
    std::optional<CGFloat> ideal;
    std::optional<CGFloat> maximum;

    // The offer held within the bounds; an open offer becomes the ideal length, if there is one.
    std::optional<CGFloat> offer(std::optional<CGFloat> offered) const
    {
        // The minimum is applied before the maximum, so when they cross, the maximum wins. With
        // min 50 and max 200, an offer of 300 gives 200, an offer of 20 gives 50, and an open
        // offer with no ideal stays open.
        std::optional<CGFloat> length = offered ? offered : ideal;
        if (length && minimum)
            length = std::max(*length, *minimum);
        if (length && maximum)
            length = std::min(*length, *maximum);
        return length;
    }

    // The content's length held within the bounds, stretched towards the offer on a bounded side.
    CGFloat take(CGFloat content, std::optional<CGFloat> offered) const
    {
        // With no offer, the length moves towards the content's own length, so only the bounds
        // change it.
        const CGFloat towards = offered.value_or(content);
        CGFloat length = content;
        // A minimum lets the content grow no further than the offer but never below the minimum; a
        // maximum stretches it up to the offer, capped. Max 1000, content 30 and offer 300 give
        // 300, filling the offer; min 50, content 200 and offer 120 give 120.
        if (minimum)
            length = std::max(*minimum, std::min(length, towards));
        if (maximum)
            length = std::min(*maximum, std::max(length, towards));
        return length;
    }
};

class FlexibleFrameNode final : public ModifierNode<FlexibleFrame, FlexibleFrameNode> {
public:
    using ModifierNode::ModifierNode;

    CGSize measure(ProposedViewSize proposal) override
    {
        // The content sees the clamped offer; its answer is then taken per side within the bounds.
        const ProposedViewSize offer = offered(proposal);
        const CGSize size = content().sizeThatFits(offer);
        return {width().take(size.width, offer.width), height().take(size.height, offer.height)};
    }

protected:
    void placeChildren() override
    {
        const CGRect bounds = frame();
        // Placement offers the same clamped sizes as measure, for the bounds it got.
        const CGSize size = content().sizeThatFits(offered({bounds.size.width, bounds.size.height}));
        placeChild(content(), {parameters().alignment.origin(size, bounds), size});
    }

private:
    FlexibleLength width() const { return {parameters().minWidth, parameters().idealWidth, parameters().maxWidth}; }
    FlexibleLength height() const { return {parameters().minHeight, parameters().idealHeight, parameters().maxHeight}; }
    ProposedViewSize offered(ProposedViewSize proposal) const
    {
        return {width().offer(proposal.width), height().offer(proposal.height)};
    }
};

// Insets in points: top, leading, bottom, trailing.
struct PaddingParameters {
    EdgeInsets insets;
};

class PaddingNode final : public ModifierNode<PaddingParameters, PaddingNode> {
public:
    using ModifierNode::ModifierNode;

    CGSize measure(ProposedViewSize proposal) override
    {
        const EdgeInsets& insets = parameters().insets;
        const CGFloat horizontal = insets.leading + insets.trailing;
        const CGFloat vertical = insets.top + insets.bottom;
        // An open side stays open; a fixed one shrinks by the insets, but not below zero.
        const auto less = [](std::optional<CGFloat> length, CGFloat by) -> std::optional<CGFloat> {
            return length ? std::optional<CGFloat>(std::max<CGFloat>(0, *length - by)) : std::nullopt;
        };
        const CGSize size = content().sizeThatFits({less(proposal.width, horizontal), less(proposal.height, vertical)});
        // With insets of 8 all round and an offered width of 100, the content is offered 84 and,
        // if it answers 50, the node takes 66.
        return {size.width + horizontal, size.height + vertical};
    }

protected:
    void placeChildren() override
    {
        const EdgeInsets& insets = parameters().insets;
        const CGRect bounds = frame();
        // The content gets the frame less the insets, its size held at zero or above when the
        // insets exceed the frame.
        placeChild(content(), {{bounds.minX() + insets.leading, bounds.minY() + insets.top},
                               {std::max<CGFloat>(0, bounds.width() - insets.leading - insets.trailing),
                                std::max<CGFloat>(0, bounds.height() - insets.top - insets.bottom)}});
    }
};

struct FixedSizeParameters {};

class FixedSizeNode final : public ModifierNode<FixedSizeParameters, FixedSizeNode> {
public:
    using ModifierNode::ModifierNode;

    // The proposal is ignored: the content takes its ideal size, which may overflow what the
    // parent had.
    CGSize measure(ProposedViewSize) override { return content().sizeThatFits(ProposedViewSize::unspecified()); }

protected:
    void placeChildren() override
    {
        const CGSize size = content().sizeThatFits(ProposedViewSize::unspecified());
        // Centred in the frame, it spills over opposite sides equally when it is larger.
        placeChild(content(), {Alignment::center().origin(size, frame()), size});
    }
};

struct ScaledToFitParameters {};

class ScaledToFitNode final : public ModifierNode<ScaledToFitParameters, ScaledToFitNode> {
public:
    using ModifierNode::ModifierNode;

    CGSize measure(ProposedViewSize proposal) override { return content().sizeThatFits(fitted(proposal)); }

protected:
    void placeChildren() override
    {
        const CGSize size = content().sizeThatFits(fitted({frame().size.width, frame().size.height}));
        placeChild(content(), {Alignment::center().origin(size, frame()), size});
    }

private:
    // The ideal size scaled to fit the proposal; an open dimension does not limit it.
    ProposedViewSize fitted(ProposedViewSize proposal)
    {
        const CGSize ideal = content().sizeThatFits(ProposedViewSize::unspecified());
        // When both sides are open, or the ideal has no area to scale, the ideal size is offered
        // unchanged.
        if ((!proposal.width && !proposal.height) || ideal.width <= 0 || ideal.height <= 0)
            return {ideal.width, ideal.height};
        constexpr CGFloat open = std::numeric_limits<CGFloat>::infinity();
        // The tighter side sets the scale, which may also enlarge. With ideal (200, 100), an offer
        // of (100, 100) scales by 0.5 to (100, 50), and (400, 400) scales by 2 to (400, 200).
        const CGFloat scale = std::min(proposal.width.value_or(open) / ideal.width, proposal.height.value_or(open) / ideal.height);
        return {ideal.width * scale, ideal.height * scale};
    }
};

struct BackgroundParameters {
    View background;
    Alignment alignment;
};

// Children: the background, then the content in front of it.
class BackgroundNode final : public ModifierNode<BackgroundParameters, BackgroundNode> {
public:
    using ModifierNode::ModifierNode;

    // Only the content decides the size; the background follows it.
    CGSize measure(ProposedViewSize proposal) override { return contentNode().sizeThatFits(proposal); }

protected:
    void updateContent() override
    {
        // The background is child 0 and the content child 1, as contentNode and placeChildren
        // expect; both take the same environment.
        updateChild(0, parameters().background, environment());
        updateChild(1, typedDescription().content, environment());
    }

    void placeChildren() override
    {
        const CGRect bounds = frame();
        // The content fills the bounds; the background is offered those bounds and aligned within
        // them.
        placeChild(contentNode(), bounds);
        Node& background = *childNodes.front();
        const CGSize size = background.sizeThatFits({bounds.size.width, bounds.size.height});
        placeChild(background, {parameters().alignment.origin(size, bounds), size});
    }

private:
    Node& contentNode() const { return *childNodes.back(); }
};

// A change to how the content shows, around the content's frame: a transform in layout space,
// made from that frame, and an opacity.
struct EffectParameters {
    std::function<CGAffineTransform(CGRect frame)> transform;
    CGFloat opacity = 1;
};

class EffectNode final : public ModifierNode<EffectParameters, EffectNode> {
public:
    using ModifierNode::ModifierNode;

protected:
    void placeChildren() override
    {
        const EffectParameters& effect = parameters();
        // The effect's transform is in layout space, applied before the node's host transform;
        // with none, only the host transform is used. The opacity multiplies the inherited one, so
        // two opacity(0.5) give 0.25.
        const CGAffineTransform transform =
            effect.transform ? effect.transform(frame()).concatenating(transformToHost()) : transformToHost();
        content().place(frame(), transform, opacity() * effect.opacity);
    }
};

struct ShadowParameters {
    Color color;
    CGFloat radius;
    CGPoint offset;
};

// Where the node's drawing and that of every node below it may reach, in host space.
CGRect subtreePaintedArea(const detail::Node& node)
{
    // Recursively joins the node's painted area with those of all its descendants.
    CGRect area = node.paintedArea();
    for (const std::unique_ptr<detail::Node>& child : node.children())
        area = area.unionWith(subtreePaintedArea(*child));
    return area;
}

// Draws the content into a layer of its own that casts the shadow: a layer only as big as the
// content's drawing, so that the shadow costs what the content covers, not the whole window.
class ShadowNode final : public ModifierNode<ShadowParameters, ShadowNode> {
public:
    using ModifierNode::ModifierNode;

    CGFloat drawingReach() const override
    {
        // The blur reaches three deviations of half the radius; the offset moves it further.
        const ShadowParameters& shadow = parameters();
        // For example, radius 4 and offset (0, 2) give 1.5 × 4 + 2 = 8 points.
        return std::ceil(1.5 * shadow.radius + std::max(std::abs(shadow.offset.x), std::abs(shadow.offset.y)));
    }

    void draw() const override
    {
        const std::shared_ptr<AppKit::NSGraphicsContext> graphics = AppKit::NSGraphicsContext::current();
        // Without a current context, the content is drawn with no shadow.
        if (!graphics) {
            content().draw();
            return;
        }
        const ShadowParameters& shadow = parameters();
        CoreGraphics::CGContext& context = graphics->cgContext();
        // The state is saved and restored around the layer, so the shadow does not reach what is
        // drawn afterwards.
        context.saveGState();
        // The context's own space runs up; the offset runs down.
        context.setShadow(CoreGraphics::CGShadow{{shadow.offset.x, -shadow.offset.y}, shadow.radius, shadow.color.resolve()});
        // Drawn in one layer, the content casts a single shadow of its combined shape, not one per
        // part.
        context.beginTransparencyLayer(subtreePaintedArea(*this));
        content().draw();
        context.endTransparencyLayer();
        context.restoreGState();
    }
};

} // namespace

View View::frame(std::optional<CGFloat> width, std::optional<CGFloat> height, Alignment alignment) const
{
    return modified<FrameNode>(*this, FrameParameters{width, height, alignment});
}

View View::frame(const FlexibleFrame& bounds) const { return modified<FlexibleFrameNode>(*this, bounds); }

View View::padding(Edge::Set edges, CGFloat length) const
{
    // Each chosen edge gets the length and the rest get zero; top and bottom with 10 give insets
    // (10, 0, 10, 0).
    const auto on = [edges, length](Edge::Set edge) { return (edges & edge) != 0 ? length : 0; };
    return padding(EdgeInsets{on(Edge::top), on(Edge::leading), on(Edge::bottom), on(Edge::trailing)});
}

View View::padding(EdgeInsets insets) const { return modified<PaddingNode>(*this, PaddingParameters{insets}); }

View View::fixedSize() const { return modified<FixedSizeNode>(*this, FixedSizeParameters{}); }

View View::scaledToFit() const { return modified<ScaledToFitNode>(*this, ScaledToFitParameters{}); }

View View::background(View background, Alignment alignment) const
{
    return modified<BackgroundNode>(*this, BackgroundParameters{std::move(background), alignment});
}

View View::background(const Color& color, Edge::Set) const { return background(View(color)); }

View View::offset(CGFloat x, CGFloat y) const
{
    // The transform ignores the frame: it is a plain move by (x, y) in layout space.
    return modified<EffectNode>(*this, EffectParameters{[x, y](CGRect) { return CGAffineTransform::translation(x, y); }});
}

View View::scaleEffect(CGFloat scale, UnitPoint anchor) const
{
    return modified<EffectNode>(*this, EffectParameters{[scale, anchor](CGRect frame) {
                                    // The anchor is a fraction of the frame. With frame (0, 0,
                                    // 100, 50), anchor (0.5, 0.5) and scale 2, the content scales
                                    // about (50, 25), so the frame covers (-50, -25) to (150, 75).
                                    const CGFloat x = frame.minX() + anchor.x * frame.width();
                                    const CGFloat y = frame.minY() + anchor.y * frame.height();
                                    return CGAffineTransform::translation(-x, -y)
                                        .concatenating(CGAffineTransform::scale(scale, scale))
                                        .concatenating(CGAffineTransform::translation(x, y));
                                }});
}

// No transform, only the opacity.
View View::opacity(double opacity) const { return modified<EffectNode>(*this, EffectParameters{{}, opacity}); }

View View::shadow(Color color, CGFloat radius, CGFloat x, CGFloat y) const
{
    return modified<ShadowNode>(*this, ShadowParameters{std::move(color), radius, {x, y}});
}

} // namespace SwiftUI

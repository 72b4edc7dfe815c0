/*
 * Lays out HStack, VStack and ZStack. One StackDescription and StackNode template serves both
 * linear stacks: the Axis argument says whether width or height runs along the stack, and the
 * small static helpers turn proposals and sizes into AxisSize and back, so the rest of the code is
 * written once. measure and placeChildren both call distribute on the layout children, so a stack
 * placed at a size it was offered places its items at the sizes it measured. ZStack offers every
 * child the same space, takes the largest width and height, and places each child by its
 * Alignment.
 */
#include "SwiftUI/HStack.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/ZStack.h"

#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewDescription.h"

#include <algorithm>
#include <limits>

namespace SwiftUI {

namespace {

using detail::Node;

enum class Axis { horizontal, vertical };

// Where a view sits across a stack: -1 at the start, 0 centred, 1 at the end.
template <Axis axis>
class StackDescription final : public detail::ViewDescription {
public:
    // Spacing defaults to 8 when none is given; alignment is already -1, 0 or 1 from place().
    StackDescription(int alignment, std::optional<CGFloat> spacing, std::vector<View> content)
        : alignment(alignment)
        , spacing(spacing.value_or(8))
        , content(std::move(content))
    {}
    std::unique_ptr<Node> makeNode(detail::ViewGraph& graph) const override;

    int alignment;
    CGFloat spacing;
    std::vector<View> content;
};

// Lengths along the stack's axis and across it.
struct AxisSize {
    CGFloat along = 0;
    CGFloat across = 0;
};

template <Axis axis>
class StackNode final : public detail::TypedNode<StackDescription<axis>> {
public:
    using detail::TypedNode<StackDescription<axis>>::TypedNode;

    CGSize measure(ProposedViewSize proposal) override
    {
        const std::vector<Node*> items = this->layoutChildren();
        const std::vector<AxisSize> sizes = distribute(items, along(proposal), across(proposal));
        // Along the axis the stack is its items' lengths plus the gaps, across it the widest item:
        // items 10, 20 and 30 long with spacing 8 give 60 + 16 = 76 along.
        AxisSize total{spacingTotal(items.size()), 0};
        for (const AxisSize& size : sizes) {
            total.along += size.along;
            total.across = std::max(total.across, size.across);
        }
        return make(total.along, total.across);
    }

protected:
    void updateContent() override { this->updateChildren(this->typedDescription().content, this->environment()); }

    void placeChildren() override
    {
        const std::vector<Node*> items = this->layoutChildren();
        const CGRect bounds = this->frame();
        // The frame's size serves as the offer both ways, so every item gets a concrete offer
        // along the axis here.
        const AxisSize room = axisSize(bounds.size);
        const std::vector<AxisSize> sizes = distribute(items, room.along, room.across);
        const int alignment = this->typedDescription().alignment;
        CGFloat cursor = axis == Axis::horizontal ? bounds.minX() : bounds.minY();
        const CGFloat crossStart = axis == Axis::horizontal ? bounds.minY() : bounds.minX();
        for (std::size_t index = 0; index < items.size(); ++index) {
            const AxisSize size = sizes[index];
            // With 100 across and an item 40 across, alignment -1 puts it at the start, 1 at 60 in
            // and 0 at 30 in.
            const CGFloat cross = alignment < 0   ? crossStart
                                  : alignment > 0 ? crossStart + room.across - size.across
                                                  : crossStart + (room.across - size.across) / 2;
            const CGRect rect = axis == Axis::horizontal ? CGRect{{cursor, cross}, {size.along, size.across}}
                                                         : CGRect{{cross, cursor}, {size.across, size.along}};
            this->placeChild(*items[index], rect);
            // The cursor moves on by the item's length and one gap, so items sit end to end in
            // description order.
            cursor += size.along + this->typedDescription().spacing;
        }
    }

private:
    static std::optional<CGFloat> along(ProposedViewSize proposal)
    {
        return axis == Axis::horizontal ? proposal.width : proposal.height;
    }
    static std::optional<CGFloat> across(ProposedViewSize proposal)
    {
        return axis == Axis::horizontal ? proposal.height : proposal.width;
    }
    static ProposedViewSize make(std::optional<CGFloat> along, std::optional<CGFloat> across)
    {
        return axis == Axis::horizontal ? ProposedViewSize{along, across} : ProposedViewSize{across, along};
    }
    static CGSize make(CGFloat along, CGFloat across)
    {
        return axis == Axis::horizontal ? CGSize{along, across} : CGSize{across, along};
    }
    static AxisSize axisSize(CGSize size)
    {
        return axis == Axis::horizontal ? AxisSize{size.width, size.height} : AxisSize{size.height, size.width};
    }

    CGFloat spacingTotal(std::size_t count) const
    {
        // Gaps fall only between items: none for 0 or 1 item, 3 × 8 = 24 for 4 items at spacing 8.
        return count < 2 ? 0 : this->typedDescription().spacing * static_cast<CGFloat>(count - 1);
    }

    // A spacer takes the length it is offered along the axis, at least its minimum, and nothing across.
    static AxisSize sizeOf(Node& item, std::optional<CGFloat> alongOffer, std::optional<CGFloat> acrossOffer)
    {
        // With no offer a spacer takes its minimum; an offer below the minimum is raised to it.
        if (const std::optional<CGFloat> least = item.spacerMinimumLength())
            return {std::max(*least, alongOffer.value_or(*least)), 0};
        return axisSize(item.sizeThatFits(make(alongOffer, acrossOffer)));
    }

    // Each item's size when the stack is offered `alongOffer`. Without an offer, each takes its
    // ideal length. Otherwise, as the platform lays stacks out: what is left of the offer after
    // spacing and the spacers' minimum lengths goes to the other items, least flexible first, each
    // offered an equal share of what they have left between them; the spacers then share what
    // remains. A column that holds a spacer is flexible, but it is no spacer: it reports its
    // minimum before any spacer takes room.
    std::vector<AxisSize> distribute(const std::vector<Node*>& items, std::optional<CGFloat> alongOffer,
                                     std::optional<CGFloat> acrossOffer) const
    {
        std::vector<AxisSize> sizes(items.size());
        // With nothing offered along the axis, every item, spacers included, is sized at its ideal
        // length and nothing is shared out.
        if (!alongOffer) {
            for (std::size_t index = 0; index < items.size(); ++index)
                sizes[index] = sizeOf(*items[index], std::nullopt, acrossOffer);
            return sizes;
        }
        constexpr CGFloat infinity = std::numeric_limits<CGFloat>::infinity();
        // The offer minus all gaps; it may go below zero, and the shares below are clamped to 0.
        CGFloat remaining = *alongOffer - spacingTotal(items.size());
        std::vector<std::size_t> views;
        std::vector<std::size_t> spacers;
        std::vector<CGFloat> flexibility(items.size());
        for (std::size_t index = 0; index < items.size(); ++index) {
            if (const std::optional<CGFloat> least = items[index]->spacerMinimumLength()) {
                spacers.push_back(index);
                remaining -= *least;
                continue;
            }
            views.push_back(index);
            // Each view is probed at an infinite and at a zero length; the difference is how far
            // it can stretch, 0 for a view of fixed length.
            const CGFloat largest = sizeOf(*items[index], infinity, acrossOffer).along;
            const CGFloat smallest = sizeOf(*items[index], 0.0, acrossOffer).along;
            flexibility[index] = largest - smallest;
        }
        // stable_sort keeps description order among views that are equally flexible.
        std::stable_sort(views.begin(), views.end(), [&](std::size_t a, std::size_t b) { return flexibility[a] < flexibility[b]; });
        for (std::size_t sized = 0; sized < views.size(); ++sized) {
            const std::size_t index = views[sized];
            // Offer 200, spacing 8, a fixed view 50 long and a stretchable one: remaining is 192,
            // the fixed view is offered 96 and takes 50, leaving 142, all of which goes to the
            // other. A view that takes more than its share leaves less for those after it.
            const CGFloat share = std::max<CGFloat>(0, remaining / static_cast<CGFloat>(views.size() - sized));
            sizes[index] = sizeOf(*items[index], share, acrossOffer);
            remaining -= sizes[index].along;
        }
        for (std::size_t sized = 0; sized < spacers.size(); ++sized) {
            const std::size_t index = spacers[sized];
            const CGFloat least = *items[index]->spacerMinimumLength();
            const CGFloat share = std::max<CGFloat>(0, remaining / static_cast<CGFloat>(spacers.size() - sized));
            // A spacer's minimum was taken from remaining already, so it is offered that minimum
            // plus its share, and only what it takes beyond the minimum is taken off: 40 left for
            // two spacers of minimum 8 gives each 28.
            sizes[index] = sizeOf(*items[index], least + share, acrossOffer);
            remaining -= sizes[index].along - least;
        }
        return sizes;
    }
};

template <Axis axis>
std::unique_ptr<Node> StackDescription<axis>::makeNode(detail::ViewGraph& graph) const
{
    return std::make_unique<StackNode<axis>>(graph);
}

class ZStackDescription final : public detail::ViewDescription {
public:
    ZStackDescription(Alignment alignment, std::vector<View> content)
        : alignment(alignment)
        , content(std::move(content))
    {}
    std::unique_ptr<Node> makeNode(detail::ViewGraph& graph) const override;

    Alignment alignment;
    std::vector<View> content;
};

class ZStackNode final : public detail::TypedNode<ZStackDescription> {
public:
    using TypedNode::TypedNode;

    CGSize measure(ProposedViewSize proposal) override
    {
        CGSize size;
        for (Node* item : layoutChildren()) {
            // Each child is offered the whole proposal; the stack is as wide as the widest child
            // and as tall as the tallest.
            const CGSize itemSize = item->sizeThatFits(proposal);
            size = {std::max(size.width, itemSize.width), std::max(size.height, itemSize.height)};
        }
        return size;
    }

protected:
    void updateContent() override { updateChildren(typedDescription().content, environment()); }

    void placeChildren() override
    {
        const CGRect bounds = frame();
        for (Node* item : layoutChildren()) {
            // Children are measured again at the frame's size, which may differ from the proposal
            // measure saw, then aligned within the frame.
            const CGSize size = item->sizeThatFits({bounds.size.width, bounds.size.height});
            placeChild(*item, {typedDescription().alignment.origin(size, bounds), size});
        }
    }
};

std::unique_ptr<Node> ZStackDescription::makeNode(detail::ViewGraph& graph) const
{
    return std::make_unique<ZStackNode>(graph);
}

int place(VerticalAlignment alignment)
{
    // Anything but top or bottom centres, as does anything but leading or trailing below.
    return alignment == VerticalAlignment::top ? -1 : alignment == VerticalAlignment::bottom ? 1 : 0;
}

int place(HorizontalAlignment alignment)
{
    return alignment == HorizontalAlignment::leading ? -1 : alignment == HorizontalAlignment::trailing ? 1 : 0;
}

} // namespace

HStack::HStack(VerticalAlignment alignment, std::optional<CGFloat> spacing, std::vector<View> content)
    : View(std::make_shared<const StackDescription<Axis::horizontal>>(place(alignment), spacing, std::move(content)))
{}

VStack::VStack(HorizontalAlignment alignment, std::optional<CGFloat> spacing, std::vector<View> content)
    : View(std::make_shared<const StackDescription<Axis::vertical>>(place(alignment), spacing, std::move(content)))
{}

ZStack::ZStack(Alignment alignment, std::vector<View> content)
    : View(std::make_shared<const ZStackDescription>(alignment, std::move(content)))
{}

} // namespace SwiftUI

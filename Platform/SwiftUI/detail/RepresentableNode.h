#pragma once

#include "SwiftUI/NSViewRepresentable.h"
#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewDescription.h"
#include "SwiftUI/detail/ViewGraph.h"

#include "AppKit/NSView.h"

#include <memory>

namespace SwiftUI::detail {

template <class R>
class RepresentableDescription final : public ViewDescription {
public:
    explicit RepresentableDescription(R representable) : value(std::move(representable)) {}
    std::unique_ptr<Node> makeNode(ViewGraph& graph) const override;

    R value;
};

// The node of a represented AppKit view: it keeps the coordinator and the view, puts the view into
// the hosting view and places it at its frame.
template <class R>
class RepresentableNode final : public TypedNode<RepresentableDescription<R>> {
public:
    using TypedNode<RepresentableDescription<R>>::TypedNode;
    ~RepresentableNode() override
    {
        if (nsView)
            nsView->removeFromSuperview();
    }

    CGSize measure(ProposedViewSize proposal) override
    {
        if (!nsView)
            return {};
        const CGSize intrinsic = nsView->intrinsicContentSize();
        // Along an axis the view hugs its content loosely, or has no size of its own, it takes
        // what it is offered.
        const auto along = [&](CGFloat own, std::optional<CGFloat> offered, AppKit::NSLayoutConstraintOrientation orientation) {
            const bool loose = nsView->contentHuggingPriority(orientation) < 750;
            if (offered && (own < 0 || loose))
                return *offered;
            return own < 0 ? CGFloat(0) : own;
        };
        return {along(intrinsic.width, proposal.width, AppKit::NSLayoutConstraintOrientation::horizontal),
                along(intrinsic.height, proposal.height, AppKit::NSLayoutConstraintOrientation::vertical)};
    }
    bool containsPoint(CGPoint) const override { return false; }
    NodeInfo info() const override { return {NodeInfo::Role::customView, {}}; }
    const std::shared_ptr<typename R::NSViewType>& view() const { return nsView; }

protected:
    void updateContent() override
    {
        const R& representable = this->typedDescription().value;
        if (!nsView) {
            context.coordinator = representable.makeCoordinator();
            context.environment = this->environment();
            nsView = representable.makeNSView(context);
            if (AppKit::NSView* host = this->graph.hostView())
                host->addSubview(nsView);
        }
        context.environment = this->environment();
        representable.updateNSView(*nsView, context);
    }
    void placeChildren() override
    {
        if (nsView)
            nsView->setFrame(this->frameInHost());
    }

private:
    NSViewRepresentableContext<R> context;
    std::shared_ptr<typename R::NSViewType> nsView;
};

template <class R>
std::unique_ptr<Node> RepresentableDescription<R>::makeNode(ViewGraph& graph) const
{
    return std::make_unique<RepresentableNode<R>>(graph);
}

} // namespace SwiftUI::detail

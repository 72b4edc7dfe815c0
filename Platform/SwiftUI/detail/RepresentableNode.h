/*
 * Hosts AppKit views and view controllers inside the node tree. Each node makes its view or
 * controller once, on its first update, adds it to the graph's host view if there is one, and
 * updates it with the current environment on every update. Layout then sets its frame in host
 * space, and drawing renders it into the host's context. The node's destructor removes the view,
 * or the controller's container, from its superview.
 */
#pragma once

#include "SwiftUI/NSViewControllerRepresentable.h"
#include "SwiftUI/NSViewRepresentable.h"
#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/RepresentedViews.h"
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

    // Without a view yet (before the first update), the size is zero.
    CGSize measure(ProposedViewSize proposal) override
    {
        if (!nsView)
            return {};
        const CGSize intrinsic = nsView->intrinsicContentSize();
        // Along an axis the view hugs its content loosely, or has no size of its own, it takes
        // what it is offered.
        const auto along = [&](CGFloat own, std::optional<CGFloat> offered, AppKit::NSLayoutConstraintOrientation orientation) {
            // Hugging priority below 750 counts as loose.
            const bool loose = nsView->contentHuggingPriority(orientation) < 750;
            // For example, with intrinsic size (80, -1), proposal (200, 40) and horizontal hugging
            // at 750, the width is 80, and the height has no size of its own, so it takes 40. With
            // no offer, a negative size becomes 0.
            if (offered && (own < 0 || loose))
                return *offered;
            return own < 0 ? CGFloat(0) : own;
        };
        return {along(intrinsic.width, proposal.width, AppKit::NSLayoutConstraintOrientation::horizontal),
                along(intrinsic.height, proposal.height, AppKit::NSLayoutConstraintOrientation::vertical)};
    }
    // The node itself never reports a hit.
    bool containsPoint(CGPoint) const override { return false; }
    NodeInfo info() const override { return {NodeInfo::Role::customView, {}}; }
    void draw() const override
    {
        if (nsView)
            drawRepresentedView(*this, *nsView);
    }
    const std::shared_ptr<typename R::NSViewType>& view() const { return nsView; }

protected:
    void updateContent() override
    {
        const R& representable = this->typedDescription().value;
        // The coordinator and the view are made only on the first update, with the environment set
        // before makeNSView sees the context.
        if (!nsView) {
            context.coordinator = representable.makeCoordinator();
            context.environment = this->environment();
            nsView = representable.makeNSView(context);
            if (AppKit::NSView* host = this->graph.hostView())
                host->addSubview(nsView);
        }
        // The environment is refreshed on every update, so updateNSView always sees the node's
        // current one.
        context.environment = this->environment();
        representable.updateNSView(*nsView, context);
    }
    void placeChildren() override
    {
        // The frame widens by the alignment insets in layout space and then maps through the
        // node's host transform.
        if (nsView)
            nsView->setFrame(representedViewFrame(*this, *nsView).applying(this->transformToHost()));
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

template <class R>
class ControllerRepresentableDescription final : public ViewDescription {
public:
    explicit ControllerRepresentableDescription(R representable) : value(std::move(representable)) {}
    std::unique_ptr<Node> makeNode(ViewGraph& graph) const override;

    R value;
};

// The node of a represented view controller: it keeps the controller, puts its view (in a
// container that reports its appearance) into the hosting view and lets it fill the node's frame,
// which takes what it is offered (the size the view was made with along an axis offered nothing).
template <class R>
class ControllerRepresentableNode final : public TypedNode<ControllerRepresentableDescription<R>> {
public:
    using TypedNode<ControllerRepresentableDescription<R>>::TypedNode;
    ~ControllerRepresentableNode() override
    {
        if (container)
            container->removeFromSuperview();
    }

    // Takes the offer along each axis. Along an axis offered nothing it uses the controller view's
    // current frame size, or zero before a controller exists.
    CGSize measure(ProposedViewSize proposal) override
    {
        const CGSize made = controller ? controller->view()->frame().size : CGSize{};
        return {proposal.width.value_or(made.width), proposal.height.value_or(made.height)};
    }
    bool containsPoint(CGPoint) const override { return false; }
    NodeInfo info() const override { return {NodeInfo::Role::customView, {}}; }
    void draw() const override
    {
        if (container)
            drawRepresentedView(*this, *container);
    }
    const std::shared_ptr<typename R::NSViewControllerType>& viewController() const { return controller; }

protected:
    void updateContent() override
    {
        const R& representable = this->typedDescription().value;
        // The environment is set before the controller can be made, so makeNSViewController sees
        // it too.
        context.environment = this->environment();
        if (!controller) {
            controller = representable.makeNSViewController(context);
            // The container is what enters the host view. It owns the controller and passes on
            // appearance as it enters or leaves a window.
            container = std::make_shared<ControllerContainerView>(controller);
            container->addSubview(controller->view());
            if (AppKit::NSView* host = this->graph.hostView())
                host->addSubview(container);
        }
        representable.updateNSViewController(*controller, context);
    }
    void placeChildren() override
    {
        // Unlike the single-view node, no alignment insets are applied: the container takes the
        // host-space frame exactly.
        if (container)
            container->setFrame(this->frameInHost());
    }

private:
    NSViewControllerRepresentableContext context;
    std::shared_ptr<typename R::NSViewControllerType> controller;
    std::shared_ptr<ControllerContainerView> container;
};

template <class R>
std::unique_ptr<Node> ControllerRepresentableDescription<R>::makeNode(ViewGraph& graph) const
{
    return std::make_unique<ControllerRepresentableNode<R>>(graph);
}

} // namespace SwiftUI::detail

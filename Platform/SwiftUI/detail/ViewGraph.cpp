/*
 * Keeps the node tree for a root view and brings it up to date. setRootView and invalidate record
 * a change, keep any animation of the current transaction and mark the graph dirty. update runs
 * passes, up to a limit, that rebuild or refresh the tree, reconcile the keyboard focus with the
 * focus states bound in the tree, and run the queued actions of nodes still alive, which may dirty
 * the graph again. Nodes' damage is gathered as one rectangle and widened over shadows when taken.
 */
#include "SwiftUI/detail/ViewGraph.h"

#include "SwiftUI/EnvironmentValues.h"
#include "SwiftUI/FocusState.h"
#include "SwiftUI/Transaction.h"
#include "SwiftUI/View.h"
#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewDescription.h"

#include <typeinfo>
#include <utility>

namespace SwiftUI::detail {

namespace {

// Actions that keep changing what they observe would otherwise update for ever.
constexpr int maximumPasses = 64;

// Parents come before their children, so syncFocus tries outer focus states first.
void collectFocusBindings(Node& node, std::vector<Node*>& bindings)
{
    if (node.focusBinding())
        bindings.push_back(&node);
    for (const std::unique_ptr<Node>& child : node.children())
        collectFocusBindings(*child, bindings);
}

Node* firstTextField(Node& node)
{
    if (node.info().role == NodeInfo::Role::textField)
        return &node;
    for (const std::unique_ptr<Node>& child : node.children())
        if (Node* field = firstTextField(*child))
            return field;
    return nullptr;
}

Node* lastTextField(Node& node)
{
    const auto& children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Node* field = lastTextField(**child))
            return field;
    return node.info().role == NodeInfo::Role::textField ? &node : nullptr;
}

std::shared_ptr<FocusBox> bindingOf(const Node* field)
{
    // The nearest focus state on the field or an ancestor; null when there is none or the field is
    // null.
    for (const Node* node = field; node != nullptr; node = node->parent())
        if (std::shared_ptr<FocusBox> binding = node->focusBinding())
            return binding;
    return nullptr;
}

Node* hitTest(Node& node, CGPoint point)
{
    const auto& children = node.children();
    // Later children are tried first, as they are drawn over earlier ones; a node itself is hit
    // only when none of its children is.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Node* hit = hitTest(**child, point))
            return hit;
    return node.containsPoint(point) ? &node : nullptr;
}

// Widens the damage to the whole of each shadow below the node that it reaches; whether it grew.
bool widenOverShadows(const Node& node, CGRect& damage)
{
    // A node with a drawing reach counts as a shadow here: its children are not searched, and its
    // whole painted area is added once the damage touches part of it but does not cover it.
    if (node.drawingReach() > 0) {
        const CGRect painted = node.paintedArea();
        if (!painted.intersects(damage) || damage.contains(painted))
            return false;
        damage = damage.unionWith(painted);
        return true;
    }
    bool grew = false;
    for (const std::unique_ptr<Node>& child : node.children())
        grew = widenOverShadows(*child, damage) || grew;
    return grew;
}

} // namespace

ViewGraph::ViewGraph(std::function<void()> scheduleUpdate)
    : scheduleUpdate(std::move(scheduleUpdate))
{}

ViewGraph::~ViewGraph()
{
    if (rootNode)
        rootNode->detach();
}

void ViewGraph::setRootView(const View& view)
{
    rootDescription = view.description();
    rootChanged = true;
    noteAnimation();
    markDirty();
}

void ViewGraph::noteAnimation()
{
    const Transaction& transaction = Transaction::current();
    // With no animation asked for, an animation noted earlier is kept rather than cleared.
    if (transaction.animation && !transaction.disablesAnimations)
        animation = transaction.animation;
}

bool ViewGraph::needsUpdate() const { return dirty || !pending.empty(); }

void ViewGraph::markDirty()
{
    // Only the first mark after an update calls scheduleUpdate; later ones find the graph dirty
    // already.
    if (dirty)
        return;
    dirty = true;
    if (scheduleUpdate)
        scheduleUpdate();
}

void ViewGraph::invalidate(Node& node)
{
    node.setNeedsFreshContent();
    noteAnimation();
    markDirty();
}

void ViewGraph::enqueue(const Node& node, std::function<void()> action)
{
    pending.push_back({node.lifetime(), std::move(action)});
}

void ViewGraph::update()
{
    for (int pass = 0; pass < maximumPasses && needsUpdate(); ++pass) {
        // Cleared before the work, so a change made during the pass marks the graph dirty again
        // and brings another pass.
        dirty = false;
        const auto bringUpToDate = [this] {
            if (rootChanged)
                updateRoot();
            else if (rootNode)
                rootNode->refresh();
        };
        // The changes animate as the transaction that made them asked.
        if (const std::optional<Animation> asked = std::exchange(animation, std::nullopt))
            withTransaction({asked, false}, bringUpToDate);
        else
            bringUpToDate();
        syncFocus();
        std::vector<PendingAction> actions;
        // Swapped out first, so actions an action enqueues run in the next pass, and an action
        // whose node was detached meanwhile is skipped.
        actions.swap(pending);
        for (const PendingAction& item : actions)
            if (!item.node.expired())
                item.action();
    }
}

void ViewGraph::updateRoot()
{
    rootChanged = false;
    // Descriptions of different dynamic types are different kinds of view: a root changed from,
    // say, a RoundedRectangle to an HStack gets a new node.
    if (rootNode && typeid(*rootNode->description()) != typeid(*rootDescription)) {
        rootNode->detach();
        rootNode.reset();
    }
    if (!rootNode)
        rootNode = rootDescription->makeNode(*this);
    rootNode->update(rootDescription, EnvironmentValues{});
}

CGSize ViewGraph::sizeThatFits(ProposedViewSize proposal)
{
    ++pass;
    return rootNode ? rootNode->sizeThatFits(proposal) : CGSize{};
}

void ViewGraph::layout(CGRect bounds)
{
    if (!rootNode)
        return;
    ++pass;
    const CGSize size = rootNode->sizeThatFits({bounds.size.width, bounds.size.height});
    const CGPoint origin = Alignment::center().origin(size, bounds);
    rootNode->place({origin, size}, CoreGraphics::CGAffineTransform::identity(), 1);
}

void ViewGraph::draw(CGRect area) const
{
    drawing = area;
    if (rootNode)
        rootNode->draw();
    drawing = CGRect::infinite();
}

CGRect ViewGraph::takeDamage()
{
    CGRect damage = std::exchange(damaged, CGRect::null());
    // A shadow widened over may reach another.
    while (rootNode && !damage.isNull() && widenOverShadows(*rootNode, damage)) {
    }
    return damage;
}

Node* ViewGraph::endTextField(bool last) const
{
    if (!rootNode)
        return nullptr;
    return last ? lastTextField(*rootNode) : firstTextField(*rootNode);
}

Node* ViewGraph::hitTest(CGPoint hostPoint) const { return rootNode ? detail::hitTest(*rootNode, hostPoint) : nullptr; }

void ViewGraph::willDetach(Node& node)
{
    // When the focused field goes, the focus goes nowhere and its bound state turns false.
    if (&node == focused) {
        focused = nullptr;
        if (const std::shared_ptr<FocusBox> binding = std::exchange(focusedBinding, nullptr))
            binding->set(false);
    }
    if (detachObserver)
        detachObserver(node);
}

void ViewGraph::focus(Node* field)
{
    if (field == focused)
        return;
    for (Node* changing : {focused, field})
        if (changing)
            changing->setNeedsRedraw();
    if (focused)
        focused->focusDidChange(false);
    const std::shared_ptr<FocusBox> previous = std::exchange(focusedBinding, bindingOf(field));
    focused = field;
    if (focused)
        focused->focusDidChange(true);
    // A field under the same focus state as the one before keeps that state true rather than
    // switching it off and on.
    if (previous && previous != focusedBinding)
        previous->set(false);
    if (focusedBinding)
        focusedBinding->set(true);
}

void ViewGraph::syncFocus()
{
    if (!rootNode)
        return;
    // A focus state set to false by its view takes the focus away from its field.
    if (focused && focusedBinding && !focusedBinding->get())
        focus(nullptr);
    // One set to true gives the focus to its field, once the field is there; the state of the
    // field that had it turns false.
    std::vector<Node*> bindings;
    collectFocusBindings(*rootNode, bindings);
    for (Node* node : bindings) {
        // The first true state, in tree order, whose first text field is not the focused one gives
        // the focus to that field; only one change is made per sync.
        Node* field = node->focusBinding()->get() ? firstTextField(*node) : nullptr;
        if (field && field != focused) {
            focus(field);
            break;
        }
    }
}

} // namespace SwiftUI::detail

/*
 * Keeps each node's children in step with new view descriptions, caches sizes per layout pass, and
 * damages the graph's area when a node moves, changes or goes away. Reuse of a child depends only
 * on its description's dynamic type, by place or by key. update() and refresh() rebuild content.
 * sizeThatFits() and place() run during layout, and draw() and the hit-testing helpers use what
 * place() stored.
 */
#include "SwiftUI/detail/Node.h"

#include "SwiftUI/View.h"
#include "SwiftUI/detail/ViewDescription.h"
#include "SwiftUI/detail/ViewGraph.h"

#include <map>
#include <typeinfo>

namespace SwiftUI::detail {

namespace {

// Kinds are compared by dynamic type only, so two descriptions of the same class are the same kind
// whatever their values.
bool sameKind(const ViewDescription& a, const ViewDescription& b) { return typeid(a) == typeid(b); }

} // namespace

// Clearing the mark and the size cache and flagging changed content means the next place() damages
// the node even if its frame stays the same.
void Node::update(std::shared_ptr<const ViewDescription> description, const EnvironmentValues& environment)
{
    viewDescription = std::move(description);
    env = environment;
    needsFreshContent = false;
    contentChanged = true;
    measured.clear();
    updateContent();
}

// A marked node rebuilds through refreshContent() and returns without walking its children. The
// children it updates go through update(), which clears their own marks.
void Node::refresh()
{
    if (needsFreshContent) {
        needsFreshContent = false;
        contentChanged = true;
        refreshContent();
        return;
    }
    // Children may be replaced while one of them refreshes, so walk by index.
    for (std::size_t index = 0; index < childNodes.size(); ++index)
        childNodes[index]->refresh();
}

// Children go first, so the graph hears of the deepest nodes before their parents. Only a node
// that was placed has an area to damage.
void Node::detach()
{
    for (const std::unique_ptr<Node>& child : childNodes)
        child->detach();
    if (placed)
        graph.damage(paintedArea());
    graph.willDetach(*this);
}

void Node::setNeedsRedraw()
{
    contentChanged = true;
    if (placed)
        graph.damage(paintedArea());
}

// The reach adds up along the ancestor chain. For example, with a parent whose shadow reaches 8, a
// 100×20 frame at the origin gives reach 10 and the area (-10, -10, 120, 40).
CGRect Node::paintedArea() const
{
    // Strokes and antialiasing reach a little past a frame; shadows further.
    CGFloat reach = 2;
    for (const Node* node = this; node != nullptr; node = node->parentNode)
        reach += node->drawingReach();
    return frameInHost().insetBy(-reach, -reach);
}

// The cache lives only for one layout pass. The first call in a new pass empties it, and later
// calls in the same pass with an equal proposal return the stored size without measuring again.
CGSize Node::sizeThatFits(ProposedViewSize proposal)
{
    if (measuredInPass != graph.layoutPass()) {
        measured.clear();
        measuredInPass = graph.layoutPass();
    }
    for (const auto& [offered, size] : measured)
        if (offered == proposal)
            return size;
    const CGSize size = measure(proposal);
    measured.emplace_back(proposal, size);
    return size;
}

// By default a node is as large as its first child, or zero-sized when it has none.
CGSize Node::measure(ProposedViewSize proposal)
{
    return childNodes.empty() ? CGSize{} : childNodes.front()->sizeThatFits(proposal);
}

// The old area is damaged before the frame changes and the new area after, so both where the node
// was and where it now is get redrawn.
void Node::place(CGRect bounds, const CoreGraphics::CGAffineTransform& transform, CGFloat opacity)
{
    // Where it showed and where it shows now look different when it moved or changed.
    const bool moved = !placed || bounds != layoutFrame || !(transform == toHost) || opacity != alpha;
    if (placed && (moved || contentChanged))
        graph.damage(paintedArea());
    layoutFrame = bounds;
    toHost = transform;
    alpha = opacity;
    if (moved || contentChanged)
        graph.damage(paintedArea());
    // Setting placed and clearing contentChanged before placing the children means a later place()
    // with the same values damages nothing.
    placed = true;
    contentChanged = false;
    placeChildren();
}

void Node::placeChildren()
{
    for (const std::unique_ptr<Node>& child : childNodes)
        placeChild(*child, layoutFrame);
}

// Only leaves are culled. A child with children of its own is always drawn, because its
// descendants are checked when it draws.
void Node::draw() const
{
    const CGRect area = graph.drawingArea();
    for (const std::unique_ptr<Node>& child : childNodes) {
        // A text or picture outside the area leaves it as it is.
        if (child->childNodes.empty() && !child->paintedArea().intersects(area))
            continue;
        child->draw();
    }
}

bool Node::containsPoint(CGPoint) const { return false; }

// The host transform is inverted first, then the frame's origin is subtracted. For example, with a
// translation of (10, 0) and a frame origin of (5, 5), host point (20, 10) maps to layout point
// (10, 10) and then to local point (5, 5).
CGPoint Node::localPoint(CGPoint hostPoint) const
{
    const CGPoint layoutPoint = hostPoint.applying(toHost.inverted());
    return {layoutPoint.x - layoutFrame.origin.x, layoutPoint.y - layoutFrame.origin.y};
}

std::unique_ptr<Node> Node::makeChild(const View& view)
{
    // The new child's parent is set here, because paintedArea() follows parent links.
    std::unique_ptr<Node> child = view.description()->makeNode(graph);
    child->parentNode = this;
    return child;
}

void Node::removeChild(std::size_t index)
{
    childNodes[index]->detach();
    childNodes.erase(childNodes.begin() + static_cast<std::ptrdiff_t>(index));
}

void Node::updateChild(std::size_t index, const View& view, const EnvironmentValues& environment)
{
    // A child of a different kind is detached before it is replaced, so its area is damaged and
    // the graph is told.
    if (index < childNodes.size() && !sameKind(*childNodes[index]->description(), *view.description())) {
        childNodes[index]->detach();
        childNodes[index] = makeChild(view);
    } else if (index >= childNodes.size()) {
        // When index is past the end, the vector grows to index + 1 and the new node fills the
        // last place.
        childNodes.resize(index + 1);
        childNodes[index] = makeChild(view);
    }
    childNodes[index]->update(view.description(), environment);
}

void Node::updateChildren(const std::vector<View>& views, const EnvironmentValues& environment)
{
    // Extra children are removed from the end before the rest are updated, so each one is
    // detached.
    while (childNodes.size() > views.size())
        removeChild(childNodes.size() - 1);
    for (std::size_t index = 0; index < views.size(); ++index)
        updateChild(index, views[index], environment);
}

// All current children are moved into a map by key and rebuilt in the new order. For example, old
// keys [a, b] and new keys [b, c] keep b's node, now first, make a new node for c, and detach a's
// node at the end.
void Node::updateKeyedChildren(const std::vector<std::pair<std::string, View>>& views, const EnvironmentValues& environment)
{
    std::map<std::string, std::unique_ptr<Node>> previous;
    for (std::size_t index = 0; index < childNodes.size(); ++index) {
        const auto [place, added] = previous.emplace(childKeys[index], std::move(childNodes[index]));
        if (!added)
            childNodes[index]->detach();
    }
    childNodes.clear();
    childKeys.clear();
    for (const auto& [key, view] : views) {
        const auto kept = previous.find(key);
        // A kept key whose view changed kind gets a new node. The old node stays in the map and is
        // detached in the last loop.
        if (kept != previous.end() && sameKind(*kept->second->description(), *view.description())) {
            childNodes.push_back(std::move(kept->second));
            previous.erase(kept);
        } else {
            childNodes.push_back(makeChild(view));
        }
        childKeys.push_back(key);
        childNodes.back()->update(view.description(), environment);
    }
    for (auto& [key, node] : previous)
        node->detach();
}

// View lists are opened recursively, so a list inside a list adds its own children in place, in
// order.
std::vector<Node*> Node::layoutChildren() const
{
    std::vector<Node*> result;
    for (const std::unique_ptr<Node>& child : childNodes) {
        if (child->isEmptyView())
            continue;
        if (child->isViewList()) {
            const std::vector<Node*> items = child->layoutChildren();
            result.insert(result.end(), items.begin(), items.end());
        } else {
            result.push_back(child.get());
        }
    }
    return result;
}

} // namespace SwiftUI::detail

#pragma once

#include "SwiftUI/EnvironmentValues.h"
#include "SwiftUI/Geometry.h"

#include "CoreGraphics/CGAffineTransform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SwiftUI {
class View;
}

namespace SwiftUI::detail {

class FocusBox;
class ViewDescription;
class ViewGraph;

// What the harness learns of a node: what it shows.
struct NodeInfo {
    enum class Role { container, text, image, shape, textField, button, menu, customView };
    Role role = Role::container;
    std::string text; // a text's string, an image's name, a field's contents
};

// One view in the host's retained hierarchy: the latest description at its place, its children,
// the environment it sees, and where layout put it. Main thread.
//
// Coordinates: layout works in the host's space before any offset or scale effect (points, origin
// top left, y down); frame() is in that space, and transformToHost() maps it to where the node
// shows, after the effects of the nodes around it.
class Node {
public:
    explicit Node(ViewGraph& graph)
        : graph(graph)
    {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Takes a description of this node's kind and the environment around it, then brings the
    // children up to date.
    void update(std::shared_ptr<const ViewDescription> description, const EnvironmentValues& environment);
    // Brings the node up to date when it was marked for fresh content (a view's state or an
    // observed property changed), and the nodes below that were marked.
    void refresh();
    void setNeedsFreshContent() { needsFreshContent = true; }
    // Tells the graph that this node and those below it are going away, deepest first.
    void detach();

    // The size the node takes for a proposal; worked out once per proposal in a layout pass.
    CGSize sizeThatFits(ProposedViewSize proposal);
    // What sizeThatFits() works out.
    virtual CGSize measure(ProposedViewSize proposal);
    // Puts the node at `bounds`, with the transform and opacity of the effects around it, and
    // places its children. Where the node showed and shows is damaged in its graph when it moved
    // or its content changed since it was last placed.
    void place(CGRect bounds, const CoreGraphics::CGAffineTransform& toHost, CGFloat opacity);
    // The node looks different now, at the place it has.
    void setNeedsRedraw();
    // Where the node's drawing may reach, in host space: its frame, widened by what the nodes
    // around it (shadows) and antialiasing add.
    CGRect paintedArea() const;
    // How far past its content's frames the node's own effect draws, in points.
    virtual CGFloat drawingReach() const { return 0; }
    // Draws into the current graphics context, whose user space is the host's (flipped).
    virtual void draw() const;
    // Whether the node itself (not its children) draws at the point, in host space.
    virtual bool containsPoint(CGPoint hostPoint) const;
    virtual NodeInfo info() const { return {}; }

    // An empty view takes no place in a stack; a ForEach puts its children there instead of itself.
    virtual bool isEmptyView() const { return false; }
    virtual bool isViewList() const { return false; }
    // A spacer's least length along its stack's axis; none for any other view.
    virtual std::optional<CGFloat> spacerMinimumLength() const { return std::nullopt; }
    // The focus state a text field inside is bound to, for a focused(_:) modifier.
    virtual std::shared_ptr<FocusBox> focusBinding() const { return nullptr; }
    // A text field is told when it gains or loses the keyboard focus.
    virtual void focusDidChange(bool /*focused*/) {}

    CGRect frame() const { return layoutFrame; }
    const CoreGraphics::CGAffineTransform& transformToHost() const { return toHost; }
    CGFloat opacity() const { return alpha; }
    // The frame where the node shows, in host space.
    CGRect frameInHost() const { return layoutFrame.applying(toHost); }
    // A host point in the node's own space: origin at its frame's top left, in unscaled points.
    CGPoint localPoint(CGPoint hostPoint) const;

    Node* parent() const { return parentNode; }
    const std::vector<std::unique_ptr<Node>>& children() const { return childNodes; }
    const std::shared_ptr<const ViewDescription>& description() const { return viewDescription; }
    const EnvironmentValues& environment() const { return env; }
    // Expires when the node is destroyed; actions queued for the node hold it weakly.
    std::weak_ptr<const int> lifetime() const { return alive; }
    // Expires when the node builds its content again, or is destroyed: what an observation of
    // one build holds.
    std::weak_ptr<const int> startBuilding()
    {
        build = std::make_shared<const int>(0);
        return build;
    }

    ViewGraph& graph;

protected:
    // Brings the children up to date with the description just taken.
    virtual void updateContent() = 0;
    // Brings the children up to date after the node was marked for fresh content.
    virtual void refreshContent() { updateContent(); }
    // Places the children; by default each gets the node's own bounds.
    virtual void placeChildren();

    // Makes the children match the views place by place: a child of the same kind is updated,
    // any other replaced.
    void updateChildren(const std::vector<View>& views, const EnvironmentValues& environment);
    void updateChild(std::size_t index, const View& view, const EnvironmentValues& environment);
    // Replaces the children with keyed ones: a child keeps its node while its key and kind do.
    void updateKeyedChildren(const std::vector<std::pair<std::string, View>>& views, const EnvironmentValues& environment);
    // The children that take a place in a stack: empty views left out, view lists opened.
    std::vector<Node*> layoutChildren() const;
    void placeChild(Node& child, CGRect bounds) const { child.place(bounds, toHost, alpha); }

    std::vector<std::unique_ptr<Node>> childNodes;
    std::vector<std::string> childKeys; // for keyed children

private:
    std::unique_ptr<Node> makeChild(const View& view);
    void removeChild(std::size_t index);

    Node* parentNode = nullptr;
    std::shared_ptr<const ViewDescription> viewDescription;
    EnvironmentValues env;
    CGRect layoutFrame;
    CoreGraphics::CGAffineTransform toHost;
    CGFloat alpha = 1;
    bool needsFreshContent = false;
    bool placed = false;
    bool contentChanged = true;
    std::vector<std::pair<ProposedViewSize, CGSize>> measured;
    unsigned measuredInPass = 0;
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
    std::shared_ptr<const int> build;
};

// A node whose description type it knows.
template <class Description>
class TypedNode : public Node {
public:
    using Node::Node;

    const Description& typedDescription() const { return static_cast<const Description&>(*description()); }
};

} // namespace SwiftUI::detail

#pragma once

#include "SwiftUI/Geometry.h"
#include "SwiftUI/Transaction.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace AppKit {
class NSView;
}

namespace SwiftUI {
class View;
}

namespace SwiftUI::detail {

class FocusBox;
class Node;
class ViewDescription;

// The host's retained hierarchy of nodes for a root view: brings it up to date, lays it out, draws
// it and finds what is under the pointer; keeps the keyboard focus. Main thread.
class ViewGraph {
public:
    // `scheduleUpdate` is called when the graph, having been up to date, needs an update.
    explicit ViewGraph(std::function<void()> scheduleUpdate);
    ~ViewGraph();
    ViewGraph(const ViewGraph&) = delete;
    ViewGraph& operator=(const ViewGraph&) = delete;

    void setRootView(const View& view);
    // Brings the hierarchy up to date: the new root view, fresh bodies, the focus, then the queued
    // onAppear and onChange actions, over again until nothing changes.
    void update();
    bool needsUpdate() const;

    // The size the root takes for a proposal.
    CGSize sizeThatFits(ProposedViewSize proposal);
    // Counts layouts and measurements of the root: nodes keep the sizes they work out for one.
    unsigned layoutPass() const { return pass; }
    // Lays the root out at the size it takes for the bounds' size, centred in them.
    void layout(CGRect bounds);
    // Into the current graphics context, in the host's space: what lies in `area` (all of it by
    // default); texts and pictures wholly outside it are left out.
    void draw(CGRect area = CGRect::infinite()) const;
    // What the draw under way covers.
    CGRect drawingArea() const { return drawing; }
    // The front-most node that draws at the point, in host space.
    Node* hitTest(CGPoint hostPoint) const;
    Node* root() const { return rootNode.get(); }

    // Marks the node for fresh content at the next update. The update runs in an animated
    // transaction when the change was made in one.
    void invalidate(Node& node);
    // Where the hierarchy looks different since the damage was last taken, in host space; null
    // when nowhere. Nodes report what they damage as they change, move, go or take the focus.
    // A shadow is worked out from all of what casts it: where part of it is damaged, all of it is.
    void damage(CGRect hostRect) { damaged = damaged.unionWith(hostRect); }
    CGRect takeDamage();
    // Runs the action for the node after the current update pass, unless the node is gone by then.
    void enqueue(const Node& node, std::function<void()> action);
    // Called for every node before it is destroyed.
    void willDetach(Node& node);
    // Told of every node before it is destroyed: the event router lets go of it.
    void setDetachObserver(std::function<void(Node&)> observer) { detachObserver = std::move(observer); }

    // The AppKit view the hierarchy shows in: represented AppKit views become its subviews.
    AppKit::NSView* hostView() const { return host; }
    void setHostView(AppKit::NSView* view) { host = view; }

    // The text field with the keyboard focus, or null.
    Node* focusedField() const { return focused; }
    // The first or the last text field of the hierarchy, in drawing order; null when it has none.
    Node* endTextField(bool last) const;
    // Moves the keyboard focus to the field (null: to none) and tells the focus states bound to
    // the fields.
    void focus(Node* field);

private:
    struct PendingAction {
        std::weak_ptr<const int> node;
        std::function<void()> action;
    };

    void markDirty();
    // Keeps the animation of the transaction in force, for the next update.
    void noteAnimation();
    void updateRoot();
    void syncFocus();

    std::function<void()> scheduleUpdate;
    std::function<void(Node&)> detachObserver;
    std::shared_ptr<const ViewDescription> rootDescription;
    std::unique_ptr<Node> rootNode;
    bool rootChanged = false;
    bool dirty = false;
    std::optional<Animation> animation; // of the changes the next update brings in

    std::vector<PendingAction> pending;
    unsigned pass = 1;
    Node* focused = nullptr;
    CGRect damaged = CGRect::null();
    mutable CGRect drawing = CGRect::infinite();
    std::shared_ptr<FocusBox> focusedBinding;
    AppKit::NSView* host = nullptr;
};

} // namespace SwiftUI::detail

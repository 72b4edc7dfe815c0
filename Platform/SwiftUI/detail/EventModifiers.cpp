/*
 * Builds a View's event modifiers, each wrapping the view in a modifier node that holds its
 * parameters. The event router finds the gesture, key press and submit nodes by walking up from
 * the node under the pointer or from the focused field. Tap and drag gestures share one node type,
 * marked simultaneous or not. The appear node, defined here, queues its action the first time it
 * is updated.
 */
#include "SwiftUI/View.h"

#include "SwiftUI/detail/EventModifierNodes.h"
#include "SwiftUI/detail/ViewGraph.h"

namespace SwiftUI {

namespace {

using namespace detail;

struct AppearParameters {
    std::function<void()> action;
};

// Queues its action the first time it is brought up to date.
class AppearNode final : public ModifierNode<AppearParameters, AppearNode> {
public:
    using ModifierNode::ModifierNode;

protected:
    void updateContent() override
    {
        // The flag is set even when there is no action, so an action is queued at most once in the
        // node's life; one added or changed on a later update is never queued.
        if (!appeared && parameters().action)
            graph.enqueue(*this, parameters().action);
        appeared = true;
        ModifierNode::updateContent();
    }

private:
    bool appeared = false;
};

} // namespace

View View::onTapGesture(int count, std::function<void()> action) const
{
    // A count above one counts only on a mouse down with that click count; a count of one counts
    // on any click.
    return gesture(TapGesture(count).onEnded(std::move(action)));
}

View View::gesture(TapGesture gesture) const { return modified<GestureNode>(*this, GestureParameters{std::move(gesture), false}); }

View View::gesture(DragGesture gesture) const { return modified<GestureNode>(*this, GestureParameters{std::move(gesture), false}); }

View View::gesture(ExclusiveGesture exclusive) const
{
    // The first gesture gets its own node inside, so its recogniser comes ahead of the second's;
    // the outer node, for the second gesture, is built with its third flag set, unlike the other
    // gesture calls.
    return modified<GestureNode>(gesture(std::move(exclusive.first)), GestureParameters{std::move(exclusive.second), false, true});
}

View View::simultaneousGesture(TapGesture gesture) const
{
    return modified<GestureNode>(*this, GestureParameters{std::move(gesture), true});
}

View View::simultaneousGesture(DragGesture gesture) const
{
    return modified<GestureNode>(*this, GestureParameters{std::move(gesture), true});
}

View View::focused(FocusState::Binding binding) const { return modified<FocusedNode>(*this, FocusedParameters{std::move(binding)}); }

View View::onKeyPress(KeyPress::Phases phases, std::function<KeyPress::Result(const KeyPress&)> action) const
{
    return modified<KeyPressNode>(*this, KeyPressParameters{phases, std::move(action)});
}

View View::onSubmit(std::function<void()> action) const { return modified<SubmitNode>(*this, SubmitParameters{std::move(action)}); }

View View::onAppear(std::function<void()> action) const { return modified<AppearNode>(*this, AppearParameters{std::move(action)}); }

} // namespace SwiftUI

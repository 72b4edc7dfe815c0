/*
 * Supplies onChange: a node that keeps the value from its previous update, compares it with each
 * new one and queues the user's action with the old and new values, then shows the wrapped
 * content.
 */
#pragma once

#include "SwiftUI/View.h"
#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewDescription.h"
#include "SwiftUI/detail/ViewGraph.h"

#include <functional>
#include <optional>

namespace SwiftUI::detail {

template <class T>
class OnChangeDescription final : public ViewDescription {
public:
    OnChangeDescription(View content, T value, std::function<void(const T&, const T&)> action)
        : content(std::move(content))
        , value(std::move(value))
        , action(std::move(action))
    {}
    std::unique_ptr<Node> makeNode(ViewGraph& graph) const override;

    View content;
    T value;
    std::function<void(const T&, const T&)> action;
};

// Compares the value with the one it saw at the last update, and queues the action when they differ.
template <class T>
class OnChangeNode final : public TypedNode<OnChangeDescription<T>> {
public:
    using TypedNode<OnChangeDescription<T>>::TypedNode;

protected:
    void updateContent() override
    {
        const OnChangeDescription<T>& modifier = this->typedDescription();
        // The first update has nothing seen and queues nothing. Equality uses T's operator==.
        if (seen && !(*seen == modifier.value) && modifier.action)
            this->graph.enqueue(*this, [action = modifier.action, oldValue = *seen, newValue = modifier.value] {
                action(oldValue, newValue);
            });
        // The value seen is updated whether or not an action was queued.
        seen = modifier.value;
        this->updateChild(0, modifier.content, this->environment());
    }

private:
    std::optional<T> seen;
};

template <class T>
std::unique_ptr<Node> OnChangeDescription<T>::makeNode(ViewGraph& graph) const
{
    return std::make_unique<OnChangeNode<T>>(graph);
}

} // namespace SwiftUI::detail

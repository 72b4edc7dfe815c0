#pragma once

#include "SwiftUI/View.h"
#include "SwiftUI/detail/DynamicProperty.h"
#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewDescription.h"

#include <functional>
#include <memory>
#include <vector>

namespace SwiftUI::detail {

// The node of a view of the program's own, apart from its type: its dynamic properties' storage,
// and the evaluation of its body under observation.
class CustomViewNodeBase : public Node {
public:
    explicit CustomViewNodeBase(ViewGraph& graph);
    ~CustomViewNodeBase() override;

    NodeInfo info() const override { return {NodeInfo::Role::customView, {}}; }

protected:
    // Runs the body, noting the observable properties it reads, and updates the one child with it.
    void evaluate(const std::function<View()>& body);

    std::vector<std::shared_ptr<DynamicPropertyBox>> properties;
    std::shared_ptr<Invalidator> invalidator;
};

template <class V>
class CustomViewDescription final : public ViewDescription {
public:
    explicit CustomViewDescription(V view)
        : value(std::move(view))
    {}
    std::unique_ptr<Node> makeNode(ViewGraph& graph) const override;

    V value;
};

template <class V>
class CustomViewNode final : public CustomViewNodeBase {
public:
    using CustomViewNodeBase::CustomViewNodeBase;

    // The host's copy of the view.
    const V& view() const { return *installed; }

protected:
    void updateContent() override
    {
        // The previous copy lives until the views built from it are gone: their closures may point
        // at it.
        std::unique_ptr<V> previous = std::move(installed);
        {
            InstallScope scope(properties, invalidator, environment());
            installed = std::make_unique<V>(static_cast<const CustomViewDescription<V>&>(*description()).value);
        }
        refreshContent();
    }
    void refreshContent() override
    {
        evaluate([this] { return installed->body(); });
    }

private:
    std::unique_ptr<V> installed;
};

template <class V>
std::unique_ptr<Node> CustomViewDescription<V>::makeNode(ViewGraph& graph) const
{
    return std::make_unique<CustomViewNode<V>>(graph);
}

} // namespace SwiftUI::detail

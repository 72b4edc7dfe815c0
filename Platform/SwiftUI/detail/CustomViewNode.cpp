/*
 * Implements the invalidation, install scope and body evaluation shared by custom view nodes.
 * Invalidator forwards to the graph until the node's destructor detaches it. InstallScope pushes
 * itself onto a per-thread chain, so dynamic properties copied during installation find the
 * current node's slots.
 */
#include "SwiftUI/detail/CustomViewNode.h"

#include "SwiftUI/detail/Observe.h"
#include "SwiftUI/detail/ViewGraph.h"

namespace SwiftUI::detail {

void Invalidator::invalidate() const
{
    // The pointer is null after detach, so an Invalidator that outlives its node does nothing.
    if (node != nullptr)
        node->graph.invalidate(*node);
}

namespace {

thread_local InstallScope* innermostScope = nullptr;

} // namespace

InstallScope::InstallScope(std::vector<std::shared_ptr<DynamicPropertyBox>>& slots, std::weak_ptr<const Invalidator> owner,
                           const EnvironmentValues& environment)
    : slots(slots)
    , owner(std::move(owner))
    , env(environment)
    , outer(innermostScope)
{
    innermostScope = this;
}

InstallScope::~InstallScope() { innermostScope = outer; }

InstallScope* InstallScope::current() { return innermostScope; }

CustomViewNodeBase::CustomViewNodeBase(ViewGraph& graph)
    : Node(graph)
    , invalidator(std::make_shared<Invalidator>(*this))
{}

CustomViewNodeBase::~CustomViewNodeBase() { invalidator->detach(); }

void CustomViewNodeBase::evaluate(const std::function<View()>& body)
{
    updateChild(0, observe(*this, body), environment());
}

} // namespace SwiftUI::detail

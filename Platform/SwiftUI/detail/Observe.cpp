/*
 * Ties one build of a node's content to observation tracking, so a change to anything the build
 * read marks that node for fresh content.
 */
#include "SwiftUI/detail/Observe.h"

#include "SwiftUI/View.h"
#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewGraph.h"

#include "Dispatch/DispatchQueue.h"
#include "Observation/ObservationTracking.h"

namespace SwiftUI::detail {

View observe(Node& node, const std::function<View()>& build)
{
    // Starting a build replaces the node's build token, so any earlier build's observation finds
    // its token expired and does nothing.
    std::weak_ptr<const int> building = node.startBuilding();
    Node* target = &node;
    return Observation::withObservationTracking(build, [building, target] {
        Dispatch::DispatchQueue::main().async([building, target] {
            // The raw node pointer is only used while this build's token is alive, and the token
            // dies with the node or its next build.
            if (!building.expired())
                target->graph.invalidate(*target);
        });
    });
}

} // namespace SwiftUI::detail

#pragma once

#include <functional>

namespace SwiftUI {
class View;
}

namespace SwiftUI::detail {

class Node;

// Runs `build` and notes the observable properties it reads. When one of them next changes, on
// any thread, the node is marked for fresh content on the main queue, unless it has built again
// since or is gone.
View observe(Node& node, const std::function<View()>& build);

} // namespace SwiftUI::detail

#pragma once

#include "CoreGraphics/CGContext.h"

#include <memory>

namespace AppKit {
class NSGraphicsContext;
}

namespace SwiftUI::detail {

class Node;

// While it exists, the current graphics context draws in the node's layout space, at its opacity:
// a leaf draws its frame() as laid out. Does nothing without a current context.
class NodeDrawing {
public:
    explicit NodeDrawing(const Node& node);
    ~NodeDrawing();
    NodeDrawing(const NodeDrawing&) = delete;
    NodeDrawing& operator=(const NodeDrawing&) = delete;

    explicit operator bool() const { return graphics != nullptr; }
    CoreGraphics::CGContext& context() const;

private:
    std::shared_ptr<AppKit::NSGraphicsContext> graphics;
};

} // namespace SwiftUI::detail

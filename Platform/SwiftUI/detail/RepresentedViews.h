#pragma once

#include "AppKit/NSView.h"
#include "AppKit/NSViewController.h"

#include <memory>

namespace SwiftUI::detail {

class Node;

// Draws a represented AppKit view (and its subviews) at the node's frame, with the node's
// transform and opacity, into the current graphics context: the hosting view draws its
// represented views in the hierarchy's order, so content in front of one covers it.
void drawRepresentedView(const Node& node, AppKit::NSView& view);

// Holds a represented controller's view, filling it, and tells the controller of its appearance
// as the hosting view goes into a window and leaves it.
class ControllerContainerView final : public AppKit::NSView {
public:
    explicit ControllerContainerView(std::shared_ptr<AppKit::NSViewController> controller);

    void setFrame(CoreGraphics::CGRect frame) override;
    void viewWillMoveToWindow(AppKit::NSWindow* newWindow) override;
    void viewDidMoveToWindow() override;

private:
    std::shared_ptr<AppKit::NSViewController> controller;
    bool appeared = false;
};

} // namespace SwiftUI::detail

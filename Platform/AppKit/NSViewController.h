#pragma once

#include "AppKit/NSResponder.h"
#include "AppKit/NSView.h"

#include "CoreGraphics/CGRect.h"

#include <memory>
#include <vector>

namespace AppKit {

// Manages a view: makes it when it is first asked for, and hears when it is shown. Main thread.
class NSViewController : public NSResponder {
public:
    // The controller's view: made by loadView() and followed by viewDidLoad() on first use.
    const std::shared_ptr<NSView>& view();
    bool isViewLoaded() const { return loadedView != nullptr; }

    // Makes the view; the base makes an empty one.
    virtual void loadView() { setView(std::make_shared<NSView>()); }
    void setView(std::shared_ptr<NSView> view) { loadedView = std::move(view); }
    virtual void viewDidLoad() {}
    // Called by whatever shows the view: before it goes into its window, once it is in it, and
    // once it has left it.
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewDidDisappear() {}

    void addChildViewController(std::shared_ptr<NSViewController> child) { childControllers.push_back(std::move(child)); }
    const std::vector<std::shared_ptr<NSViewController>>& childViewControllers() const { return childControllers; }

    // The size the controller's view would like to be shown at; none (zero) when not set.
    virtual CoreGraphics::CGSize preferredContentSize() const { return preferredSize; }
    void setPreferredContentSize(CoreGraphics::CGSize size) { preferredSize = size; }

private:
    std::shared_ptr<NSView> loadedView;
    std::vector<std::shared_ptr<NSViewController>> childControllers;
    CoreGraphics::CGSize preferredSize;
};

} // namespace AppKit

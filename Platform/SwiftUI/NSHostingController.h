#pragma once

#include "SwiftUI/NSHostingSizingOptions.h"
#include "SwiftUI/NSHostingView.h"
#include "SwiftUI/View.h"

#include "AppKit/NSViewController.h"
#include "Foundation/MainActor.h"

namespace SwiftUI {

// A view controller whose view is a hosting view of the root view. Main thread.
class NSHostingController : public AppKit::NSViewController {
public:
    explicit NSHostingController(View rootView) : root(std::move(rootView))
    {
        Foundation::MainActor::assertIsolated("SwiftUI/NSHostingController");
    }

    void loadView() override
    {
        Foundation::MainActor::assertIsolated("SwiftUI/NSHostingController");
        host = std::make_shared<NSHostingView>(root);
        setView(host);
    }
    NSHostingView& hostingView() { return static_cast<NSHostingView&>(*view()); }
    // NSHostingSizingOptions bits; none when created.
    unsigned sizingOptions() const { return sizing; }
    void setSizingOptions(unsigned options) { sizing = options; }
    // With the preferredContentSize option, the root view's ideal size once the view is loaded.
    CGSize preferredContentSize() const override
    {
        if ((sizing & NSHostingSizingOptions::preferredContentSize) != 0 && host)
            return host->fittingSize();
        return NSViewController::preferredContentSize();
    }

private:
    View root;
    unsigned sizing = 0;
    std::shared_ptr<NSHostingView> host;
};

} // namespace SwiftUI

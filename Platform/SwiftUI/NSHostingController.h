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
        setView(std::make_shared<NSHostingView>(root));
    }
    NSHostingView& hostingView() { return static_cast<NSHostingView&>(*view()); }
    // NSHostingSizingOptions bits; none when created.
    unsigned sizingOptions() const { return sizing; }
    void setSizingOptions(unsigned options) { sizing = options; }

private:
    View root;
    unsigned sizing = 0;
};

} // namespace SwiftUI

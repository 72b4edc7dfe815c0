#pragma once

#include "AppKit/NSView.h"
#include "AppKit/NSViewController.h"

#include "Foundation/MainActor.h"

#include <concepts>
#include <memory>

namespace Lintel {

// A view controller whose view, of class `View`, is made in code on first use, never from a nib.
// Main thread.
template <std::derived_from<AppKit::NSView> View>
class XiblessVC : public AppKit::NSViewController {
public:
    XiblessVC() { Foundation::MainActor::assertIsolated("Lintel/XiblessVC"); }

    void loadView() override
    {
        Foundation::MainActor::assertIsolated("Lintel/XiblessVC");
        setView(std::make_shared<View>());
    }

    View& typedView() { return static_cast<View&>(*view()); }
};

} // namespace Lintel

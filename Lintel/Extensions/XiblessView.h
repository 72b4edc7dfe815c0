#pragma once

#include "AppKit/NSView.h"

#include <memory>

namespace Lintel {

// A view built in code with Auto Layout, never decoded from an archive. Made with make(), which
// leaves it fully set up. Main thread.
class XiblessView : public AppKit::NSView {
public:
    // A view of the given subclass with a zero frame, placed by constraints, after its setUp().
    template <class View = XiblessView>
    static std::shared_ptr<View> make()
    {
        auto view = std::shared_ptr<View>(new View());
        static_cast<XiblessView&>(*view).setUp();
        return view;
    }

protected:
    XiblessView();

    // Builds the view's contents; the base has none.
    virtual void setUp() {}
};

} // namespace Lintel

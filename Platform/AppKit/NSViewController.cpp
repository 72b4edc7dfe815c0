/*
 * Loads the view lazily on the main actor: loadView, then viewDidLoad, while no view is set.
 */
#include "AppKit/NSViewController.h"

#include "Foundation/MainActor.h"

namespace AppKit {

const std::shared_ptr<NSView>& NSViewController::view()
{
    Foundation::MainActor::assertIsolated("AppKit/NSViewController");
    if (!loadedView) {
        loadView();
        viewDidLoad();
    }
    return loadedView;
}

} // namespace AppKit

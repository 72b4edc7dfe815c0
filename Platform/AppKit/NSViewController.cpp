#include "AppKit/NSViewController.h"

#include "Foundation/ThreadRole.h"

namespace AppKit {

const std::shared_ptr<NSView>& NSViewController::view()
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSViewController", "view");
    if (!loadedView) {
        loadView();
        viewDidLoad();
    }
    return loadedView;
}

} // namespace AppKit

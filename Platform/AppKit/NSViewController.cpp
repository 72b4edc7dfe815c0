#include "AppKit/NSViewController.h"

namespace AppKit {

const std::shared_ptr<NSView>& NSViewController::view()
{
    if (!loadedView) {
        loadView();
        viewDidLoad();
    }
    return loadedView;
}

} // namespace AppKit

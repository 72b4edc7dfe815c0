#include "AppKit/NSMenu.h"

namespace AppKit {

bool NSMenu::popUp(const std::shared_ptr<NSMenuItem>&, CoreGraphics::CGPoint, const std::shared_ptr<NSView>&)
{
    if (const auto updater = delegate())
        updater->menuNeedsUpdate(*this);
    return false;
}

} // namespace AppKit

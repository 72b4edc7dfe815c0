#include "AppKit/NSMenu.h"

#include "Foundation/ThreadRole.h"

namespace AppKit {

bool NSMenu::popUp(const std::shared_ptr<NSMenuItem>&, CoreGraphics::CGPoint, const std::shared_ptr<NSView>&)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSMenu", "popUp");
    if (const auto updater = delegate())
        updater->menuNeedsUpdate(*this);
    return false;
}

} // namespace AppKit

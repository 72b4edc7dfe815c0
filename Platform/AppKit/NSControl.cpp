#include "AppKit/NSControl.h"

#include "Foundation/ThreadRole.h"

#include "AppKit/NSApplication.h"

namespace AppKit {

bool NSControl::sendAction(const std::optional<Selector>& action, const std::shared_ptr<NSObject>& target)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSControl", "sendAction");
    if (!action)
        return false;
    return NSApplication::shared()->sendAction(*action, target, shared_from_this());
}

} // namespace AppKit

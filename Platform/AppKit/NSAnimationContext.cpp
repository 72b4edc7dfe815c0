#include "AppKit/NSAnimationContext.h"

#include "Foundation/ThreadRole.h"

#include <vector>

namespace AppKit {

namespace {

struct Groups {
    NSAnimationContext outermost;
    std::vector<NSAnimationContext> open;
};

Groups& groups()
{
    thread_local Groups contexts;
    return contexts;
}

} // namespace

NSAnimationContext& NSAnimationContext::currentContext()
{
    Groups& all = groups();
    return all.open.empty() ? all.outermost : all.open.back();
}

void NSAnimationContext::beginGrouping()
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSAnimationContext", "beginGrouping");
    const NSAnimationContext opened = currentContext();
    groups().open.push_back(opened);
}

void NSAnimationContext::endGrouping()
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSAnimationContext", "endGrouping");
    if (!groups().open.empty())
        groups().open.pop_back();
}

} // namespace AppKit

/*
 * Keeps a per-thread stack of contexts over an outermost one. Opening a group pushes a copy of the
 * current context, so a nested group starts with its parent's duration, and changes to it leave
 * the parent untouched.
 */
#include "AppKit/NSAnimationContext.h"

#include "Foundation/MainActor.h"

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
    Foundation::MainActor::assertIsolated("AppKit/NSAnimationContext");
    // Copied before the push, so the new group inherits the current duration.
    const NSAnimationContext opened = currentContext();
    groups().open.push_back(opened);
}

void NSAnimationContext::endGrouping()
{
    Foundation::MainActor::assertIsolated("AppKit/NSAnimationContext");
    // An unmatched end does nothing; the outermost context is never removed.
    if (!groups().open.empty())
        groups().open.pop_back();
}

} // namespace AppKit

/*
 * Keeps, for each thread, the graphics context that drawing goes to and a stack of the contexts
 * that were current at earlier saves. A save pushes the current context and saves the state of its
 * CGContext; a restore pops the context, makes it current again and restores that CGContext's
 * state. Saves and restores must pair on the same thread.
 */
#include "AppKit/NSGraphicsContext.h"

#include <vector>

namespace AppKit {

namespace {

struct ThreadContexts {
    std::shared_ptr<NSGraphicsContext> current;
    std::vector<std::shared_ptr<NSGraphicsContext>> saved;
};

ThreadContexts& threadContexts()
{
    // thread_local gives each thread its own current context and stack, made on its first use.
    thread_local ThreadContexts contexts;
    return contexts;
}

} // namespace

NSGraphicsContext::NSGraphicsContext(std::shared_ptr<CoreGraphics::CGContext> cgContext, bool flipped)
    : context(std::move(cgContext))
    , flipped(flipped)
{}

std::shared_ptr<NSGraphicsContext> NSGraphicsContext::current() { return threadContexts().current; }

void NSGraphicsContext::setCurrent(std::shared_ptr<NSGraphicsContext> context) { threadContexts().current = std::move(context); }

void NSGraphicsContext::saveGraphicsState()
{
    ThreadContexts& contexts = threadContexts();
    // A null current context is pushed too, so a restore can return to having no context.
    contexts.saved.push_back(contexts.current);
    if (contexts.current)
        contexts.current->cgContext().saveGState();
}

void NSGraphicsContext::restoreGraphicsState()
{
    ThreadContexts& contexts = threadContexts();
    if (contexts.saved.empty())
        return;
    // The popped context becomes current even if setCurrent replaced it since the save, and its
    // state is the one restored.
    contexts.current = std::move(contexts.saved.back());
    contexts.saved.pop_back();
    if (contexts.current)
        contexts.current->cgContext().restoreGState();
}

} // namespace AppKit

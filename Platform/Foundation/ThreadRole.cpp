/*
 * Answers whether the calling thread fits a thread role, using the main-thread check and a
 * per-thread flag that RenderCallScope sets. When a role is broken, it ends the process with a
 * message.
 */
#include "Foundation/ThreadRole.h"

#include "Foundation/FatalError.h"
#include "Foundation/Thread.h"

#include <algorithm>
#include <cstdio>

namespace Foundation {
namespace {

// The flag is thread_local, so marking one thread as rendering leaves the others unaffected.
thread_local bool insideRenderCall = false;

} // namespace

bool isInThreadRole(ThreadRole role) noexcept
{
    switch (role) {
    case ThreadRole::main:
        return Thread::isMainThread();
    case ThreadRole::outsideRendering:
        return !insideRenderCall;
    }
    return false;
}

namespace detail {

void threadRoleBroken(ThreadRole role, std::string_view file, std::string_view call, unsigned line) noexcept
{
    // Composed without allocating: the call may come from inside a render call.
    char message[256];
    const int length = std::snprintf(message, sizeof message, "%.*s called %s", static_cast<int>(call.size()), call.data(),
                                     role == ThreadRole::main ? "off the main thread" : "inside a render call");
    // snprintf returns the untruncated length, or a negative value on error, so the length is
    // clamped to the 255 bytes it can actually have written.
    fatalError({message, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof message) - 1))}, file, line);
}

} // namespace detail

// The previous flag is saved so that nested scopes restore it: when an inner scope ends, the
// thread is still inside the outer one.
RenderCallScope::RenderCallScope() noexcept : wasInside_(insideRenderCall)
{
    insideRenderCall = true;
}

RenderCallScope::~RenderCallScope()
{
    insideRenderCall = wasInside_;
}

} // namespace Foundation

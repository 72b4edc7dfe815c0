/*
 * Keeps a per-thread render-call flag and stops the process when a lifecycle call meets it.
 */
#include "AudioToolbox/RenderCall.h"

#include "Foundation/FatalError.h"

#include <algorithm>
#include <cstdio>

namespace AudioToolbox {
namespace {

thread_local bool insideRenderCall = false;

} // namespace

bool isInsideRenderCall() noexcept
{
    return insideRenderCall;
}

namespace detail {

void calledInsideRenderCall(std::string_view file, std::string_view call, unsigned line) noexcept
{
    // Composed without allocating: the call comes from inside a render call.
    char message[256];
    const int length = std::snprintf(message, sizeof message, "%.*s called inside a render call",
                                     static_cast<int>(call.size()), call.data());
    // snprintf returns the untruncated length, or a negative number on error; clamping keeps the
    // view inside the 255 characters actually written.
    Foundation::fatalError({message, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof message) - 1))},
                           file, line);
}

} // namespace detail

RenderCallScope::RenderCallScope() noexcept : wasInside(insideRenderCall)
{
    insideRenderCall = true;
}

RenderCallScope::~RenderCallScope()
{
    // Restores the earlier value, so the end of a nested scope leaves an outer render call still
    // marked.
    insideRenderCall = wasInside;
}

} // namespace AudioToolbox

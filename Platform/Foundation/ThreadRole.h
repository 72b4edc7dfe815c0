#pragma once

#include <source_location>
#include <string_view>

namespace Foundation {

// Which threads may call an entry point of the platform's frameworks.
enum class ThreadRole {
    main,             // the main thread only: interface code
    outsideRendering, // any thread but one inside a render call: an audio unit's set-up and lifecycle
};

// Whether the calling thread may call an entry point of that role.
bool isInThreadRole(ThreadRole role) noexcept;

namespace detail {
[[noreturn]] void threadRoleBroken(ThreadRole role, std::string_view file, std::string_view call, unsigned line) noexcept;
} // namespace detail

// The first line of a framework entry point with a thread role. On another thread it stops the
// process through fatalError with "<call> called off the main thread" (or "called inside a render
// call"), citing `file` (module and type, as in "AppKit/NSView") and the caller's line. Compiled in
// when ZENTROPE_THREAD_CHECKS is on, as in every build the scripts make; otherwise it is nothing.
inline void checkThreadRole(ThreadRole role, std::string_view file, std::string_view call,
                            std::source_location location = std::source_location::current()) noexcept
{
#if ZENTROPE_THREAD_CHECKS
    if (!isInThreadRole(role))
        detail::threadRoleBroken(role, file, call, location.line());
#else
    (void)role, (void)file, (void)call, (void)location;
#endif
}

// Marks the calling thread as inside a render call for as long as it exists; an audio unit's
// render block holds one. Allocates nothing and takes no lock.
class RenderCallScope {
public:
    RenderCallScope() noexcept;
    ~RenderCallScope();
    RenderCallScope(const RenderCallScope&) = delete;
    RenderCallScope& operator=(const RenderCallScope&) = delete;

private:
    bool wasInside_;
};

} // namespace Foundation

#pragma once

#include <source_location>
#include <string_view>

namespace AudioToolbox {

// Whether the calling thread is inside an audio unit's render call.
bool isInsideRenderCall() noexcept;

namespace detail {
[[noreturn]] void calledInsideRenderCall(std::string_view file, std::string_view call, unsigned line) noexcept;
} // namespace detail

// The first line of a set-up or lifecycle call, which any thread may make but one inside a render
// call. There it stops the process through fatalError with "<call> called inside a render call",
// citing `file` (module and type, as in "AudioToolbox/AUAudioUnit") and the caller's line.
inline void checkOutsideRenderCall(std::string_view file, std::string_view call,
                                   std::source_location location = std::source_location::current()) noexcept
{
    if (isInsideRenderCall())
        detail::calledInsideRenderCall(file, call, location.line());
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
    bool wasInside;
};

} // namespace AudioToolbox

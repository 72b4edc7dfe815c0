// For tests of code that renders: linked into a test program, this stops the program, naming what
// happened, when anything allocates with operator new or takes a lock (a pthread mutex or
// read-write lock) on a thread inside an audio unit's render block, the host's pull included.
// It watches operator new through the allocation hook, and replaces those lock functions to tell.
#include "AudioToolbox/RenderCall.h"
#include "testing/AllocationHook.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

// Writes the message and the stack to standard error without allocating, then aborts.
[[noreturn]] void renderPathBroken(const char* what) noexcept
{
    const char* lines[] = {"Render path: ", what, " inside a render call\n"};
    for (const char* line : lines) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, std::strlen(line));
    }
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    std::abort();
}

void checkOutsideRendering(const char* what) noexcept
{
    if (AudioToolbox::isInsideRenderCall())
        renderPathBroken(what);
}

template <class Function>
Function* next(const char* name) noexcept
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Every allocation from start-up on is checked. backtrace() loads its unwinder on first use, which
// allocates, so that is done first, before any render call.
[[maybe_unused]] const bool watching = [] {
    void* frame = nullptr;
    backtrace(&frame, 1);
    AllocationHook::observe([](std::size_t) noexcept { checkOutsideRendering("an allocation"); });
    return true;
}();

} // namespace

// ThreadSanitizer keeps its own versions of the lock functions, which these would hide from it.
#if !defined(__SANITIZE_THREAD__)
extern "C" {

int pthread_mutex_lock(pthread_mutex_t* mutex) noexcept
{
    static auto* const lock = next<int(pthread_mutex_t*)>("pthread_mutex_lock");
    checkOutsideRendering("a lock");
    return lock(mutex);
}

int pthread_rwlock_rdlock(pthread_rwlock_t* rwlock) noexcept
{
    static auto* const lock = next<int(pthread_rwlock_t*)>("pthread_rwlock_rdlock");
    checkOutsideRendering("a lock");
    return lock(rwlock);
}

int pthread_rwlock_wrlock(pthread_rwlock_t* rwlock) noexcept
{
    static auto* const lock = next<int(pthread_rwlock_t*)>("pthread_rwlock_wrlock");
    checkOutsideRendering("a lock");
    return lock(rwlock);
}

} // extern "C"
#endif

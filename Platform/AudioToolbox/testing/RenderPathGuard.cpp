// For tests of code that renders: linked into a test program, this stops the program, naming what
// happened, when anything allocates with operator new or takes a lock (a pthread mutex or
// read-write lock) on a thread inside an audio unit's render block, the host's pull included.
// It replaces the global operator new and delete and those lock functions to tell, and counts
// allocations for AllocationCounter.
#include "AudioToolbox/testing/AllocationCounter.h"

#include "AudioToolbox/RenderCall.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};
std::atomic<int> activeCounters{0};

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

// An alignment of 0 is the default one, which malloc gives.
void* allocate(std::size_t size, std::size_t alignment = 0) noexcept
{
    checkOutsideRendering("an allocation");
    if (activeCounters.load(std::memory_order_relaxed) > 0)
        allocations.fetch_add(1, std::memory_order_relaxed);
    size = size > 0 ? size : 1;
    if (alignment <= alignof(std::max_align_t))
        return std::malloc(size);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = 0)
{
    if (void* memory = allocate(size, alignment))
        return memory;
    throw std::bad_alloc();
}

template <class Function>
Function* next(const char* name) noexcept
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// backtrace() loads its unwinder on first use, which allocates: done once before any render call.
[[maybe_unused]] const int unwinderLoaded = [] {
    void* frame = nullptr;
    return backtrace(&frame, 1);
}();

} // namespace

// Every replaceable form of operator new and delete, over-aligned ones included, is replaced, so
// that each allocation is released by its own counterpart (the sanitizers check that).
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }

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

namespace AudioToolbox {

AllocationCounter::AllocationCounter() noexcept : startCount(allocations.load())
{
    activeCounters.fetch_add(1);
}

AllocationCounter::~AllocationCounter()
{
    activeCounters.fetch_sub(1);
}

std::size_t AllocationCounter::count() const noexcept
{
    return allocations.load() - startCount;
}

} // namespace AudioToolbox

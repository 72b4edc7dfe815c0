#pragma once

#include <xmmintrin.h>

namespace Varnholt {

// Flushes denormal results to zero and reads denormal operands as zero on this thread while it
// lives, then restores the thread's previous mode. Decaying states (the gate's envelope, a fading
// recurrent state) would otherwise reach the denormal range, where every operation on them is
// many times slower. Runs on the render thread.
class ScopedDenormalFlush {
public:
    ScopedDenormalFlush() noexcept : savedMode(_mm_getcsr()) { _mm_setcsr(savedMode | flushToZero | denormalsAreZero); }
    ~ScopedDenormalFlush() { _mm_setcsr(savedMode); }

    ScopedDenormalFlush(const ScopedDenormalFlush&) = delete;
    ScopedDenormalFlush& operator=(const ScopedDenormalFlush&) = delete;

private:
    static constexpr unsigned flushToZero = 0x8000;
    static constexpr unsigned denormalsAreZero = 0x0040;
    unsigned savedMode;
};

} // namespace Varnholt

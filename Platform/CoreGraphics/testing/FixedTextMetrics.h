#pragma once

namespace CoreGraphics {

struct StandInTextMetrics;

// Text measures with fixed metrics while one exists, so widths are exact on any machine: every
// character (code point) advances 0.6 x the size, the ascent is 0.8 x the size and the descent
// 0.2 x the size. Drawing still uses the real fonts. Create on the main thread; on going it puts
// back whatever measured before it.
class FixedTextMetrics {
public:
    FixedTextMetrics() noexcept;
    ~FixedTextMetrics();
    FixedTextMetrics(const FixedTextMetrics&) = delete;
    FixedTextMetrics& operator=(const FixedTextMetrics&) = delete;

private:
    const StandInTextMetrics* previous;
};

} // namespace CoreGraphics

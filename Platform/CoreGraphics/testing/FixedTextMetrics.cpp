/*
 * Swaps fixed text measurement in for the lifetime of a FixedTextMetrics. The constructor saves
 * whatever StandInTextMetrics has installed and then installs fixedMeasure, and the destructor
 * reinstalls the saved one.
 */
#include "CoreGraphics/testing/FixedTextMetrics.h"

#include "CoreGraphics/StandInTextMetrics.h"

#include <cstddef>

namespace CoreGraphics {

namespace {

std::size_t codePointCount(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char byte : text)
        count += (byte & 0xC0) != 0x80;
    return count;
}

CGTextMetrics fixedMeasure(const CGTextRun& run) noexcept
{
    return {0.6 * run.fontSize * static_cast<CGFloat>(codePointCount(run.text)), 0.8 * run.fontSize, 0.2 * run.fontSize};
}

const StandInTextMetrics fixedMetrics{fixedMeasure};

} // namespace

FixedTextMetrics::FixedTextMetrics() noexcept : previous(StandInTextMetrics::installed())
{
    StandInTextMetrics::install(&fixedMetrics);
}

FixedTextMetrics::~FixedTextMetrics() { StandInTextMetrics::install(previous); }

} // namespace CoreGraphics

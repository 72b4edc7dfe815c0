#pragma once

#include "CoreGraphics/CGGeometry.h"

#include <string>

namespace CoreGraphics {

// One line of text in one font, as the drawing back ends take it.
struct CGTextRun {
    std::string text;       // UTF-8
    std::string fontFamily; // a family name fontconfig knows, e.g. "Dosis"
    int fontWeight = 400;   // 100 (thin) ... 900 (black), 400 regular
    CGFloat fontSize = 12;  // points

    friend bool operator==(const CGTextRun&, const CGTextRun&) = default;
};

// The typographic extent of a run, in points: its advance width, and how far its font's
// line reaches above and below the baseline (both positive).
struct CGTextMetrics {
    CGFloat width = 0;
    CGFloat ascent = 0;
    CGFloat descent = 0;

    friend bool operator==(const CGTextMetrics&, const CGTextMetrics&) = default;
};

// Measures with the real fonts through Pango, or by the stand-in rule while one is installed.
CGTextMetrics measure(const CGTextRun& run);

} // namespace CoreGraphics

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

// Measures with the real fonts through Pango, or with the fixed metrics when they are on.
CGTextMetrics measure(const CGTextRun& run);

// Fixed metrics make text widths exact on any machine, for tests: every character (code point)
// advances 0.6 x the size, the ascent is 0.8 x the size and the descent 0.2 x the size. Off by
// default; drawing always uses the real fonts.
void useFixedTextMetrics(bool fixed);
bool usesFixedTextMetrics();

} // namespace CoreGraphics

#pragma once

#include <ostream>
#include <string>

namespace CoreGraphics::testing {

// A line of text that runs both ways, named for test output.
struct MixedText {
    const char* name;
    std::string text;
};

inline void PrintTo(const MixedText& text, std::ostream* out) { *out << text.name; }

// Latin, Hebrew and Arabic in either order, with digits inside right-to-left text and a lam-alef
// ligature: the lines that editing mixed-direction text is tried on.
inline const MixedText mixedDirectionTexts[] = {
    {"HebrewInsideLatin", "abc \u05d0\u05d1\u05d2 def"},
    {"LatinInsideHebrew", "\u05e9\u05dc\u05d5\u05dd world \u05e2\u05d5\u05dc\u05dd"},
    {"ArabicInsideLatin", "say \u0645\u0631\u062d\u0628\u0627 now"},
    {"ArabicWithDigitsAndLigature", "\u0644\u0627 123 \u0628\u064a\u062a"},
    {"HebrewThenArabic", "\u05d0\u05d1 \u0639\u0631\u0628\u064a x"},
};

} // namespace CoreGraphics::testing

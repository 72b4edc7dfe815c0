#pragma once

#include "Paint.h"

#include <cairo.h>

namespace Assets {

// The ink of the maker's mark, also used for its word mark.
inline constexpr Rgba makerInk = hex(0xe8e2d0);

// The maker's monogram: a round badge holding a V drawn as one sharp wave crest.
void makerMonogram(cairo_t* cr, double cx, double cy, double radius);

// The monogram's V as a path, for a badge of that radius: stroked radius * 0.2 wide, with a dot
// of radius * 0.16 at its right end, which is where the path ends.
void makerVeePath(cairo_t* cr, double cx, double cy, double radius);

} // namespace Assets

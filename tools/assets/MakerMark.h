#pragma once

#include "Paint.h"

#include <cairo.h>

namespace Assets {

// The ink of the maker's mark, also used for its word mark.
inline constexpr Rgba makerInk = hex(0xe8e2d0);

// The maker's monogram: a round badge holding a V drawn as one sharp wave crest.
void makerMonogram(cairo_t* cr, double cx, double cy, double radius);

// The monogram's V for a badge of that radius, a sharp crest with a dot at its right end, in
// its colours.
void makerVee(cairo_t* cr, double cx, double cy, double radius, Rgba crest, Rgba dot);

} // namespace Assets

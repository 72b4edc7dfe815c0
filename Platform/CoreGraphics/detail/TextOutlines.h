#pragma once

#include "CoreGraphics/CGTextRun.h"

#include <cairo.h>

namespace CoreGraphics::detail {

// Fills the run's glyph outlines with the cairo context's source, the run's top left at
// (0, -baseline) of the current user space: text set where it lies, not moved to whole pixels.
//
// Scan-converting outlines is the dearest part of drawing text, and menus and labels draw the same
// runs again and again; a run covers the same pixels wherever it lies a whole number of pixels
// away. So each thread keeps the coverage of the runs it filled last, by run, transform and where
// its origin falls within a pixel, and composites that.
void fillTextOutlines(cairo_t* cr, const CGTextRun& run);

} // namespace CoreGraphics::detail

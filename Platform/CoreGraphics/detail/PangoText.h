#pragma once

#include "CoreGraphics/CGTextRun.h"

#include <pango/pango.h>

namespace CoreGraphics::detail {

// A single-line layout of the run, in points (owned by the caller: g_object_unref). Measuring,
// drawing and editing all lay a run out here, in the calling thread's Pango context (Pango's font
// maps are per thread), which has hinted metrics and rounded glyph positions off; outlines are
// hinted lightly (only up and down), which keeps small dots and bars on whole pixels without
// moving any glyph sideways. The context is never told the transform text is drawn with, so a
// run is laid out the same for measuring as for drawing at every scale, glyphs the fonts lack
// included: their boxes would otherwise take the size of a device pixel's font.
PangoLayout* makeLayout(const CGTextRun& run);

} // namespace CoreGraphics::detail

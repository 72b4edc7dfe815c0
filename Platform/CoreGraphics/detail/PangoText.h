#pragma once

#include "CoreGraphics/CGTextRun.h"

#include <pango/pango.h>

namespace CoreGraphics::detail {

// The calling thread's Pango context (Pango's font maps are per thread), made on first use with
// hinted metrics and rounded glyph positions off, so that a run measures the same at every scale
// and measured widths match drawn ones; outlines are hinted lightly (only up and down), which
// keeps small dots and bars on whole pixels without moving any glyph sideways.
PangoContext* threadContext();

// A single-line layout of the run (owned by the caller: g_object_unref).
PangoLayout* makeLayout(PangoContext* context, const CGTextRun& run);

} // namespace CoreGraphics::detail

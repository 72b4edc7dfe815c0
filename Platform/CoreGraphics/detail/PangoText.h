#pragma once

#include "CoreGraphics/CGTextRun.h"

#include <pango/pango.h>

namespace CoreGraphics::detail {

// Turns off hinted metrics and rounded glyph positions, so that a run measures the same at
// every scale and measured widths match drawn ones.
void prepareForLinearLayout(PangoContext* context);

// A single-line layout of the run (owned by the caller: g_object_unref).
PangoLayout* makeLayout(PangoContext* context, const CGTextRun& run);

} // namespace CoreGraphics::detail

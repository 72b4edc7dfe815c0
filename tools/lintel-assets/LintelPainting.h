#pragma once

#include "LintelColours.h"

#include <cairo.h>

#include <functional>

// The raised bezel and the chevron that the library's buttons, pop-ups and combo boxes share, and
// the outline its cursors share.
namespace LintelAssets {

// How a bezel shows its state.
enum class Look { normal, pressed, selected };

inline constexpr Rgba edge = hex(0x0e0e0e);

// A raised rounded bezel filling the box: a soft drop, a top-to-bottom fill, a dark border and
// a faint top light.
void raisedBezel(cairo_t* cr, Assets::Box box, double radius, Look look);

// A small chevron pointing down (or up), centred on (x, y).
void chevron(cairo_t* cr, double x, double y, double size, bool up, Rgba colour);

// A cursor's shape, light with a dark outline so it shows on any background: the path that
// traces it is stroked black at the width with round joins, then filled white.
void outlinedLight(cairo_t* cr, const std::function<void()>& tracePath, double outlineWidth);

} // namespace LintelAssets

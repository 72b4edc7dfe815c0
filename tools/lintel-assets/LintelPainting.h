#pragma once

#include "LintelColours.h"

#include "Catalogue.h"

#include <cairo.h>

#include <functional>
#include <string>

// The painting the library's pictures share: strokes, the raised bezel and the chevron of its
// buttons, pop-ups and combo boxes, the outline of its cursors, and its template triangles.
namespace LintelAssets {

// How a bezel shows its state.
enum class Look { normal, pressed, selected };

inline constexpr Rgba edge = hex(0x0e0e0e);

// Strokes the current path in the colour at the width: plainly, or with round caps and joins.
void stroke(cairo_t* cr, Rgba colour, double width);
void strokeRound(cairo_t* cr, Rgba colour, double width);

// A raised rounded bezel filling the box: a soft drop, a top-to-bottom fill, a dark border and
// a faint top light.
void raisedBezel(cairo_t* cr, Assets::Box box, double radius, Look look);

// A small chevron pointing down (or up), centred on (x, y).
void chevron(cairo_t* cr, double x, double y, double size, bool up, Rgba colour);

// A cursor's shape, light with a dark outline so it shows on any background: the path that
// traces it is stroked black at the width with round joins, then filled white.
void outlinedLight(cairo_t* cr, const std::function<void()>& tracePath, double outlineWidth);

// A solid black triangle through the three points, a template picture tinted when drawn.
Assets::ImageAsset templateTriangle(std::string name, int width, int height, double x0, double y0, double x1, double y1,
                                    double x2, double y2);

} // namespace LintelAssets

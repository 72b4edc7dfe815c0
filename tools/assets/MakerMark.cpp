/*
 * Draws the maker's monogram. The badge is a circle filled with a radial gradient lit from above
 * and outlined in ink. makerVee then draws the V crest and its dot over it in the accent and ink
 * colours. makerVee takes its colours as arguments, so it can also be drawn apart from the badge.
 */
#include "MakerMark.h"

namespace Assets {

namespace {

constexpr Rgba makerAccent = hex(0xf2c230);

} // namespace

void makerMonogram(cairo_t* cr, double cx, double cy, double radius)
{
    cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
    fillRadial(cr, cx, cy - radius * 0.5, radius * 1.6, hex(0x30343c), hex(0x16181c));
    setColour(cr, makerInk);
    cairo_set_line_width(cr, radius * 0.12);
    cairo_stroke(cr);

    makerVee(cr, cx, cy, radius, makerAccent, makerInk);
}

void makerVee(cairo_t* cr, double cx, double cy, double radius, Rgba crest, Rgba dot)
{
    // Every point of the V scales with s = radius / 2; a 12.5 badge gives arms reaching 1.15 ×
    // 6.25 ≈ 7.2 points either side of the centre.
    const double s = radius * 0.5;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - 1.15 * s, cy - 0.7 * s);
    cairo_line_to(cr, cx, cy + 0.85 * s);
    cairo_line_to(cr, cx + 1.15 * s, cy - 0.7 * s);
    setColour(cr, crest);
    cairo_set_line_width(cr, radius * 0.2);
    cairo_stroke(cr);
    // The dot is centred on the right arm's end point, where the stroke stopped.
    cairo_arc(cr, cx + 1.15 * s, cy - 0.7 * s, radius * 0.16, 0, 2 * pi);
    setColour(cr, dot);
    cairo_fill(cr);
}

} // namespace Assets

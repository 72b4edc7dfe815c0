#include "Art.h"
#include "Lettering.h"
#include "Paint.h"

namespace Assets {

namespace {

constexpr Rgba logoInk = hex(0xe8e2d0);
constexpr Rgba logoAccent = hex(0xf2c230);

// A round badge holding a V drawn as one sharp wave crest.
void monogram(cairo_t* cr, double cx, double cy, double radius)
{
    cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
    fillRadial(cr, cx, cy - radius * 0.5, radius * 1.6, hex(0x30343c), hex(0x16181c));
    setColour(cr, logoInk);
    cairo_set_line_width(cr, radius * 0.12);
    cairo_stroke(cr);

    const double s = radius * 0.5;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - 1.15 * s, cy - 0.7 * s);
    cairo_line_to(cr, cx, cy + 0.85 * s);
    cairo_line_to(cr, cx + 1.15 * s, cy - 0.7 * s);
    setColour(cr, logoAccent);
    cairo_set_line_width(cr, radius * 0.2);
    cairo_stroke(cr);
    cairo_arc(cr, cx + 1.15 * s, cy - 0.7 * s, radius * 0.16, 0, 2 * pi);
    setColour(cr, logoInk);
    cairo_fill(cr);
}

} // namespace

ImageAsset makerLogo(bool wordMark)
{
    if (!wordMark)
        return {"varnholt-logo", 28, 28, [](cairo_t* cr) { monogram(cr, 14, 14, 12.5); }};
    return {"varnholt-logo", 120, 28, [](cairo_t* cr) {
                monogram(cr, 14, 14, 12.5);
                const double size = 12.5;
                const double tracking = 1.6;
                const double width = Lettering::width(cr, "VARNHOLT", size, tracking);
                Lettering::centredPath(cr, "VARNHOLT", 33 + width / 2, 14.5, size, tracking);
                setColour(cr, logoInk);
                cairo_fill(cr);
            }};
}

} // namespace Assets

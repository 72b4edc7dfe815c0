/*
 * Colour arithmetic and cairo helpers shared by the pictures. mix, shade and withAlpha derive Rgba
 * values, setColour and the two gradient fills set the source, and KeyCap, Plate and indicator
 * build keys, plates and lights from them. The gradient fills keep the current path, so a caller
 * either strokes it next or clears it with cairo_new_path.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace Assets {

Rgba mix(Rgba a, Rgba b, double t)
{
    // Alpha is blended too, and t is not clamped.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba shade(Rgba colour, double amount)
{
    // Alpha is kept. On a channel of 0.5, shade 0.2 gives 0.6 and shade −0.5 gives 0.25; an amount
    // of 0 picks black but, being |0|, leaves the colour unchanged.
    const Rgba target = amount > 0 ? Rgba{1, 1, 1, colour.a} : Rgba{0, 0, 0, colour.a};
    return mix(colour, target, std::abs(amount));
}

Rgba withAlpha(Rgba colour, double alpha)
{
    colour.a = alpha;
    return colour;
}

void setColour(cairo_t* cr, Rgba colour)
{
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void roundedRect(cairo_t* cr, Box box, double radius)
{
    // The radius is clamped so opposite corners never overlap: a box 10 high with radius 12 gets
    // radius 5. new_sub_path keeps the first arc from joining a line drawn from the current point.
    radius = std::min({radius, box.width / 2, box.height / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.maxX() - radius, box.y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, box.maxX() - radius, box.maxY() - radius, radius, 0, pi / 2);
    cairo_arc(cr, box.x + radius, box.maxY() - radius, radius, pi / 2, pi);
    cairo_arc(cr, box.x + radius, box.y + radius, radius, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, Box box, Rgba top, Rgba bottom)
{
    // The gradient spans the box's y range in user space; parts of the path outside the box get
    // the padded end colours.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, box.y, 0, box.maxY());
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
}

void fillRadial(cairo_t* cr, double x, double y, double radius, Rgba inner, Rgba outer)
{
    cairo_pattern_t* gradient = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(gradient, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
}

void softShape(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double spread, Rgba colour)
{
    // Eight layers from widest to narrowest: stroke width 2 × spread × layer / 8 reaches spread ×
    // layer / 8 outside the shape, each layer at colour.a / 8. The shape's inside collects all
    // eight layers and the outer rim only one, which gives the fade.
    constexpr int layers = 8;
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int layer = layers; layer >= 1; --layer) {
        cairo_new_path(cr);
        shape(cr);
        setColour(cr, withAlpha(colour, colour.a / layers));
        cairo_set_line_width(cr, 2 * spread * layer / layers);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void glow(cairo_t* cr, double x, double y, double radius, Rgba colour)
{
    // Clears any path left by the caller, so only the circle is filled.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * pi);
    fillRadial(cr, x, y, radius, colour, withAlpha(colour, 0));
    cairo_new_path(cr);
}

Box KeyCap::face() const
{
    // Pressed, the face sinks by lip − 1.5 (3.5 points for a lip of 5); its height is always
    // body.height − lip.
    const double sink = pressed ? lip - 1.5 : 0;
    return {body.x, body.y + sink, body.width, body.height - lip};
}

void KeyCap::draw(cairo_t* cr) const
{
    const Box top = face();
    const double shadowSpread = pressed ? 1.2 : 2.5;
    softShape(
        cr, [&](cairo_t* c) { roundedRect(c, body.offset(0, pressed ? 0.5 : 1.5), radius); }, shadowSpread,
        hex(0x000000, pressed ? 0.45 : 0.6));

    // The front lip: the key's side, visible below the face.
    roundedRect(cr, {body.x, top.y + 2, body.width, body.maxY() - top.y - 2}, radius);
    // The lip box starts 2 points below the face's top, so its gradient over the whole body shows
    // below the face.
    fillVertical(cr, body, shade(colour, -0.45), shade(colour, -0.65));
    cairo_new_path(cr);

    const Rgba face = pressed ? shade(colour, -0.12) : colour;
    roundedRect(cr, top, radius);
    fillVertical(cr, top, shade(face, 0.10), shade(face, -0.10));
    setColour(cr, hex(0x000000, 0.55));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // A thin light along the upper edge, where the face meets the light.
    cairo_save(cr);
    // The clip is the face inset by 1. Even-odd filling of a large rectangle together with that
    // face moved 1.2 down paints only the 1.2-point sliver along the upper edge. restore also
    // resets the fill rule.
    roundedRect(cr, top.inset(1, 1), radius - 1);
    cairo_clip(cr);
    roundedRect(cr, top.inset(1, 1).offset(0, 1.2), radius - 1);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, top.x - 2, top.y - 2, top.width + 4, top.height + 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColour(cr, hex(0xffffff, pressed ? 0.10 : 0.22));
    cairo_fill(cr);
    cairo_restore(cr);
}

void Plate::draw(cairo_t* cr) const
{
    // The shadow is the same rounded box moved down by shadowDrop.
    softShape(cr, [&](cairo_t* c) { roundedRect(c, box.offset(0, shadowDrop), radius); }, shadowSpread, shadow);
    roundedRect(cr, box, radius);
    fillVertical(cr, box, top, bottom);
    setColour(cr, border);
    cairo_set_line_width(cr, borderWidth);
    cairo_stroke(cr);
}

void indicator(cairo_t* cr, Box slot, Rgba light, bool lit)
{
    // Half the shorter side as radius makes the slot a pill. When lit, the halo of 0.75 × width is
    // drawn first, then a black rim 0.75 points larger than the slot.
    const double radius = std::min(slot.width, slot.height) / 2;
    if (lit)
        glow(cr, slot.midX(), slot.midY(), slot.width * 0.75, withAlpha(light, 0.45));
    roundedRect(cr, slot.inset(-0.75, -0.75), radius + 0.75);
    setColour(cr, hex(0x000000, 0.7));
    cairo_fill(cr);
    roundedRect(cr, slot, radius);
    if (lit)
        fillVertical(cr, slot, shade(light, 0.45), light);
    else
        fillVertical(cr, slot, hex(0x101114), hex(0x1d1f24));
    cairo_new_path(cr);
}

} // namespace Assets

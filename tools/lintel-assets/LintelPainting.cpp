/*
 * Shared cairo painting helpers for the library's pictures. Each stroke helper works on whatever
 * path the caller has already traced, and cairo_stroke and cairo_fill consume that path, so every
 * paint needs its own trace. raisedBezel and chevron build their own paths. outlinedLight calls
 * its tracer twice for that reason.
 */
#include "LintelPainting.h"

namespace LintelAssets {

using namespace Assets;

void stroke(cairo_t* cr, Rgba colour, double width)
{
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void strokeRound(cairo_t* cr, Rgba colour, double width)
{
    // These caps and joins stay set on the context after the call, so later strokes on the same
    // context are round too.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, colour, width);
}

void raisedBezel(cairo_t* cr, Box box, double radius, Look look)
{
    // The drop fills the body's shape one pixel lower, so only its lower edge shows below the
    // bezel as a shadow.
    const Box body = box.inset(0.5, 0.5).offset(0, -0.5);
    roundedRect(cr, body.offset(0, 1), radius);
    setColour(cr, hex(0x000000, 0.35));
    cairo_fill(cr);

    Rgba top = hex(0x4a4a4a);
    Rgba bottom = hex(0x3a3a3a);
    // Pressed darkens the fill and reverses its gradient, with the top darker than the bottom.
    // Selected takes two darker shades of the system highlight.
    if (look == Look::pressed) {
        top = hex(0x2c2c2c);
        bottom = hex(0x333333);
    } else if (look == Look::selected) {
        top = shade(highlight, -0.2);
        bottom = shade(highlight, -0.35);
    }
    roundedRect(cr, body, radius);
    fillVertical(cr, body, top, bottom);
    stroke(cr, edge, 1);

    // The top light runs one pixel below the top edge, between the corner radii so it stays off
    // the rounded corners. It is left out when pressed.
    if (look != Look::pressed) {
        cairo_move_to(cr, body.x + radius, body.y + 1);
        cairo_line_to(cr, body.maxX() - radius, body.y + 1);
        setColour(cr, hex(0xffffff, look == Look::selected ? 0.25 : 0.12));
        cairo_stroke(cr);
    }
}

void chevron(cairo_t* cr, double x, double y, double size, bool up, Rgba colour)
{
    // For size 4 at y 10 pointing down, dy is 2: the arms end at y 8 and the tip sits at y 12.
    // Pointing up swaps them.
    const double dy = up ? -size / 2 : size / 2;
    cairo_move_to(cr, x - size, y - dy);
    cairo_line_to(cr, x, y + dy);
    cairo_line_to(cr, x + size, y - dy);
    strokeRound(cr, colour, 1.4);
}

void outlinedLight(cairo_t* cr, const std::function<void()>& tracePath, double outlineWidth)
{
    // The black stroke and the white fill are each drawn from a fresh trace, because stroking
    // clears the path.
    tracePath();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, hex(0x000000), outlineWidth);
    tracePath();
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
}

ImageAsset templateTriangle(std::string name, int width, int height, double x0, double y0, double x1, double y1, double x2,
                            double y2)
{
    // The points are captured by value, so the drawing still has them whenever the image is
    // painted.
    ImageAsset image{std::move(name), width, height, [=](cairo_t* cr) {
                         cairo_move_to(cr, x0, y0);
                         cairo_line_to(cr, x1, y1);
                         cairo_line_to(cr, x2, y2);
                         cairo_close_path(cr);
                         setColour(cr, hex(0x000000));
                         cairo_fill(cr);
                     }};
    image.isTemplate = true;
    return image;
}

} // namespace LintelAssets

#include "LintelArt.h"
#include "LintelColours.h"
#include "MakerMark.h"

#include <cmath>

namespace LintelAssets {

namespace {

using namespace Assets;

constexpr Rgba edge = hex(0x0e0e0e);

void strokeRound(cairo_t* cr, Rgba colour, double width)
{
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

enum class Tick { none, on, mixed };

ImageAsset checkbox(std::string name, Tick tick, bool pressed)
{
    return {std::move(name), 14, 14, [=](cairo_t* cr) {
                const Box box{1.5, 1.5, 11, 11};
                roundedRect(cr, box, 3);
                if (tick == Tick::none)
                    fillVertical(cr, box, hex(pressed ? 0x2a2a2a : 0x454545), hex(pressed ? 0x303030 : 0x383838));
                else
                    fillVertical(cr, box, shade(highlight, pressed ? -0.25 : 0.05), shade(highlight, pressed ? -0.35 : -0.1));
                setColour(cr, edge);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                const Rgba ink = grey(pressed ? 0.7 : 1.0);
                if (tick == Tick::on) {
                    cairo_move_to(cr, 4.2, 7.2);
                    cairo_line_to(cr, 6.2, 9.4);
                    cairo_line_to(cr, 9.9, 4.6);
                    strokeRound(cr, ink, 1.6);
                } else if (tick == Tick::mixed) {
                    cairo_move_to(cr, 4.5, 7);
                    cairo_line_to(cr, 9.5, 7);
                    strokeRound(cr, ink, 1.6);
                }
            }};
}

// Two greys in squares, for showing transparency; drawn tiled.
ImageAsset checkerboard(std::string name, int size)
{
    return {std::move(name), size, size, [=](cairo_t* cr) {
                const double half = size / 2.0;
                setColour(cr, grey(0.4));
                cairo_paint(cr);
                cairo_rectangle(cr, 0, 0, half, half);
                cairo_rectangle(cr, half, half, half, half);
                setColour(cr, grey(0.6));
                cairo_fill(cr);
            }};
}

// A round knob with a light rim.
ImageAsset knob(std::string name, int size, bool pressed)
{
    return {std::move(name), size, size, [=](cairo_t* cr) {
                const double c = size / 2.0;
                const double r = c - 1.5;
                cairo_arc(cr, c, c + 0.5, r + 0.5, 0, 2 * pi);
                setColour(cr, hex(0x000000, 0.4));
                cairo_fill(cr);
                cairo_arc(cr, c, c, r, 0, 2 * pi);
                fillVertical(cr, {0, 0, double(size), double(size)}, grey(pressed ? 0.62 : 0.88), grey(pressed ? 0.5 : 0.7));
                setColour(cr, edge);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }};
}

// The knob of a slider with tick marks: a pentagon pointing down.
ImageAsset pointerKnob(std::string name)
{
    return {std::move(name), 12, 12, [](cairo_t* cr) {
                cairo_move_to(cr, 2, 1.5);
                cairo_line_to(cr, 10, 1.5);
                cairo_line_to(cr, 10, 7);
                cairo_line_to(cr, 6, 10.5);
                cairo_line_to(cr, 2, 7);
                cairo_close_path(cr);
                fillVertical(cr, {0, 0, 12, 12}, grey(0.88), grey(0.7));
                setColour(cr, edge);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }};
}

// A solid triangle in black, for template pictures tinted when drawn.
ImageAsset triangle(std::string name, int width, int height, double x0, double y0, double x1, double y1, double x2,
                    double y2)
{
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

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner)
{
    for (int point = 0; point < 10; ++point) {
        const double angle = -pi / 2 + point * pi / 5;
        const double radius = point % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

ImageAsset star(std::string name, bool filled)
{
    return {std::move(name), 12, 12, [=](cairo_t* cr) {
                starPath(cr, 6, 6.4, 5.3, 2.3);
                if (filled) {
                    setColour(cr, tesselYellow);
                    cairo_fill(cr);
                } else {
                    setColour(cr, grey(0.5));
                    cairo_set_line_width(cr, 1);
                    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                    cairo_stroke(cr);
                }
            }};
}

ImageAsset plus(std::string name, bool pressed)
{
    return {std::move(name), 10, 10, [=](cairo_t* cr) {
                cairo_move_to(cr, 5, 1.5);
                cairo_line_to(cr, 5, 8.5);
                cairo_move_to(cr, 1.5, 5);
                cairo_line_to(cr, 8.5, 5);
                strokeRound(cr, grey(pressed ? 0.5 : 0.85), 1.5);
            }};
}

ImageAsset overflow(std::string name, bool pressed)
{
    return {std::move(name), 12, 8, [=](cairo_t* cr) {
                for (double x : {2.5, 6.5}) {
                    cairo_move_to(cr, x, 1.5);
                    cairo_line_to(cr, x + 3, 4);
                    cairo_line_to(cr, x, 6.5);
                }
                strokeRound(cr, grey(pressed ? 0.5 : 0.85), 1.3);
            }};
}

// A left-right double arrow, light with a dark outline so it shows on any background.
ImageAsset trackingCursor()
{
    return {"cursor-trackingslider", 16, 16, [](cairo_t* cr) {
                auto arrow = [cr] {
                    cairo_move_to(cr, 1.5, 8);
                    cairo_line_to(cr, 5.5, 4);
                    cairo_line_to(cr, 5.5, 6.5);
                    cairo_line_to(cr, 10.5, 6.5);
                    cairo_line_to(cr, 10.5, 4);
                    cairo_line_to(cr, 14.5, 8);
                    cairo_line_to(cr, 10.5, 12);
                    cairo_line_to(cr, 10.5, 9.5);
                    cairo_line_to(cr, 5.5, 9.5);
                    cairo_line_to(cr, 5.5, 12);
                    cairo_close_path(cr);
                };
                arrow();
                setColour(cr, hex(0x000000));
                cairo_set_line_width(cr, 2);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke(cr);
                arrow();
                setColour(cr, hex(0xffffff));
                cairo_fill(cr);
            }};
}

// The maker's monogram in outline, a template: a window tints it to its text colour. Small
// enough to sit between a window's text and its buttons.
ImageAsset windowLogo()
{
    ImageAsset image{"window-varnholt", 48, 48, [](cairo_t* cr) {
                         constexpr double cx = 24, cy = 24, radius = 21;
                         setColour(cr, hex(0x000000));
                         cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
                         cairo_set_line_width(cr, 2.2);
                         cairo_stroke(cr);
                         makerVee(cr, cx, cy, radius, hex(0x000000), hex(0x000000));
                     }};
    image.isTemplate = true;
    return image;
}

} // namespace

std::vector<ImageAsset> marks()
{
    return {
        checkbox("lui-checkbox", Tick::none, false),
        checkbox("lui-checkbox-down", Tick::none, true),
        checkbox("lui-checkbox-mixed", Tick::mixed, false),
        checkbox("lui-checkbox-mixed-down", Tick::mixed, true),
        checkbox("lui-checkbox-on", Tick::on, false),
        checkbox("lui-checkbox-on-down", Tick::on, true),
        checkerboard("lui-checkerboard", 16),
        checkerboard("lui-checkerboard-small", 8),
        knob("lui-customslider-handle", 16, false),
        knob("lui-customslider-handle-down", 16, true),
        knob("lui-slider-handle", 12, false),
        knob("lui-slider-handle-down", 12, true),
        pointerKnob("lui-slider-handle-multi"),
        triangle("corner-tool-more", 5, 3, 0, 0, 5, 0, 2.5, 3),
        trackingCursor(),
        triangle("organiser-icon-disclose", 9, 9, 2, 1, 8, 4.5, 2, 8),
        triangle("organiser-icon-disclose-open", 9, 9, 1, 2, 8, 2, 4.5, 8),
        star("organiser-icon-star", true),
        star("organiser-icon-star-empty", false),
        plus("properties-table-add", false),
        plus("properties-table-add-down", true),
        overflow("properties-tableheader-overflow", false),
        overflow("properties-tableheader-overflow-down", true),
        windowLogo(),
    };
}

} // namespace LintelAssets

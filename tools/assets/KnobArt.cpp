#include "Art.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace Assets {

namespace {

constexpr int frameCount = 51;
// The travel runs clockwise through 270 degrees, from lower left over the top to lower right.
constexpr double travelStart = 0.75 * pi;
constexpr double travelSweep = 1.5 * pi;

void drawKnob(cairo_t* cr, double width, double height, Rgba light, double position)
{
    const double cx = width / 2;
    const double cy = height / 2;
    const double arcRadius = std::min(width, height) / 2 - 5.5;
    const double bodyRadius = arcRadius * 0.7;
    const double arcWidth = arcRadius * 0.14;
    const double angle = travelStart + travelSweep * position;

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // The groove the value arc runs in, with a faint lower edge catching the light.
    cairo_arc(cr, cx, cy + 0.6, arcRadius, travelStart, travelStart + travelSweep);
    setColour(cr, hex(0xffffff, 0.07));
    cairo_set_line_width(cr, arcWidth + 1);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, arcRadius, travelStart, travelStart + travelSweep);
    setColour(cr, hex(0x0b0c0f));
    cairo_set_line_width(cr, arcWidth + 1);
    cairo_stroke(cr);

    // The value arc, lit from the start of travel to the pointer.
    for (const auto& [extraWidth, alpha] : {std::pair{arcWidth * 1.6, 0.18}, std::pair{arcWidth * 0.8, 0.3}}) {
        cairo_arc(cr, cx, cy, arcRadius, travelStart, std::max(angle, travelStart + 0.001));
        setColour(cr, withAlpha(light, alpha));
        cairo_set_line_width(cr, arcWidth + extraWidth);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, arcRadius, travelStart, std::max(angle, travelStart + 0.001));
    setColour(cr, light);
    cairo_set_line_width(cr, arcWidth * 0.8);
    cairo_stroke(cr);

    softShape(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy + 2.5, bodyRadius, 0, 2 * pi); }, 3, hex(0x000000, 0.7));

    // The body, lit from above, with ridges round its rim that turn with the knob.
    cairo_arc(cr, cx, cy, bodyRadius, 0, 2 * pi);
    fillRadial(cr, cx, cy - bodyRadius * 0.6, bodyRadius * 1.7, hex(0x646973), hex(0x1c1e23));
    setColour(cr, hex(0x000000, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    constexpr int ridges = 40;
    cairo_set_line_width(cr, 0.9);
    for (int ridge = 0; ridge < ridges; ++ridge) {
        const double a = angle + 2 * pi * ridge / ridges;
        const double dx = std::cos(a);
        const double dy = std::sin(a);
        cairo_move_to(cr, cx + dx * (bodyRadius - 3), cy + dy * (bodyRadius - 3));
        cairo_line_to(cr, cx + dx * (bodyRadius - 0.8), cy + dy * (bodyRadius - 0.8));
        // Ridges facing up catch the light, those facing down sit in shadow.
        setColour(cr, dy < 0 ? hex(0xffffff, 0.10 + 0.12 * -dy) : hex(0x000000, 0.35));
        cairo_stroke(cr);
    }

    // The cap on top, and its highlight.
    const double capRadius = bodyRadius * 0.74;
    cairo_arc(cr, cx, cy, capRadius, 0, 2 * pi);
    fillVertical(cr, {cx - capRadius, cy - capRadius, 2 * capRadius, 2 * capRadius}, hex(0x474b54), hex(0x25282d));
    setColour(cr, hex(0x000000, 0.5));
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, capRadius - 0.8, 1.15 * pi, 1.85 * pi);
    setColour(cr, hex(0xffffff, 0.18));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);

    // The pointer: a light line from near the centre to the rim, ending in a lit dot.
    const double dx = std::cos(angle);
    const double dy = std::sin(angle);
    cairo_move_to(cr, cx + dx * bodyRadius * 0.3, cy + dy * bodyRadius * 0.3);
    cairo_line_to(cr, cx + dx * bodyRadius * 0.86, cy + dy * bodyRadius * 0.86);
    setColour(cr, hex(0x000000, 0.5));
    cairo_set_line_width(cr, bodyRadius * 0.2);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + dx * bodyRadius * 0.3, cy + dy * bodyRadius * 0.3);
    cairo_line_to(cr, cx + dx * bodyRadius * 0.86, cy + dy * bodyRadius * 0.86);
    setColour(cr, hex(0xf2efe6));
    cairo_set_line_width(cr, bodyRadius * 0.12);
    cairo_stroke(cr);
    glow(cr, cx + dx * bodyRadius * 0.86, cy + dy * bodyRadius * 0.86, bodyRadius * 0.3, withAlpha(light, 0.8));
}

} // namespace

Catalogue knobCatalogue(const std::filesystem::path& bundle, const std::string& stem, int width, int height, Rgba light)
{
    Catalogue catalogue{bundle, {}, {}};
    for (int frame = 1; frame <= frameCount; ++frame) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", frame);
        const double position = static_cast<double>(frame - 1) / (frameCount - 1);
        catalogue.images.push_back({"knobs/" + stem + "_" + number, width, height,
                                    [=](cairo_t* cr) { drawKnob(cr, width, height, light, position); }});
    }
    return catalogue;
}

} // namespace Assets

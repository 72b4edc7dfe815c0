#pragma once

#include "Catalogue.h"

#include <cairo.h>

#include <cstdint>
#include <functional>

// Small drawing helpers shared by every picture of the generator. All sizes are in points.
namespace Assets {

inline constexpr double pi = 3.14159265358979323846;

// 0xRRGGBB with an optional alpha.
constexpr Rgba hex(std::uint32_t rgb, double alpha = 1)
{
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// t = 0 gives a, t = 1 gives b.
Rgba mix(Rgba a, Rgba b, double t);
// The colour moved towards white (amount > 0) or black (amount < 0) by |amount|.
Rgba shade(Rgba colour, double amount);
Rgba withAlpha(Rgba colour, double alpha);

void setColour(cairo_t* cr, Rgba colour);

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double midX() const { return x + width / 2; }
    double midY() const { return y + height / 2; }
    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    Box offset(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
};

void roundedRect(cairo_t* cr, Box box, double radius);

// Fills the current path with a top-to-bottom gradient over the box, keeping the path.
void fillVertical(cairo_t* cr, Box box, Rgba top, Rgba bottom);
// Fills the current path with a radial gradient from (x, y) outwards, keeping the path.
void fillRadial(cairo_t* cr, double x, double y, double radius, Rgba inner, Rgba outer);

// A soft shadow or glow of a shape: the shape, grown step by step up to `spread` points,
// painted in fading layers of `colour`.
void softShape(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double spread, Rgba colour);

// A point light: a filled circle with a radial falloff to transparent.
void glow(cairo_t* cr, double x, double y, double radius, Rgba colour);

// A sharp-edged, bevelled key seen from above and a little in front: a top face over a
// darker front lip. Pressed, the face sinks into the lip and its shadow closes in.
struct KeyCap {
    Box body;           // the whole key, lip included
    double radius = 6;  // corner radius
    double lip = 5;     // height of the front lip at rest
    Rgba colour;        // colour of the top face
    bool pressed = false;

    // The top face as drawn, for placing marks on it.
    Box face() const;
    void draw(cairo_t* cr) const;
};

// A flat rounded plate with a drop shadow, a top-to-bottom gradient and a border.
struct Plate {
    Box box;
    double radius = 6;
    Rgba top;
    Rgba bottom;
    Rgba border;
    double borderWidth = 1;
    double shadowDrop = 1;   // how far below the plate its shadow sits
    double shadowSpread = 1.5;
    Rgba shadow = hex(0x000000, 0.5);

    void draw(cairo_t* cr) const;
};

// A small indicator slot on a key: dark when off, lit with a halo when on.
void indicator(cairo_t* cr, Box slot, Rgba light, bool lit);

} // namespace Assets

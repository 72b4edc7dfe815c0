#include "LintelPainting.h"
#include "LintelArt.h"

#include <cmath>

namespace LintelAssets {

namespace {

using namespace Assets;

// A push button's bezel. Its rounded corners are caps, so it stretches over a button of any size.
ImageAsset button(std::string name, Look look)
{
    ImageAsset image{std::move(name), 64, 24, [=](cairo_t* cr) { raisedBezel(cr, {0, 0, 64, 24}, 4, look); }};
    image.capInsets = {5, 6, 5, 6};
    return image;
}

enum class Tick { none, on, mixed };

// A check box 16 points square. The cell draws it from 2 points left of its own edge, so the box
// keeps 3 transparent points on its left.
ImageAsset checkbox(std::string name, Tick tick, bool pressed)
{
    return {std::move(name), 16, 16, [=](cairo_t* cr) {
                const Box box{3, 2.5, 11, 11};
                roundedRect(cr, box, 3);
                if (tick == Tick::none)
                    fillVertical(cr, box, hex(pressed ? 0x2a2a2a : 0x454545), hex(pressed ? 0x303030 : 0x383838));
                else
                    fillVertical(cr, box, shade(highlight, pressed ? -0.25 : 0.05), shade(highlight, pressed ? -0.35 : -0.1));
                stroke(cr, edge, 1);
                const Rgba ink = grey(pressed ? 0.7 : 1.0);
                if (tick == Tick::on) {
                    cairo_move_to(cr, 5.7, 8.2);
                    cairo_line_to(cr, 7.7, 10.4);
                    cairo_line_to(cr, 11.4, 5.6);
                    strokeRound(cr, ink, 1.6);
                } else if (tick == Tick::mixed) {
                    cairo_move_to(cr, 6, 8);
                    cairo_line_to(cr, 11, 8);
                    strokeRound(cr, ink, 1.6);
                }
            }};
}

// A star the size of a check box, with the same transparent margin on its left.
ImageAsset star(std::string name, bool filled)
{
    return {std::move(name), 16, 16, [=](cairo_t* cr) {
                for (int point = 0; point < 10; ++point) {
                    const double angle = -pi / 2 + point * pi / 5;
                    const double radius = point % 2 == 0 ? 5.6 : 2.4;
                    cairo_line_to(cr, 9 + radius * std::cos(angle), 8.6 + radius * std::sin(angle));
                }
                cairo_close_path(cr);
                if (filled) {
                    setColour(cr, tesselYellow);
                    cairo_fill(cr);
                } else {
                    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                    stroke(cr, grey(0.5), 1);
                }
            }};
}

// A pop-up's bezel, 24 high around an 18-point body (the controls' alignment insets are 3 above
// and below, 2 at the sides), with its arrows in the right 14 points, which the title leaves free.
// The left and right edges are caps, so the body stretches to any width.
ImageAsset popUp(std::string name, bool pressed, bool bothArrows)
{
    ImageAsset image{std::move(name), 60, 24, [=](cairo_t* cr) {
                         raisedBezel(cr, {2, 3, 56, 18}, 4, pressed ? Look::pressed : Look::normal);
                         cairo_move_to(cr, 45.5, 7);
                         cairo_line_to(cr, 45.5, 17);
                         stroke(cr, hex(0x000000, 0.3), 1);
                         const Rgba ink = grey(pressed ? 0.6 : 0.85);
                         if (bothArrows) {
                             chevron(cr, 51, 9.5, 2.5, true, ink);
                             chevron(cr, 51, 14.5, 2.5, false, ink);
                         } else {
                             chevron(cr, 51, 12, 3, false, ink);
                         }
                     }};
    image.capInsets = {0, 6, 0, 16};
    return image;
}

// The tool pop-up's bezel: flat until pressed, with a small arrow at its right.
ImageAsset toolPopUp(std::string name, bool pressed)
{
    ImageAsset image{std::move(name), 30, 20, [=](cairo_t* cr) {
                         const Box box{0, 0, 30, 20};
                         if (pressed) {
                             raisedBezel(cr, box, 3, Look::pressed);
                         } else {
                             roundedRect(cr, box.inset(0.5, 0.5), 3);
                             setColour(cr, hex(0xffffff, 0.05));
                             cairo_fill(cr);
                         }
                         chevron(cr, 24, 10.5, 2.2, false, grey(pressed ? 0.6 : 0.85));
                     }};
    image.capInsets = {0, 4, 0, 12};
    return image;
}

ImageAsset cornerTool(std::string name, Look look)
{
    ImageAsset image{std::move(name), 24, 24, [=](cairo_t* cr) {
                         cairo_rectangle(cr, 0, 0, 24, 24);
                         const Rgba fill = look == Look::selected ? shade(highlight, -0.3)
                                         : look == Look::pressed  ? hex(0x1b1b1b)
                                                                  : backgroundNormal;
                         setColour(cr, fill);
                         cairo_fill(cr);
                         cairo_rectangle(cr, 0.5, 0.5, 23, 23);
                         stroke(cr, edge, 1);
                     }};
    image.capInsets = {4, 4, 4, 4};
    return image;
}

// The more indicator drawn over a whole tool button: a small triangle in the bottom right corner,
// which is a cap, so it keeps its size and place on a button of any size. A template, tinted
// when drawn.
ImageAsset cornerToolMore()
{
    ImageAsset image = templateTriangle("corner-tool-more", 24, 24, 17.5, 21.5, 21.5, 21.5, 21.5, 17.5);
    image.capInsets = {2, 2, 8, 8};
    return image;
}

// The back button, 41 by 32 around a 32 by 22 body: its alignment insets are 6 above, 5 on the
// left and 4 below and on the right. The left cap holds the arrow.
ImageAsset navbarBack(std::string name, bool pressed)
{
    ImageAsset image{std::move(name), 41, 32, [=](cairo_t* cr) {
                         raisedBezel(cr, {5, 6, 32, 22}, 4, pressed ? Look::pressed : Look::normal);
                         cairo_move_to(cr, 15, 13);
                         cairo_line_to(cr, 11.5, 17);
                         cairo_line_to(cr, 15, 21);
                         strokeRound(cr, grey(pressed ? 0.6 : 0.85), 1.5);
                     }};
    image.capInsets = {10, 18, 8, 8};
    return image;
}

// The cursor of a cycling button: the pointer, its tip at (3, 4) (the hot spot), with two turning
// arrows beside it; light with a dark outline so it shows on any background.
ImageAsset cursorCycle()
{
    return {"cursor-cycle", 16, 16, [](cairo_t* cr) {
                const auto pointer = [cr] {
                    cairo_move_to(cr, 3, 4);
                    cairo_line_to(cr, 3, 13.5);
                    cairo_line_to(cr, 5.3, 11.4);
                    cairo_line_to(cr, 7, 15);
                    cairo_line_to(cr, 8.6, 14.3);
                    cairo_line_to(cr, 6.9, 10.8);
                    cairo_line_to(cr, 10, 10.8);
                    cairo_close_path(cr);
                };
                outlinedLight(cr, pointer, 1.5);

                // Two arcs chasing each other round (12, 5), each with its head.
                for (const Rgba colour : {hex(0x000000), hex(0xffffff)}) {
                    const double width = colour.r == 0 ? 2.6 : 1.1;
                    for (const double start : {0.2 * pi, 1.2 * pi}) {
                        cairo_new_sub_path(cr);
                        cairo_arc(cr, 12, 5, 2.8, start, start + 0.65 * pi);
                        const double end = start + 0.65 * pi;
                        const double tipX = 12 + 2.8 * std::cos(end);
                        const double tipY = 5 + 2.8 * std::sin(end);
                        cairo_move_to(cr, tipX + 1.4 * std::cos(end - 0.2 * pi), tipY + 1.4 * std::sin(end - 0.2 * pi));
                        cairo_line_to(cr, tipX, tipY);
                        cairo_line_to(cr, tipX + 1.4 * std::cos(end - 0.8 * pi), tipY + 1.4 * std::sin(end - 0.8 * pi));
                    }
                    strokeRound(cr, colour, width);
                }
            }};
}

} // namespace

std::vector<ImageAsset> buttons()
{
    return {
        button("lui-button", Look::normal),
        button("lui-button-down", Look::pressed),
        button("lui-button-selected", Look::selected),
        checkbox("lui-checkbox", Tick::none, false),
        checkbox("lui-checkbox-down", Tick::none, true),
        checkbox("lui-checkbox-mixed", Tick::mixed, false),
        checkbox("lui-checkbox-mixed-down", Tick::mixed, true),
        checkbox("lui-checkbox-on", Tick::on, false),
        checkbox("lui-checkbox-on-down", Tick::on, true),
        popUp("lui-popdown", false, false),
        popUp("lui-popdown-down", true, false),
        popUp("lui-popup", false, true),
        popUp("lui-popup-down", true, true),
        toolPopUp("lui-popup-tool", false),
        toolPopUp("lui-popup-tool-down", true),
        cornerTool("corner-tool-background", Look::normal),
        cornerTool("corner-tool-background-down", Look::pressed),
        cornerTool("corner-tool-background-selected", Look::selected),
        cornerToolMore(),
        navbarBack("organiser-navbar-back", false),
        navbarBack("organiser-navbar-back-down", true),
        star("organiser-icon-star", true),
        star("organiser-icon-star-empty", false),
        cursorCycle(),
    };
}

} // namespace LintelAssets

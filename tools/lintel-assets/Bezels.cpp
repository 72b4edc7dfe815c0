#include "LintelArt.h"
#include "LintelColours.h"

#include <cmath>

namespace LintelAssets {

namespace {

using namespace Assets;

// How a bezel shows its state.
enum class Look { normal, pressed, selected };

constexpr Rgba edge = hex(0x0e0e0e);

// A raised rounded bezel: a soft drop, a top-to-bottom fill, a dark border and a faint top light.
void raisedBezel(cairo_t* cr, Box box, double radius, Look look)
{
    const Box body = box.inset(0.5, 0.5).offset(0, -0.5);
    roundedRect(cr, body.offset(0, 1), radius);
    setColour(cr, hex(0x000000, 0.35));
    cairo_fill(cr);

    Rgba top = hex(0x4a4a4a);
    Rgba bottom = hex(0x3a3a3a);
    if (look == Look::pressed) {
        top = hex(0x2c2c2c);
        bottom = hex(0x333333);
    } else if (look == Look::selected) {
        top = shade(highlight, 0.08);
        bottom = shade(highlight, -0.12);
    }
    roundedRect(cr, body, radius);
    fillVertical(cr, body, top, bottom);
    setColour(cr, edge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    if (look != Look::pressed) {
        cairo_move_to(cr, body.x + radius, body.y + 1);
        cairo_line_to(cr, body.maxX() - radius, body.y + 1);
        setColour(cr, hex(0xffffff, look == Look::selected ? 0.25 : 0.12));
        cairo_stroke(cr);
    }
}

// A sunken field: a dark fill with an inner top shadow and a border in the given colour.
void sunkenField(cairo_t* cr, Box box, double radius, Rgba fill, Rgba border, double borderWidth)
{
    const Box body = box.inset(borderWidth / 2, borderWidth / 2);
    roundedRect(cr, body, radius);
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, border);
    cairo_set_line_width(cr, borderWidth);
    cairo_stroke(cr);
    cairo_move_to(cr, body.x + radius, body.y + borderWidth + 0.5);
    cairo_line_to(cr, body.maxX() - radius, body.y + borderWidth + 0.5);
    setColour(cr, hex(0x000000, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A small chevron pointing down (or up), centred on (x, y).
void chevron(cairo_t* cr, double x, double y, double size, bool up, Rgba colour)
{
    const double dy = up ? -size / 2 : size / 2;
    cairo_move_to(cr, x - size, y - dy);
    cairo_line_to(cr, x, y + dy);
    cairo_line_to(cr, x + size, y - dy);
    setColour(cr, colour);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A push-button-like bezel with caps on the left and right.
ImageAsset bezel(std::string name, int width, int height, double radius, Look look, double cap)
{
    ImageAsset image{std::move(name), width, height,
                     [=](cairo_t* cr) { raisedBezel(cr, {0, 0, double(width), double(height)}, radius, look); }};
    image.capInsets = {0, cap, 0, cap};
    return image;
}

// A pop-up or pull-down bezel: a raised body with its arrows in the right cap.
ImageAsset popUp(std::string name, int width, int rightCap, bool pressed, bool bothArrows, bool flat)
{
    ImageAsset image{std::move(name), width, 22, [=](cairo_t* cr) {
                         const Box box{0, 0, double(width), 22};
                         if (flat && !pressed) {
                             roundedRect(cr, box.inset(0.5, 1.5), 3);
                             setColour(cr, hex(0xffffff, 0.04));
                             cairo_fill(cr);
                         } else {
                             raisedBezel(cr, box, 4, pressed ? Look::pressed : Look::normal);
                         }
                         const double x = width - rightCap / 2.0;
                         const Rgba ink = grey(pressed ? 0.6 : 0.85);
                         if (bothArrows) {
                             chevron(cr, x, 8, 2.5, true, ink);
                             chevron(cr, x, 13.5, 2.5, false, ink);
                         } else {
                             chevron(cr, x, 11, 3, false, ink);
                         }
                     }};
    image.capInsets = {0, flat ? 4.0 : 6.0, 0, double(rightCap)};
    return image;
}

// A combo box is drawn from two images 26 high, its field 20 high inside them: the body, a sunken
// field stretched across the text (also shown, at its natural width, where the arrow was while
// the list is open), and the arrow button at the right end.
ImageAsset comboBoxBody(std::string name)
{
    ImageAsset image{std::move(name), 18, 26, [](cairo_t* cr) { sunkenField(cr, {1, 3, 16, 20}, 4, backgroundDarkest, edge, 1); }};
    image.capInsets = {0, 6, 0, 6};
    return image;
}

ImageAsset comboBoxArrow(std::string name)
{
    return {std::move(name), 18, 26, [](cairo_t* cr) {
                raisedBezel(cr, {1, 3, 16, 20}, 4, Look::normal);
                chevron(cr, 9, 13, 3, false, grey(0.85));
            }};
}

ImageAsset textField(std::string name, Rgba border, double borderWidth, Rgba fill)
{
    ImageAsset image{std::move(name), 60, 22,
                     [=](cairo_t* cr) { sunkenField(cr, {0, 0, 60, 22}, 3, fill, border, borderWidth); }};
    image.capInsets = {4, 4, 4, 4};
    return image;
}

ImageAsset searchField(std::string name, bool focused)
{
    ImageAsset image{std::move(name), 80, 22, [=](cairo_t* cr) {
                         sunkenField(cr, {0, 0, 80, 22}, 11, backgroundDarkest, focused ? highlight : edge,
                                     focused ? 2 : 1);
                         // The magnifier keeps to the left 11 points: the text starts 12 in.
                         cairo_arc(cr, 7, 10, 3, 0, 2 * pi);
                         cairo_move_to(cr, 9.2, 12.2);
                         cairo_line_to(cr, 11.5, 14.5);
                         setColour(cr, grey(0.5));
                         cairo_set_line_width(cr, 1.4);
                         cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                         cairo_stroke(cr);
                     }};
    image.capInsets = {4, 22, 4, 8};
    return image;
}

// A horizontal bar of a slider, `thickness` high with round ends, centred in an image `height`
// high: the lit fill or the empty alley. Its ends are its caps, so it stretches to any length.
ImageAsset sliderBar(std::string name, int width, int height, double thickness, Rgba colour)
{
    ImageAsset image{std::move(name), width, height, [=](cairo_t* cr) {
                         const Box box{0, (height - thickness) / 2, double(width), thickness};
                         roundedRect(cr, box, thickness / 2);
                         fillVertical(cr, box, shade(colour, 0.1), shade(colour, -0.1));
                     }};
    image.capInsets = {0, thickness / 2, 0, thickness / 2};
    return image;
}

// A tab of a row of tabs that touch: a flat fill, a line along the bottom, and a faint divider at
// the right. The edges are caps, so a tab stretches over a segment of any size with its lines whole.
ImageAsset windowTab(std::string name, Look look)
{
    ImageAsset image{std::move(name), 60, 24, [=](cairo_t* cr) {
                         const Box box{0, 0, 60, 24};
                         cairo_rectangle(cr, box.x, box.y, box.width, box.height);
                         const Rgba fill = look == Look::selected ? backgroundNormal
                                         : look == Look::pressed  ? hex(0x1b1b1b)
                                                                  : backgroundDarker;
                         setColour(cr, fill);
                         cairo_fill(cr);
                         cairo_move_to(cr, 0, 23.5);
                         cairo_line_to(cr, 60, 23.5);
                         setColour(cr, look == Look::selected ? highlight : edge);
                         cairo_set_line_width(cr, 1);
                         cairo_stroke(cr);
                         cairo_move_to(cr, 59.5, 4);
                         cairo_line_to(cr, 59.5, 20);
                         setColour(cr, hex(0xffffff, 0.08));
                         cairo_stroke(cr);
                     }};
    image.capInsets = {4, 6, 4, 6};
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
                         setColour(cr, edge);
                         cairo_set_line_width(cr, 1);
                         cairo_stroke(cr);
                     }};
    image.capInsets = {4, 4, 4, 4};
    return image;
}

ImageAsset navbarBack(std::string name, bool pressed)
{
    ImageAsset image{std::move(name), 28, 22, [=](cairo_t* cr) {
                         raisedBezel(cr, {0, 0, 28, 22}, 4, pressed ? Look::pressed : Look::normal);
                         cairo_move_to(cr, 9, 7);
                         cairo_line_to(cr, 5.5, 11);
                         cairo_line_to(cr, 9, 15);
                         setColour(cr, grey(pressed ? 0.6 : 0.85));
                         cairo_set_line_width(cr, 1.5);
                         cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                         cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                         cairo_stroke(cr);
                     }};
    image.capInsets = {0, 12, 0, 4};
    return image;
}

} // namespace

std::vector<ImageAsset> bezels()
{
    return {
        bezel("lui-button", 64, 24, 4, Look::normal, 6),
        bezel("lui-button-down", 64, 24, 4, Look::pressed, 6),
        bezel("lui-button-selected", 64, 24, 4, Look::selected, 6),
        comboBoxBody("lui-combobox"),
        comboBoxArrow("lui-combobox-up"),
        sliderBar("lui-customslider-on", 16, 16, 6, highlight),
        popUp("lui-popdown", 60, 18, false, false, false),
        popUp("lui-popdown-down", 60, 18, true, false, false),
        popUp("lui-popup", 60, 18, false, true, false),
        popUp("lui-popup-down", 60, 18, true, true, false),
        popUp("lui-popup-tool", 40, 14, false, true, true),
        popUp("lui-popup-tool-down", 40, 14, true, true, true),
        searchField("lui-searchfield", false),
        searchField("lui-searchfield-focus", true),
        sliderBar("lui-slider", 40, 4, 4, highlight),
        sliderBar("lui-slider-alley", 40, 4, 4, hex(0x121212)),
        textField("lui-textfield", edge, 1, backgroundDarkest),
        textField("lui-textfield-error", error, 1.5, backgroundDarkest),
        textField("lui-textfield-focus", highlight, 2, backgroundDarkest),
        textField("lui-textfield-tableheader", backgroundDarkest, 1, backgroundDarker),
        windowTab("lui-window-tab", Look::normal),
        windowTab("lui-window-tab-down", Look::pressed),
        windowTab("lui-window-tab-selected", Look::selected),
        cornerTool("corner-tool-background", Look::normal),
        cornerTool("corner-tool-background-down", Look::pressed),
        cornerTool("corner-tool-background-selected", Look::selected),
        navbarBack("organiser-navbar-back", false),
        navbarBack("organiser-navbar-back-down", true),
    };
}

} // namespace LintelAssets

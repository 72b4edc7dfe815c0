#include "LintelPainting.h"
#include "LintelArt.h"

#include <cmath>

namespace LintelAssets {

namespace {

using namespace Assets;

// A sunken field: a dark fill with an inner top shadow and a border in the given colour.
void sunkenField(cairo_t* cr, Box box, double radius, Rgba fill, Rgba border, double borderWidth)
{
    const Box body = box.inset(borderWidth / 2, borderWidth / 2);
    roundedRect(cr, body, radius);
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    stroke(cr, border, borderWidth);
    cairo_move_to(cr, body.x + radius, body.y + borderWidth + 0.5);
    cairo_line_to(cr, body.maxX() - radius, body.y + borderWidth + 0.5);
    stroke(cr, hex(0x000000, 0.45), 1);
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
                         strokeRound(cr, grey(0.5), 1.4);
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
                         stroke(cr, look == Look::selected ? highlight : edge, 1);
                         // No divider at either end: the segments abut, and a line at the last
                         // one's end would stand after the control as a sliver.
                     }};
    image.capInsets = {4, 6, 4, 6};
    return image;
}

} // namespace

std::vector<ImageAsset> bezels()
{
    return {
        comboBoxBody("lui-combobox"),
        comboBoxArrow("lui-combobox-up"),
        sliderBar("lui-customslider-on", 16, 16, 6, highlight),
        searchField("lui-searchfield", false),
        searchField("lui-searchfield-focus", true),
        // As wide as the slider's knob: the slider takes the bar's width as its knob's extent.
        sliderBar("lui-slider", 12, 4, 4, highlight),
        sliderBar("lui-slider-alley", 12, 4, 4, hex(0x121212)),
        textField("lui-textfield", edge, 1, backgroundDarkest),
        textField("lui-textfield-error", error, 1.5, backgroundDarkest),
        textField("lui-textfield-focus", highlight, 2, backgroundDarkest),
        textField("lui-textfield-tableheader", backgroundDarkest, 1, backgroundDarker),
        windowTab("lui-window-tab", Look::normal),
        windowTab("lui-window-tab-down", Look::pressed),
        windowTab("lui-window-tab-selected", Look::selected),
    };
}

} // namespace LintelAssets

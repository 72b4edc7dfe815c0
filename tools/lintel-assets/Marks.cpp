/*
 * Builds the fixed-size marks as ImageAssets, each pairing a name and pixel size with a lambda
 * that paints it on a cairo context. Each helper in the anonymous namespace makes one kind of mark
 * from a name and its variant: a size, or a pressed flag. marks() calls the helpers once per
 * catalogue entry, so each normal and pressed pair shares its drawing and differs only in tone.
 * The strokes, the edge colour, the outlined cursor and the triangles come from the painting
 * helpers.
 */
#include "LintelPainting.h"
#include "LintelArt.h"
#include "MakerMark.h"

namespace LintelAssets {

namespace {

using namespace Assets;

// Two greys in squares, for showing transparency; drawn tiled.
ImageAsset checkerboard(std::string name, int size)
{
    // size is captured by value, because the lambda runs after this function returns.
    return {std::move(name), size, size, [=](cairo_t* cr) {
                const double half = size / 2.0;
                setColour(cr, grey(0.4));
                // The whole square is painted the darker grey, then two diagonal quarters the
                // lighter one. At size 16 those are (0,0)–(8,8) and (8,8)–(16,16).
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
                // At size 16, c is 8 and r is 6.5. The shadow circle has radius 7 and sits half a
                // pixel lower, so it shows as a thin dark rim below the knob.
                const double r = c - 1.5;
                cairo_arc(cr, c, c + 0.5, r + 0.5, 0, 2 * pi);
                setColour(cr, hex(0x000000, 0.4));
                cairo_fill(cr);
                cairo_arc(cr, c, c, r, 0, 2 * pi);
                // The gradient spans the whole image but fills only the circle just traced.
                // Pressed uses darker greys at both ends.
                fillVertical(cr, {0, 0, double(size), double(size)}, grey(pressed ? 0.62 : 0.88), grey(pressed ? 0.5 : 0.7));
                stroke(cr, edge, 1);
            }};
}

// The knob of a slider with tick marks: a pentagon pointing down.
ImageAsset pointerKnob(std::string name)
{
    // The flat top is at y 1.5 and the straight sides reach y 7. From there they meet at the tip
    // (6, 10.5).
    return {std::move(name), 12, 12, [](cairo_t* cr) {
                cairo_move_to(cr, 2, 1.5);
                cairo_line_to(cr, 10, 1.5);
                cairo_line_to(cr, 10, 7);
                cairo_line_to(cr, 6, 10.5);
                cairo_line_to(cr, 2, 7);
                cairo_close_path(cr);
                fillVertical(cr, {0, 0, 12, 12}, grey(0.88), grey(0.7));
                stroke(cr, edge, 1);
            }};
}

ImageAsset plus(std::string name, bool pressed)
{
    return {std::move(name), 10, 10, [=](cairo_t* cr) {
                // The two bars are separate subpaths stroked together. Each runs from 1.5 to 8.5
                // through the centre at 5.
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
                // Two right-pointing chevrons, each 3 wide and 5 tall, start at x 2.5 and 6.5.
                for (double x : {2.5, 6.5}) {
                    cairo_move_to(cr, x, 1.5);
                    cairo_line_to(cr, x + 3, 4);
                    cairo_line_to(cr, x, 6.5);
                }
                // Both chevrons are stroked at once, in a lighter grey normally and a darker one
                // when pressed.
                strokeRound(cr, grey(pressed ? 0.5 : 0.85), 1.3);
            }};
}

// A left-right double arrow, light with a dark outline so it shows on any background.
ImageAsset trackingCursor()
{
    return {"cursor-trackingslider", 16, 16, [](cairo_t* cr) {
                auto arrow = [cr] {
                    // The heads point out to x 1.5 and 14.5 and span y 4 to 12. The shaft between
                    // them spans y 6.5 to 9.5.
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
                // The 2-wide outline puts about one pixel of black outside the white shape, so the
                // 16-pixel cursor keeps a margin of half a pixel.
                outlinedLight(cr, arrow, 2);
            }};
}

// The maker's monogram in outline, a template: a window tints it to its text colour. Small
// enough to sit between a window's text and its buttons.
ImageAsset windowLogo()
{
    // Everything is drawn in solid black, because as a template only its coverage matters. The
    // ring of radius 21 leaves 3 pixels between itself and each edge of the 48-pixel square.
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
    // The closed disclosure triangle points right, through (2,1), (8,4.5) and (2,8). The open one
    // points down, through (1,2), (8,2) and (4.5,8).
    return {
        checkerboard("lui-checkerboard", 16),
        checkerboard("lui-checkerboard-small", 8),
        knob("lui-customslider-handle", 16, false),
        knob("lui-customslider-handle-down", 16, true),
        knob("lui-slider-handle", 12, false),
        knob("lui-slider-handle-down", 12, true),
        pointerKnob("lui-slider-handle-multi"),
        trackingCursor(),
        templateTriangle("organiser-icon-disclose", 9, 9, 2, 1, 8, 4.5, 2, 8),
        templateTriangle("organiser-icon-disclose-open", 9, 9, 1, 2, 8, 2, 4.5, 8),
        plus("properties-table-add", false),
        plus("properties-table-add-down", true),
        overflow("properties-tableheader-overflow", false),
        overflow("properties-tableheader-overflow-down", true),
        windowLogo(),
    };
}

} // namespace LintelAssets

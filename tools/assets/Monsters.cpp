/*
 * Draws the editor's scene and its overlays with cairo. background paints back to front: the wall
 * and its glows, horns behind the first body, feelers behind the second, each body with its fur,
 * every monster's eyes, then the console between them and a vignette over all. The eyebrow and
 * teeth overlays are separate pictures sized to one monster's brow or mouth. eyebrows draws in
 * canvas coordinates shifted onto the overlay, while teeth draws in the overlay's own coordinates.
 * Fur and brushed metal take their strokes from a fixed xorshift sequence, so a given seed gives
 * the same strokes on every run.
 */
#include "MonsterArt.h"

#include <cmath>
#include <cstdint>

namespace Assets::editor {

namespace {

// A fixed pseudo-random sequence, so that the fur is the same on every run and machine.
class Noise {
public:
    // A zero seed would leave the state at zero forever, since shifts and xors of zero stay zero;
    // the seeds used here are 1, 2 and 7.
    explicit Noise(std::uint32_t seed) : state(seed) {}
    // 0 ... 1
    double next()
    {
        // One 32-bit xorshift step; bits shifted past the top are dropped because the state is
        // unsigned.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^32 maps the state into [0, 1); a nonzero state never becomes zero, so 0
        // itself does not come out.
        return state / 4294967296.0;
    }
    // Linear map of next(); between(3, 7) with next() = 0.25 gives 4.
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t state;
};

// The first monster's silhouette in canvas coordinates: it starts at x = -12, past the left edge,
// so no gap shows there, and rises to a domed head with its top near y = 34.
void monsterOneOutline(cairo_t* cr)
{
    cairo_move_to(cr, -12, 530);
    cairo_line_to(cr, -12, 230);
    cairo_curve_to(cr, -12, 140, 22, 36, 136, 34);
    cairo_curve_to(cr, 228, 32, 250, 118, 238, 232);
    cairo_line_to(cr, 232, 530);
    cairo_close_path(cr);
}

// The second monster: straight sides from x = 502 to 752, rounded top corners and a nearly flat
// top near y = 55.
void monsterTwoOutline(cairo_t* cr)
{
    cairo_move_to(cr, 502, 530);
    cairo_line_to(cr, 504, 132);
    cairo_curve_to(cr, 504, 78, 528, 58, 580, 57);
    cairo_line_to(cr, 664, 55);
    cairo_curve_to(cr, 722, 54, 752, 84, 752, 140);
    cairo_line_to(cr, 752, 530);
    cairo_close_path(cr);
}

// Samples the monster's fur colour at nine heights, from y = 30 down to canvasHeight, as stops 0,
// 0.125 … 1 of one vertical gradient. The loop bound sits a little above 1, so the last stop is
// included even with rounding drift. The pattern can be destroyed right after cairo_set_source
// because the context keeps its own reference.
void furGradient(cairo_t* cr, const Monster& monster)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 30, 0, canvasHeight);
    for (double stop = 0; stop <= 1.0001; stop += 0.125) {
        const Rgba colour = monster.fur(30 + stop * (canvasHeight - 30));
        cairo_pattern_add_color_stop_rgba(gradient, stop, colour.r, colour.g, colour.b, 1);
    }
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

// Paints one body: a soft shadow, a tufted edge and fill in the fur gradient, strands clipped to
// the body, and a rim of light. `outline` must add a closed path, and it is called again each time
// a fill, stroke or clip has used the path up.
void body(cairo_t* cr, const Monster& monster, void (*outline)(cairo_t*), std::uint32_t seed)
{
    // The shadow spreads 10 points round the outline and is painted first, so the body covers its
    // middle.
    softShape(cr, outline, 10, hex(0x000000, 0.55));

    // A tufted silhouette: round dabs of fur along the edge, then the body inside them.
    outline(cr);
    furGradient(cr, monster);
    // A dash of almost zero length every 6 points, with round caps and an 8-point line, leaves a
    // row of 8-point dots along the outline, which is the tufted edge. The dash is cleared
    // straight after, so the strands below are solid.
    const double dabs[] = {0.01, 6};
    cairo_set_dash(cr, dabs, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 8);
    // stroke_preserve keeps the outline, so the same path is then filled with the same gradient
    // source.
    cairo_stroke_preserve(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_fill(cr);

    // Strands of fur, lighter towards the top, inside the body only.
    cairo_save(cr);
    outline(cr);
    cairo_clip(cr);
    Noise noise(seed);
    cairo_set_line_width(cr, 1.1);
    // The 2600 strands spread over the width of both monsters, and the clip keeps only those
    // inside this body. Each strand takes exactly five values from the noise in a fixed order, so
    // changing that order or count changes every strand after it, and with it the picture's bytes.
    for (int strand = 0; strand < 2600; ++strand) {
        const double x = noise.between(-12, 752);
        const double y = noise.between(20, 530);
        // An angle near π/2 points down in cairo's y-down space, tilted by up to 0.6 radians
        // either way.
        const double angle = pi / 2 + noise.between(-0.6, 0.6);
        const double length = noise.between(3, 7);
        const bool light = noise.next() < 0.5;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(angle) * length, y + std::sin(angle) * length);
        // Light strands are the fur colour at the strand's own height lightened by 0.35 at 16%
        // alpha; dark ones are darkened by 0.45 at 22%.
        const Rgba colour = shade(monster.fur(y), light ? 0.35 : -0.45);
        setColour(cr, withAlpha(colour, light ? 0.16 : 0.22));
        cairo_stroke(cr);
    }
    // A rim of light along the top of the head, and shade where the body meets the console.
    cairo_rectangle(cr, -20, 0, 800, canvasHeight);
    // The rectangle covers the whole clip, and the gradient runs from 10% white at y = 20 to clear
    // at y = 140, so only the head gets the rim. fillVertical keeps the path, so it is cleared
    // before the restore.
    fillVertical(cr, {0, 20, 0, 120}, hex(0xffffff, 0.10), hex(0xffffff, 0));
    cairo_new_path(cr);
    cairo_restore(cr);
}

// Draws one eye from back to front: a dark socket 3.2 points larger and 1 lower than the eyeball,
// the eyeball, the iris, the pupil and a highlight.
void eye(cairo_t* cr, const Monster& monster, Eye eye)
{
    cairo_arc(cr, eye.x, eye.y + 1, eye.radius + 3.2, 0, 2 * pi);
    // The socket is the fur colour at the eye's height darkened by 0.55, at 0.9 alpha.
    setColour(cr, withAlpha(shade(monster.fur(eye.y), -0.55), 0.9));
    cairo_fill(cr);
    cairo_arc(cr, eye.x, eye.y, eye.radius, 0, 2 * pi);
    fillRadial(cr, eye.x - eye.radius * 0.3, eye.y - eye.radius * 0.4, eye.radius * 1.5, hex(0xfbf8ef), hex(0xc9c1ad));
    // fillRadial keeps the path, so it is cleared here; otherwise the iris arc would join the
    // eyeball path and refill it.
    cairo_new_path(cr);

    // The iris moves sideways by lookX × 0.32 of the radius and sits 0.18 of the radius low; with
    // lookX = 1 and a radius of 20 it is 6.4 points right and 3.6 down.
    const double px = eye.x + monster.lookX * eye.radius * 0.32;
    const double py = eye.y + eye.radius * 0.18;
    cairo_arc(cr, px, py, eye.radius * 0.55, 0, 2 * pi);
    fillRadial(cr, px, py, eye.radius * 0.55, shade(monster.iris, 0.2), shade(monster.iris, -0.35));
    cairo_new_path(cr);
    cairo_arc(cr, px, py, eye.radius * 0.3, 0, 2 * pi);
    setColour(cr, hex(0x0a0a0c));
    cairo_fill(cr);
    // The highlight sits up and left of the pupil, at 0.12 of the eye's radius.
    cairo_arc(cr, px - eye.radius * 0.18, py - eye.radius * 0.2, eye.radius * 0.12, 0, 2 * pi);
    setColour(cr, hex(0xffffff, 0.9));
    cairo_fill(cr);
}

// Draws one horn as two curves from the base corners to the tip, filled with a vertical gradient
// between tipY and baseY and outlined, then marks three rings across it.
void horn(cairo_t* cr, double baseLeft, double baseRight, double baseY, double tipX, double tipY)
{
    const double mid = (baseLeft + baseRight) / 2;
    cairo_move_to(cr, baseLeft, baseY);
    cairo_curve_to(cr, baseLeft, baseY - 18, tipX + (mid - tipX) * 0.2, tipY + 12, tipX, tipY);
    cairo_curve_to(cr, tipX + (mid - tipX) * 0.7, tipY + 10, baseRight, baseY - 14, baseRight, baseY);
    cairo_close_path(cr);
    fillVertical(cr, {0, tipY, 0, baseY - tipY}, hex(0xf3ead2), hex(0xa8946a));
    setColour(cr, hex(0x2a1a10, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Rings round the horn.
    for (int ring = 1; ring <= 3; ++ring) {
        // Rings sit at t = 1/4.5, 2/4.5 and 3/4.5 of the way up. x moves towards the tip by t², so
        // the rings follow the bend, and their width narrows linearly. For the first horn (70…102,
        // base 62, tip 58, 8): mid = 86, and the first ring has y = 50, x ≈ 84.6 and a half-width
        // of 16 × 0.778 × 0.85 ≈ 10.6.
        const double t = ring / 4.5;
        const double y = baseY + (tipY - baseY) * t;
        const double x = mid + (tipX - mid) * t * t;
        const double halfWidth = (baseRight - baseLeft) / 2 * (1 - t) * 0.85;
        cairo_move_to(cr, x - halfWidth, y + 1);
        cairo_curve_to(cr, x - halfWidth / 2, y + 3, x + halfWidth / 2, y + 3, x + halfWidth, y + 1);
        setColour(cr, hex(0x5a4630, 0.45));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Draws one feeler as a dark 5-point stroke with a 3-point stroke over it in the second monster's
// fur colour at y = 60, which leaves a dark outline, then a glow and a lit bulb at the tip. The
// line cap set here stays on the context afterwards.
void feeler(cairo_t* cr, double baseX, double baseY, double tipX, double tipY)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, baseX, baseY);
    cairo_curve_to(cr, baseX, baseY - 18, tipX, tipY + 16, tipX, tipY);
    setColour(cr, hex(0x0c1a30));
    cairo_set_line_width(cr, 5);
    // stroke_preserve keeps the curve for the thinner second stroke.
    cairo_stroke_preserve(cr);
    setColour(cr, monsterTwo.fur(60));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    glow(cr, tipX, tipY, 14, hex(0x7fe0ff, 0.5));
    cairo_arc(cr, tipX, tipY, 5, 0, 2 * pi);
    fillRadial(cr, tipX - 1.5, tipY - 2, 6, hex(0xe6fbff), hex(0x39b8e6));
    cairo_new_path(cr);
}

// A screw head, 4 points in radius, with a slot tilted across it.
void screw(cairo_t* cr, double x, double y)
{
    cairo_arc(cr, x, y, 4, 0, 2 * pi);
    fillRadial(cr, x - 1.5, y - 1.5, 6, hex(0x6a6f79), hex(0x24272d));
    setColour(cr, hex(0x000000, 0.7));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 2.6, y + 1.2);
    cairo_line_to(cr, x + 2.6, y - 1.2);
    setColour(cr, hex(0x101114));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// The console between the monsters: a plate with its shadow, a faint inner edge light, brushed
// lines clipped inside the plate, and a screw in each corner.
void console(cairo_t* cr)
{
    const Box plate{238, 22, 262, 472};
    // Plate fields in order: box, radius 18, top, bottom, border, border width 1.5, shadow drop 4,
    // shadow spread 10, shadow colour.
    Plate{plate, 18, hex(0x262930), hex(0x141619), hex(0x060708), 1.5, 4, 10, hex(0x000000, 0.7)}.draw(cr);
    roundedRect(cr, plate.inset(2, 2), 16);
    setColour(cr, hex(0xffffff, 0.07));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // Fine brushed lines across the plate.
    cairo_save(cr);
    roundedRect(cr, plate.inset(3, 3), 15);
    cairo_clip(cr);
    Noise noise(7);
    cairo_set_line_width(cr, 0.5);
    // One line every 1.5 points, about 315 over the plate's 472-point height, each with its own
    // alpha from 0 to 0.025. The lines use seed 7, apart from the bodies' seeds, so they stay
    // fixed.
    for (double y = plate.y; y < plate.maxY(); y += 1.5) {
        cairo_move_to(cr, plate.x, y);
        cairo_line_to(cr, plate.maxX(), y);
        setColour(cr, hex(0xffffff, noise.between(0, 0.025)));
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    // Screws sit 14 points in from each corner of the plate.
    for (const auto& [x, y] : {std::pair{plate.x + 14, plate.y + 14}, std::pair{plate.maxX() - 14, plate.y + 14},
                               std::pair{plate.x + 14, plate.maxY() - 14}, std::pair{plate.maxX() - 14, plate.maxY() - 14}})
        screw(cr, x, y);
}

void wall(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, canvasWidth, canvasHeight);
    fillVertical(cr, {0, 0, 0, canvasHeight}, hex(0x262a33), hex(0x0d0e11));
    cairo_new_path(cr);
    // Glows of radius 230 at y = 140 over each monster's mouthX, in that monster's bodyTop colour
    // at 22%.
    glow(cr, monsterOne.mouthX, 140, 230, withAlpha(monsterOne.bodyTop, 0.22));
    glow(cr, monsterTwo.mouthX, 140, 230, withAlpha(monsterTwo.bodyTop, 0.22));
}

void vignette(cairo_t* cr)
{
    // Transparent within 200 points of the canvas centre, rising to 50% black at 520. Cairo pads
    // gradient patterns by default, so everything beyond 520 stays at 50%.
    cairo_rectangle(cr, 0, 0, canvasWidth, canvasHeight);
    cairo_pattern_t* shadow = cairo_pattern_create_radial(canvasWidth / 2.0, canvasHeight / 2.0, 200,
                                                          canvasWidth / 2.0, canvasHeight / 2.0, 520);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0.5);
    cairo_set_source(cr, shadow);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
}

} // namespace

ImageAsset background()
{
    // The order is what layers the scene: horns before the first body, so it covers their bases;
    // feelers before the second; eyes after both bodies; the console over the bodies' inner edges;
    // the vignette over everything. Seeds 1 and 2 give the two furs different strands.
    return {"background", canvasWidth, canvasHeight, [](cairo_t* cr) {
                wall(cr);
                horn(cr, 70, 102, 62, 58, 8);
                horn(cr, 180, 212, 60, 226, 8);
                body(cr, monsterOne, monsterOneOutline, 1);
                feeler(cr, 578, 60, 556, 20);
                feeler(cr, 646, 58, 670, 18);
                body(cr, monsterTwo, monsterTwoOutline, 2);
                for (const Monster* monster : {&monsterOne, &monsterTwo})
                    for (const Eye& e : monster->eyes)
                        eye(cr, *monster, e);
                console(cr);
                vignette(cr);
            }};
}

ImageAsset eyebrows(const Monster& monster)
{
    // The overlay is browWidth wide and browOverlayHeight() high; the lambda holds a reference to
    // `monster`, so the monster must outlive the asset's drawing.
    return {monster.name + "-eyebrows", monster.browWidth, monster.browOverlayHeight(), [&monster](cairo_t* cr) {
                // Drawn in canvas coordinates, moved so the overlay's centre sits on its place.
                cairo_translate(cr, monster.browWidth / 2.0 - monster.browX, monster.browHeight / 2.0 - monster.browY);
                // The brow ends stop 6 points inside the overlay's sides, which leaves room for
                // the 9-point stroke's 4.5-point round caps.
                const double left = monster.browX - monster.browWidth / 2.0 + 6;
                const double right = monster.browX + monster.browWidth / 2.0 - 6;

                // Lowered lids: fur over the top of each eye, down to a little below the brow.
                for (const Eye& e : monster.eyes) {
                    cairo_save(cr);
                    // Each lid is clipped to its eye disc grown by 0.6, so it covers the eye's
                    // edge but no fur around it.
                    cairo_arc(cr, e.x, e.y, e.radius + 0.6, 0, 2 * pi);
                    cairo_clip(cr);
                    cairo_move_to(cr, e.x - e.radius - 2, e.y - e.radius - 4);
                    // The lid follows brow(x) + 4 in 1-point steps across the eye, then closes
                    // back along a line above the eye.
                    for (double x = e.x - e.radius - 2; x <= e.x + e.radius + 2; x += 1)
                        cairo_line_to(cr, x, monster.brow(x) + 4);
                    cairo_line_to(cr, e.x + e.radius + 2, e.y - e.radius - 4);
                    cairo_close_path(cr);
                    setColour(cr, shade(monster.fur(e.y - e.radius), -0.15));
                    cairo_fill_preserve(cr);
                    setColour(cr, hex(0x000000, 0.35));
                    cairo_set_line_width(cr, 1);
                    cairo_stroke(cr);
                    cairo_restore(cr);
                }

                // The brows: thick tufts of dark fur along the brow line, parted over the nose
                // or drawn as one across.
                auto browPath = [&](cairo_t* c) {
                    // With a gap, each side is one straight segment from its outer end to browGap
                    // beside browX; without one, a single line bends at browX. Between these
                    // points the strokes are straight and do not follow brow().
                    if (monster.browGap > 0) {
                        for (double side : {-1.0, 1.0}) {
                            const double inner = monster.browX + side * monster.browGap;
                            const double outer = side < 0 ? left : right;
                            cairo_move_to(c, outer, monster.brow(outer));
                            cairo_line_to(c, inner, monster.brow(inner));
                        }
                    } else {
                        cairo_move_to(c, left, monster.brow(left));
                        cairo_line_to(c, monster.browX, monster.brow(monster.browX));
                        cairo_line_to(c, right, monster.brow(right));
                    }
                };
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                browPath(cr);
                setColour(cr, hex(0x000000, 0.45));
                cairo_set_line_width(cr, 9);
                cairo_stroke(cr);
                browPath(cr);
                setColour(cr, shade(monster.fur(monster.browY), -0.62));
                cairo_set_line_width(cr, 7);
                cairo_stroke(cr);
                cairo_translate(cr, 0, -1.2);
                browPath(cr);
                setColour(cr, withAlpha(shade(monster.fur(monster.browY), -0.2), 0.8));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }};
}

ImageAsset teeth(const Monster& monster, Wave wave)
{
    return {monster.name + "-teeth-" + waveName(wave), monster.mouthWidth, monster.mouthOverlayHeight(),
            [&monster, wave](cairo_t* cr) {
                // The mouth box sits 3 points inside the overlay on each side; everything below is
                // cut to its path.
                const Box mouth{3, 3, monster.mouthWidth - 6.0, monster.mouthHeight - 6.0};
                auto mouthPath = [&](cairo_t* c) {
                    // A plain mouth is a rounded rectangle of radius 12. A grin has a flat top
                    // with 6-point corners and a bottom that curves down to meet at midX.
                    if (!monster.grin) {
                        roundedRect(c, mouth, 12);
                        return;
                    }
                    const double r = 6;
                    cairo_move_to(c, mouth.x + r, mouth.y);
                    cairo_line_to(c, mouth.maxX() - r, mouth.y);
                    cairo_arc(c, mouth.maxX() - r, mouth.y + r, r, -pi / 2, 0);
                    cairo_curve_to(c, mouth.maxX(), mouth.maxY() - 6, mouth.maxX() - 22, mouth.maxY(), mouth.midX(),
                                   mouth.maxY());
                    cairo_curve_to(c, mouth.x + 22, mouth.maxY(), mouth.x, mouth.maxY() - 6, mouth.x, mouth.y + r);
                    cairo_arc(c, mouth.x + r, mouth.y + r, r, pi, 3 * pi / 2);
                    cairo_close_path(c);
                };
                const Rgba lip = shade(monster.fur(monster.mouthY), -0.6);

                mouthPath(cr);
                fillRadial(cr, mouth.midX(), mouth.midY(), mouth.width / 2, shade(monster.mouthInside, 0.12),
                           monster.mouthInside);
                // fillRadial keeps the path, so it is cleared here before the path is built again
                // for the clip.
                cairo_new_path(cr);

                cairo_save(cr);
                mouthPath(cr);
                cairo_clip(cr);
                cairo_save(cr);
                // The y scale of 0.35 turns the circle into an ellipse 0.35 as tall. Its centre is
                // divided by 0.35, so after scaling it lands at maxY + 1, and the clip cuts off
                // its lower half. The restore comes before the fill, so the path keeps its shape
                // while the context is back to normal.
                cairo_scale(cr, 1, 0.35);
                cairo_arc(cr, mouth.midX(), (mouth.maxY() + 1) / 0.35, mouth.width * 0.24, 0, 2 * pi);
                cairo_restore(cr);
                setColour(cr, hex(0xc8485e));
                cairo_fill(cr);

                // One tooth per period; a 94-point mouth with 4 cycles gives 23.5 points per
                // tooth.
                const double period = mouth.width / monster.teethCycles;
                const double upperDepth = mouth.height * 0.36;
                const double lowerDepth = mouth.height * 0.28;
                // Upper teeth hang from the upper lip, their edge tracing the wave; the lower
                // ones stand half a cycle on, so the two rows bite between each other.
                wavePath(cr, wave, -1, monster.teethCycles + 1, mouth.x, period, mouth.y + 1.5 + upperDepth / 2,
                         upperDepth / 2);
                // The closing lines reach one period past each side of the mouth, as the wave runs
                // from cycle −1 to teethCycles + 1, and 2 points above the top, so the row leaves
                // no gap at its ends.
                cairo_line_to(cr, mouth.maxX() + period, mouth.y - 2);
                cairo_line_to(cr, mouth.x - period, mouth.y - 2);
                cairo_close_path(cr);
                // The lower row starts half a period on and has a negative amplitude, so its teeth
                // point up between the upper ones.
                wavePath(cr, wave, -1, monster.teethCycles + 1, mouth.x + period / 2, period,
                         mouth.maxY() - 1.5 - lowerDepth / 2, -lowerDepth / 2);
                cairo_line_to(cr, mouth.maxX() + period, mouth.maxY() + 2);
                cairo_line_to(cr, mouth.x - period, mouth.maxY() + 2);
                cairo_close_path(cr);
                // Both rows are one path, filled with one gradient over the mouth and outlined
                // together; the round join softens the tooth tips in the outline.
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                fillVertical(cr, mouth, hex(0xfbf5e6), hex(0xdccfae));
                setColour(cr, hex(0x3a2a1a, 0.8));
                cairo_set_line_width(cr, 0.9);
                cairo_stroke(cr);
                // This restore ends the mouth clip before the lip, so the 2.4-point lip stroke
                // lies across the edge, half inside and half out.
                cairo_restore(cr);

                mouthPath(cr);
                setColour(cr, lip);
                cairo_set_line_width(cr, 2.4);
                cairo_stroke(cr);
            }};
}

} // namespace Assets::editor

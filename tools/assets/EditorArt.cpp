/*
 * Builds the editor bundle's catalogue: the background, each monster's eyebrows and its teeth for
 * every wave, a small waveform picture per wave, the per-channel pitch key in its four on/pressed
 * states, the preset label and the maker logo, with the "values" and "version" colours. Each
 * picture is a name, a size in points and a lambda that captures its settings by value, so it can
 * be drawn after these helpers return.
 */
#include "Art.h"
#include "EditorScene.h"
#include "KitColours.h"
#include "Lettering.h"
#include "MonsterArt.h"
#include "Paint.h"

namespace Assets {

namespace {

using namespace editor;

// Two cycles of the wave as a light line, to sit on a toggle key.
ImageAsset waveformPicture(Wave wave)
{
    // Cycles 0 to 2 (exclusive) give two cycles of 11 points from x = 3, spanning 3 to 25 on the
    // 28-point canvas; around midY 8 with amplitude 5 the wave runs from y = 3 to 13 of 16.
    return {"waveform-" + waveName(wave), 28, 16, [wave](cairo_t* cr) {
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                wavePath(cr, wave, 0, 2, 3, 11, 8, 5);
                // The path is stroked twice: first wide and half-transparent black (kept by
                // stroke_preserve), then 2 points wide in the light colour, leaving a 0.7-point
                // dark rim on each side.
                setColour(cr, hex(0x000000, 0.5));
                cairo_set_line_width(cr, 3.4);
                cairo_stroke_preserve(cr);
                setColour(cr, valuesColour);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }};
}

// The per-channel pitch key: L and R beside each other, the lamp lit when on.
ImageAsset perChannelPitchButton(bool on, bool pressed)
{
    const std::string name = std::string("per-channel-pitch-") + (on ? "on" : "off") + (pressed ? "-down" : "");
    return {name, 48, 56, [on, pressed](cairo_t* cr) {
                const KeyCap key{{3, 3, 42, 50}, 7, 5, kit::keyGrey, pressed};
                key.draw(cr);
                const Box face = key.face();
                // The letters, the divider and the lamp all turn from grey to the light values
                // colour together when the key is on.
                const Rgba ink = on ? valuesColour : hex(0x8b9099);
                const double y = face.y + 17;
                // Both letters go into one path, 8 points either side of the face's centre, so a
                // single fill paints them.
                Lettering::centredPath(cr, "L", face.midX() - 8, y, 12);
                Lettering::centredPath(cr, "R", face.midX() + 8, y, 12);
                setColour(cr, ink);
                cairo_fill(cr);
                // cairo_fill cleared the path, so the divider between L and R starts a new one, 14
                // points tall around the letters' centre.
                cairo_move_to(cr, face.midX(), y - 7);
                cairo_line_to(cr, face.midX(), y + 7);
                setColour(cr, withAlpha(ink, 0.6));
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                indicator(cr, {14, face.maxY() - 8.5, 20, 3.5}, kit::yellow, on);
            }};
}

// The label of the preset menu: a small plate reading PRESETS, with a fold-down mark.
ImageAsset presetButton()
{
    return {"button-preset", 76, 24, [](cairo_t* cr) {
                Plate{{1.5, 1.5, 73, 21}, 6, hex(0x30343c), hex(0x1f2227), hex(0x4a4f59)}.draw(cr);
                // The word is centred at x = 33 with 1 point of tracking, leaving the right end
                // from 60 to 67 for the fold-down chevron.
                Lettering::centredPath(cr, "PRESETS", 33, 12, 9.5, 1);
                setColour(cr, valuesColour);
                cairo_fill(cr);
                cairo_move_to(cr, 60, 10);
                cairo_line_to(cr, 63.5, 13.5);
                cairo_line_to(cr, 67, 10);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                setColour(cr, kit::yellow);
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
            }};
}

} // namespace

Catalogue editorCatalogue(const std::filesystem::path& bundle)
{
    Catalogue catalogue{bundle, {}, {{"values", valuesColour}, {"version", versionColour}}};
    auto& images = catalogue.images;
    images.push_back(background());
    for (const Monster* monster : {&monsterOne, &monsterTwo}) {
        images.push_back(eyebrows(*monster));
        for (Wave wave : waves)
            images.push_back(teeth(*monster, wave));
    }
    for (Wave wave : waves)
        images.push_back(waveformPicture(wave));
    for (bool on : {false, true})
        for (bool pressed : {false, true})
            images.push_back(perChannelPitchButton(on, pressed));
    images.push_back(presetButton());
    images.push_back(makerLogo(false));
    return catalogue;
}

} // namespace Assets

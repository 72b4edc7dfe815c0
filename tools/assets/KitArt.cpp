/*
 * Builds the control kit's catalogue: for the released and then the pressed state, the yellow and
 * grey chaos keys (one lit grey key per toggle light), the narrow keys, the two arrow keys, the
 * modern and retro buttons and the settings key, followed by the maker logo. Pressed pictures
 * carry "-down" after the released picture's name. Its named colours come from kit::colours(),
 * shared with the paints used here.
 */
#include "Art.h"
#include "KitColours.h"
#include "Lettering.h"
#include "Paint.h"

#include <utility>

namespace Assets {

namespace {

const char* suffix(bool pressed)
{
    return pressed ? "-down" : "";
}

// The square chaos key: grey with an indicator slot, or all yellow.
ImageAsset chaosKey(std::string name, Rgba body, bool withSlot, Rgba light, bool lit, bool pressed)
{
    // The lambda captures by value, so the name is moved into the asset and the colours and flags
    // live on in the drawing function.
    return {std::move(name), 48, 56, [=](cairo_t* cr) {
                const KeyCap key{{3, 3, 42, 50}, 7, 5, body, pressed};
                key.draw(cr);
                if (withSlot) {
                    const Box face = key.face();
                    // The slot sits 8.5 points above the face's bottom and is centred: 14 + 20 / 2
                    // = 24, half the 48-point width.
                    indicator(cr, {14, face.maxY() - 8.5, 20, 3.5}, light, lit);
                }
            }};
}

ImageAsset narrowKey(std::string name, bool lit, bool pressed)
{
    return {std::move(name), 24, 62, [=](cairo_t* cr) {
                const KeyCap key{{2, 2, 20, 58}, 5, 5, kit::keyGrey, pressed};
                key.draw(cr);
                // The lamp is centred the same way: 8 + 8 / 2 = 12 of the 24-point width.
                indicator(cr, {8, key.face().maxY() - 8.5, 8, 3.5}, kit::yellow, lit);
            }};
}

ImageAsset arrowKey(std::string name, bool pointsLeft, bool pressed)
{
    return {std::move(name), 28, 34, [=](cairo_t* cr) {
                const KeyCap key{{2, 2, 24, 30}, 5, 4, kit::yellow, pressed};
                key.draw(cr);
                const Box face = key.face();
                // direction mirrors the x offsets: with 1 the tip lies 4.5 points right of centre
                // and the base 3.5 points left, pointing right.
                const double direction = pointsLeft ? -1 : 1;
                const double x = face.midX();
                const double y = face.midY();
                cairo_move_to(cr, x + 4.5 * direction, y);
                cairo_line_to(cr, x - 3.5 * direction, y - 5.5);
                cairo_line_to(cr, x - 3.5 * direction, y + 5.5);
                cairo_close_path(cr);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_set_line_width(cr, 1.5);
                setColour(cr, kit::yellowKeyInk);
                // Filling and then stroking in the same ink with round joins rounds the triangle's
                // corners and widens it by 0.75 points.
                cairo_fill_preserve(cr);
                cairo_stroke(cr);
            }};
}

// The flat modern switch: a dark plate with a lamp at its left end that lights when on.
ImageAsset modernButton(std::string name, bool on, bool pressed)
{
    return {std::move(name), 88, 27, [=](cairo_t* cr) {
                const Box plate{1.5, 1.5, 85, 24};
                const Rgba top = on ? hex(0x3a3e48) : hex(0x2c2f36);
                const Rgba bottom = on ? hex(0x2c2f37) : hex(0x202328);
                const Rgba border = on ? withAlpha(kit::yellow, 0.55) : hex(0x454a54);
                // Held down, the plate's light turns over: darker at the top, as if sunk.
                if (pressed)
                    Plate{plate, 6, shade(bottom, -0.2), shade(top, -0.15), border, 1, 0.3}.draw(cr);
                else
                    Plate{plate, 6, top, bottom, border}.draw(cr);
                // The highlight line along the top is inset 6 points from each end to clear the
                // 6-point rounded corners, and is left out when held down.
                if (!pressed) {
                    cairo_move_to(cr, plate.x + 6, plate.y + 1.5);
                    cairo_line_to(cr, plate.maxX() - 6, plate.y + 1.5);
                    setColour(cr, hex(0xffffff, 0.12));
                    cairo_stroke(cr);
                }
                // The 3.5-point lamp's centre is 11.75 + 1.75 = 13.5, half of the 27-point height.
                indicator(cr, {8, 11.75, 3.5, 3.5}, kit::yellow, on);
            }};
}

// The retro key: a cream, bevelled typewriter key; held down it sinks and glows amber.
ImageAsset retroButton(std::string name, bool down)
{
    return {std::move(name), 88, 27, [=](cairo_t* cr) {
                const Box key{1.5, 1.5, 85, 24};
                // The shadow is drawn 1.2 points lower for a raised key and only 0.3 when held
                // down, so the key seems to sink onto it.
                softShape(cr, [&](cairo_t* c) { roundedRect(c, key.offset(0, down ? 0.3 : 1.2), 4); }, 1.5,
                          hex(0x000000, 0.55));
                const Rgba colour = down ? hex(0xe39a45) : hex(0xe6dcc3);
                roundedRect(cr, key, 4);
                fillVertical(cr, key, shade(colour, -0.35), shade(colour, -0.5));
                // The path is cleared after each gradient fill so the face, and later the outline,
                // start on an empty path.
                cairo_new_path(cr);
                // Released, the face is inset 2 points and lifted 0.8 for a raised top; held down
                // it is inset 2.5 and dropped 0.5, and its gradient runs the other way.
                const Box face = down ? key.inset(2.5, 2.5).offset(0, 0.5) : key.inset(2, 2).offset(0, -0.8);
                roundedRect(cr, face, 3);
                if (down)
                    fillVertical(cr, face, shade(colour, -0.12), shade(colour, 0.08));
                else
                    fillVertical(cr, face, shade(colour, 0.25), shade(colour, -0.06));
                cairo_new_path(cr);
                roundedRect(cr, key, 4);
                setColour(cr, hex(0x000000, 0.6));
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }};
}

ImageAsset settingsButton(std::string name, bool pressed)
{
    return {std::move(name), 80, 27, [=](cairo_t* cr) {
                const KeyCap key{{1.5, 1.5, 77, 24}, 6, 3, hex(0x353941), pressed};
                key.draw(cr);
            }};
}

} // namespace

Catalogue kitCatalogue(const std::filesystem::path& bundle)
{
    Catalogue catalogue{bundle, {}, kit::colours()};
    auto& images = catalogue.images;
    // The loop order puts all released pictures before all pressed ones, with the logo added once
    // at the end.
    for (bool pressed : {false, true}) {
        const std::string down = suffix(pressed);
        images.push_back(chaosKey("chaos-button-yellow" + down, kit::yellow, false, {}, false, pressed));
        images.push_back(chaosKey("chaos-button-grey-off" + down, kit::keyGrey, true, {}, false, pressed));
        for (const auto& [colourName, light] : kit::toggleLights)
            images.push_back(chaosKey("chaos-button-grey-on-" + colourName + down, kit::keyGrey, true, light, true, pressed));
        images.push_back(narrowKey("chaos-button-narrow-grey-off" + down, false, pressed));
        images.push_back(narrowKey("chaos-button-narrow-grey-on-yellow" + down, true, pressed));
        images.push_back(arrowKey("chaos-button-small-yellow-left" + down, true, pressed));
        images.push_back(arrowKey("chaos-button-small-yellow-right" + down, false, pressed));
        images.push_back(modernButton("modern-button" + down, false, pressed));
        images.push_back(modernButton("modern-button-on" + down, true, pressed));
        images.push_back(retroButton(pressed ? "retro-button-down" : "retro-button", pressed));
        images.push_back(settingsButton("settings-button" + down, pressed));
    }
    images.push_back(makerLogo(true));
    return catalogue;
}

} // namespace Assets

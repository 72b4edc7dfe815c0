#pragma once

#include "Paint.h"

#include <array>
#include <string>
#include <vector>

// Where the editor places its pictures on its 738 x 512 point canvas, so that the scene
// drawn into the background lines up with the faces' overlays drawn on top of it.
namespace Assets::editor {

inline constexpr int canvasWidth = 738;
inline constexpr int canvasHeight = 512;

enum class Wave { sawtooth, square, triangle };
inline constexpr std::array<Wave, 3> waves = {Wave::sawtooth, Wave::square, Wave::triangle};

std::string waveName(Wave wave);

// Adds the wave to the current path as a line through its corners, cycle by cycle from
// `firstCycle` to `lastCycle` (exclusive). A cycle k spans x0 + k * period ... x0 + (k + 1) * period;
// the wave runs from -1 to 1, drawn at y = midY - value * amplitude.
void wavePath(cairo_t* cr, Wave wave, int firstCycle, int lastCycle, double x0, double period, double midY,
              double amplitude);

struct Eye {
    double x;        // centre on the canvas
    double y;
    double radius;
};

// One monster's face. The brows and the mouth are drawn centred on the canvas points below; the
// editor places their overlays by fixed offsets from the canvas centre, which put each overlay's
// centre `overlayDrop` points lower still. An overlay therefore reaches that much further down,
// transparent, below what it draws: so the blue monster's face sits clear of the version and the
// preset menu that the editor lays over its head.
struct Monster {
    std::string name;     // "monster1"
    double browX;         // centre of the brows as drawn
    double browY;
    double mouthX;        // centre of the mouth as drawn
    double mouthY;
    int browWidth;        // what the overlays draw, points
    int browHeight;
    int mouthWidth;
    int mouthHeight;
    double overlayDrop;   // how far below the drawn face the editor centres its overlays
    Rgba bodyTop;         // fur colour at the top of the head ...
    Rgba bodyBottom;      // ... and at the bottom of the canvas
    Rgba mouthInside;
    Rgba iris;
    std::vector<Eye> eyes;
    double lookX;         // where the pupils look: -1 left ... 1 right
    double browGap;       // half the bare gap between two brows over the nose; 0 for one brow
    double browDepth;     // how far below browY the brows' inner ends come down
    double browSlope;     // how steeply the brows rise towards the sides
    bool grin;            // a flat upper lip over a deep round lower one, else an oval mouth
    int teethCycles;      // cycles of the wave across the mouth

    // The overlays' sizes: what they draw, with the drop below it.
    int browOverlayHeight() const { return browHeight + static_cast<int>(2 * overlayDrop); }
    int mouthOverlayHeight() const { return mouthHeight + static_cast<int>(2 * overlayDrop); }

    // The fur colour at a height of the canvas.
    Rgba fur(double y) const;
    // The height of the brow line over a canvas x: lowest at the middle, rising to the sides.
    double brow(double x) const;
};

// The red two-eyed monster at the left (oscillator one) and the blue one-eyed monster at the
// right (oscillator two).
extern const Monster monsterOne;
extern const Monster monsterTwo;

inline constexpr Rgba valuesColour = hex(0xe8e2d0);
inline constexpr Rgba versionColour = hex(0xc0761c);

} // namespace Assets::editor

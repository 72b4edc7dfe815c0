#include "EditorScene.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Assets::editor {

std::string waveName(Wave wave)
{
    switch (wave) {
    case Wave::sawtooth:
        return "sawtooth";
    case Wave::square:
        return "square";
    case Wave::triangle:
        return "triangle";
    }
    return {};
}

void wavePath(cairo_t* cr, Wave wave, int firstCycle, int lastCycle, double x0, double period, double midY,
              double amplitude)
{
    // The corners of one cycle, as (phase, value).
    std::vector<std::pair<double, double>> corners;
    switch (wave) {
    case Wave::sawtooth:
        corners = {{0, -1}, {1, 1}, {1, -1}};
        break;
    case Wave::square:
        corners = {{0, 1}, {0.5, 1}, {0.5, -1}, {1, -1}, {1, 1}};
        break;
    case Wave::triangle:
        corners = {{0, -1}, {0.5, 1}, {1, -1}};
        break;
    }
    bool first = true;
    for (int cycle = firstCycle; cycle < lastCycle; ++cycle) {
        for (const auto& [phase, value] : corners) {
            const double x = x0 + (cycle + phase) * period;
            const double y = midY - value * amplitude;
            if (first)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
            first = false;
        }
    }
}

Rgba Monster::fur(double y) const
{
    const double t = std::clamp((y - 30) / (canvasHeight - 30), 0.0, 1.0);
    return mix(bodyTop, bodyBottom, std::pow(t, 0.8));
}

double Monster::brow(double x) const
{
    return browY + browDepth - std::max(std::abs(x - browX) - browGap, 0.0) * browSlope;
}

// The editor centres the red monster's overlays at (143, 106) and (143, 154), the blue one's at
// (612, 116) and (612, 164). The red face is drawn 8 points higher, clear of the dials below it;
// the blue one 40 points higher, above the row of the version and the preset menu.
const Monster monsterOne{"monster1", 143, 98, 143, 146, 110, 34, 104, 31, 8,
                         hex(0xb03a50), hex(0x2a0d15), hex(0x2b070d), hex(0x8bd64e),
                         {{121, 116, 12}, {165, 116, 12}}, 1, 8, 12, 0.32, true, 4};
const Monster monsterTwo{"monster2", 612, 76, 612, 124, 84, 26, 92, 29, 40,
                         hex(0x2f6db3), hex(0x0b1628), hex(0x07122a), hex(0xf2b630),
                         {{612, 91, 15}}, -1, 0, 7, 0.34, false, 3};

} // namespace Assets::editor

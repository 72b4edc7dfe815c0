/*
 * Draws the container application's icon, logo and noise texture with cairo, and supplies its two
 * named colours. Each ImageAsset pairs a name and a size in points with a drawing function.
 * waveform traces a tapered sine as a path, and strokeGlowing strokes a path three times, from
 * wide and faint to narrow and opaque, to make a glow. TileableNoise is a pure function of
 * position, so the texture is the same on every run; marlNoise samples it once per device pixel
 * into an image surface.
 */
#include "AppArt.h"

#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace AppAssets {

using Assets::Box;
using Assets::hex;
using Assets::pi;
using Assets::Rgba;

namespace {

constexpr Rgba windowBackground = hex(0x1b1030);
constexpr Rgba buttonText = hex(0xcbc3e3);
constexpr Rgba rose = hex(0xf06aa8);
constexpr Rgba ice = hex(0x7aa2ff);

// A waveform line across a box: a sine of `cycles` periods whose swing tapers to nothing at both
// ends, as the welcome title's strands do.
void waveform(cairo_t* cr, Box box, double cycles, double phase, double swing)
{
    // 97 points from u = 0 to u = 1.
    constexpr int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        const double u = double(i) / steps;
        // sin(pi u) is 0 at both ends and 1 in the middle, which tapers the swing; for example u =
        // 0.5, cycles 2, phase 0.10 gives midY + swing * sin(2 pi * 1.1).
        const double y = box.midY() + swing * std::sin(pi * u) * std::sin(2 * pi * (cycles * u + phase));
        if (i == 0)
            cairo_move_to(cr, box.x + u * box.width, y);
        else
            cairo_line_to(cr, box.x + u * box.width, y);
    }
}

void strokeGlowing(cairo_t* cr, const std::function<void(cairo_t*)>& path, Rgba colour, double width)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Passes run from the widest and faintest to the full-width opaque line on top; each pass
    // multiplies the colour's own alpha, so a half-transparent colour stays half as strong in
    // every pass.
    for (const auto& [factor, alpha] : {std::pair{5.0, 0.10}, {2.6, 0.22}, {1.0, 1.0}}) {
        // cairo_stroke clears the path, so the callback rebuilds it for each pass.
        path(cr);
        Assets::setColour(cr, Assets::withAlpha(colour, colour.a * alpha));
        cairo_set_line_width(cr, width * factor);
        cairo_stroke(cr);
    }
}

// Tileable value noise: a lattice of random values, `cells` per side, wrapping around, blended
// with a smooth curve; octaves of finer lattices added at half the weight each.
class TileableNoise {
public:
    double at(double u, double v) const
    {
        double sum = 0;
        double weight = 0.5;
        double total = 0;
        // Octaves of 4, 8, 16 and 32 cells weigh 0.5, 0.25, 0.125 and 0.0625, for a total of
        // 0.9375; dividing by the total keeps the result in one lattice's range, 0 to below 1.
        for (int cells = 4; cells <= 32; cells *= 2) {
            sum += weight * lattice(u * cells, v * cells, cells);
            total += weight;
            weight *= 0.5;
        }
        return sum / total;
    }

private:
    static double value(int x, int y, int cells)
    {
        // Coordinates wrap modulo cells, and adding cells keeps negatives in range (x = -1 with 4
        // cells gives 3), so x = cells reads the same value as x = 0 and the texture tiles; cells
        // is mixed in so each octave gets its own values.
        std::uint32_t h = std::uint32_t((x % cells + cells) % cells) * 0x8da6b343U ^
                          std::uint32_t((y % cells + cells) % cells) * 0xd8163841U ^ std::uint32_t(cells) * 0xcb1ab31fU;
        h ^= h >> 15;
        h *= 0x2c1b3c6dU;
        h ^= h >> 12;
        h *= 0x297a2d39U;
        h ^= h >> 15;
        // The top 24 bits divided by 2^24 give a value in [0, 1).
        return double(h >> 8) / 16777216.0;
    }
    // 3t^2 - 2t^3 is 0 at 0 and 1 at 1, with zero slope at both ends, so cell edges show no
    // creases.
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static double lattice(double x, double y, int cells)
    {
        const int x0 = int(std::floor(x));
        const int y0 = int(std::floor(y));
        const double fx = smooth(x - x0);
        const double fy = smooth(y - y0);
        // Blends along x on the upper and lower rows, then between those rows along y.
        const double top = value(x0, y0, cells) + (value(x0 + 1, y0, cells) - value(x0, y0, cells)) * fx;
        const double bottom = value(x0, y0 + 1, cells) + (value(x0 + 1, y0 + 1, cells) - value(x0, y0 + 1, cells)) * fx;
        return top + (bottom - top) * fy;
    }
};

} // namespace

std::map<std::string, Rgba> colours() { return {{"background", windowBackground}, {"buttonText", buttonText}}; }

Assets::ImageAsset appIcon()
{
    return {"AppIcon", 256, 256, [](cairo_t* cr) {
                // A 224-point tile, 16 points in from each side of the 256-point canvas.
                const Box tile{16, 16, 224, 224};
                Assets::roundedRect(cr, tile, 50);
                Assets::fillVertical(cr, tile, hex(0x3a1f63), hex(0x120a22));
                // Drops any path left after the fill, so the glow and the strokes start from an
                // empty path.
                cairo_new_path(cr);
                Assets::glow(cr, 128, 128, 96, Assets::withAlpha(hex(0x7b4fd0), 0.35));
                const Box band = tile.inset(26, 60);
                // Three strands with different cycles, phases and swings; the widest swing is
                // drawn first, under the others.
                strokeGlowing(cr, [&](cairo_t* c) { waveform(c, band, 2.0, 0.10, 44); }, rose, 5);
                strokeGlowing(cr, [&](cairo_t* c) { waveform(c, band, 1.4, 0.55, 36); }, ice, 4);
                strokeGlowing(cr, [&](cairo_t* c) { waveform(c, band, 3.1, 0.30, 22); }, buttonText, 3);
            }};
}

Assets::ImageAsset marlLogo()
{
    return {"marl-logo", 128, 128, [](cairo_t* cr) {
                // A ring around three crests of a wave.
                cairo_arc(cr, 64, 64, 54, 0, 2 * pi);
                cairo_set_line_width(cr, 7);
                // Vertical gradient from the ring's top (64 - 54 = 10) to its bottom (64 + 54 =
                // 118).
                cairo_pattern_t* ring = cairo_pattern_create_linear(0, 10, 0, 118);
                cairo_pattern_add_color_stop_rgb(ring, 0, 0.93, 0.88, 1.0);
                cairo_pattern_add_color_stop_rgb(ring, 1, 0.55, 0.42, 0.86);
                cairo_set_source(cr, ring);
                cairo_stroke(cr);
                // The context holds its own reference to the source, so the pattern can be
                // released once the stroke is done.
                cairo_pattern_destroy(ring);
                strokeGlowing(cr, [](cairo_t* c) { waveform(c, {22, 24, 84, 80}, 3, 0.0, 26); }, hex(0xf3eeff), 5);
            }};
}

Assets::ImageAsset marlNoise()
{
    return {"marl-noise", 256, 256, [](cairo_t* cr) {
                // One noise sample per device pixel: the catalogue's scale is in the context's matrix.
                double scale = 1;
                double unused = 0;
                // Maps a one-point step along x into device space; its x is the catalogue's scale,
                // for example 2, which makes side 512.
                cairo_user_to_device_distance(cr, &scale, &unused);
                const int side = int(std::lround(256 * scale));
                cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
                const int stride = cairo_image_surface_get_stride(pixels);
                unsigned char* data = cairo_image_surface_get_data(pixels);
                const TileableNoise noise;
                for (int y = 0; y < side; ++y) {
                    // Pixels are written straight into the surface's memory, one 32-bit word each,
                    // with rows stepped by the stride.
                    auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
                    for (int x = 0; x < side; ++x) {
                        // Sampled at pixel centres in 0–1 coordinates, so a surface of any side
                        // covers exactly one tile.
                        const double level = noise.at((x + 0.5) / side, (y + 0.5) / side);
                        const auto grey = std::uint32_t(std::lround(std::clamp(level, 0.0, 1.0) * 255));
                        row[x] = 0xff000000U | grey << 16 | grey << 8 | grey;
                    }
                }
                // cairo requires this after its memory has been changed directly and before the
                // surface is used.
                cairo_surface_mark_dirty(pixels);
                // Undoes the catalogue's scale so that each surface pixel lands on one device
                // pixel; nearest filtering keeps the pixels sharp.
                cairo_scale(cr, 1 / scale, 1 / scale);
                cairo_set_source_surface(cr, pixels, 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                cairo_paint(cr);
                cairo_surface_destroy(pixels);
            }};
}

} // namespace AppAssets

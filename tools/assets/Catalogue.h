#pragma once

#include <cairo.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Assets {

// An sRGB colour with straight alpha, every component 0...1.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

// One picture of a catalogue, drawn as vectors in points so that every scale is sharp.
struct ImageAsset {
    std::string name;                     // asset name, may hold "/" ("knobs/chaos-dial-grey_01")
    int width = 0;                        // points
    int height = 0;                       // points
    std::function<void(cairo_t*)> draw;   // draws in points, origin top left, onto a clear canvas
    // The edges, in points, kept unscaled when the picture is drawn larger: top, left, bottom, right.
    std::array<double, 4> capInsets{};
    bool isTemplate = false;              // only the alpha counts; drawn in a tint colour
};

// The assets of one bundle: written to <folder>/Assets/.
struct Catalogue {
    std::filesystem::path folder;
    std::vector<ImageAsset> images;
    std::map<std::string, Rgba> colours;
};

// The scales every picture is written at: "<name>.png" and "<name>@2x.png".
inline constexpr int catalogueScales[] = {1, 2};

// Replaces each catalogue's Assets folder with the freshly drawn pictures (every scale, with
// their manifests) and its colour table, drawing on up to `threads` threads.
void writeCatalogues(const std::vector<Catalogue>& catalogues, unsigned threads);

// Draws one picture at a scale into a new image surface (the caller destroys it).
cairo_surface_t* renderImage(const ImageAsset& image, int scale);

} // namespace Assets

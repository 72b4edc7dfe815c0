/*
 * Draws contact sheets from catalogues already written to disk: it reads back every "@2x.png"
 * picture and the colors.json table of an Assets folder and lays them out on a sheet 1600 points
 * wide. Swatches come first, then pictures sorted by name, each cell with its name lettered below.
 * Layout runs twice through the same flow function: a measuring pass with no context to find the
 * sheet's height, then a drawing pass onto a surface of that height, so both passes must place
 * cells identically.
 */
#include "Gallery.h"

#include "Lettering.h"
#include "Paint.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Assets {

namespace {

namespace fs = std::filesystem;

// Sheet geometry in sheet pixels: a 2x picture is painted one pixel per unit, so it shows at its
// written size.
constexpr double sheetWidth = 1600;
constexpr double gap = 16;
constexpr double labelSize = 11;
constexpr double labelHeight = 18;

struct Entry {
    std::string name;
    cairo_surface_t* picture;
};

std::vector<Entry> loadPictures(const fs::path& assets)
{
    std::vector<Entry> entries;
    for (const auto& file : fs::recursive_directory_iterator(assets)) {
        const std::string path = file.path().string();
        if (!path.ends_with("@2x.png"))
            continue;
        cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot read " + path);
        const std::string relative = fs::relative(file.path(), assets).string();
        entries.push_back({relative.substr(0, relative.size() - std::string("@2x.png").size()), picture});
    }
    // Sorting fixes the order, which the directory iterator does not guarantee.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

struct Swatch {
    std::string name;
    Rgba colour;
};

// A folder without colors.json gives no swatches; each entry must be an array of red, green, blue
// and alpha, read in the JSON object's key order.
std::vector<Swatch> loadColours(const fs::path& assets)
{
    std::vector<Swatch> swatches;
    std::ifstream in(assets / "colors.json");
    if (!in)
        return swatches;
    const nlohmann::json table = nlohmann::json::parse(in);
    for (const auto& [name, c] : table.items())
        swatches.push_back({name, {c[0].get<double>(), c[1].get<double>(), c[2].get<double>(), c[3].get<double>()}});
    return swatches;
}

void label(cairo_t* cr, const std::string& text, double x, double y)
{
    // centredPath takes a centre, so adding half the width makes the label start at x, aligned
    // with its cell's left edge.
    const double width = Lettering::width(cr, text, labelSize);
    Lettering::centredPath(cr, text, x + width / 2, y, labelSize);
    setColour(cr, hex(0xc8ccd4));
    cairo_fill(cr);
}

// Places cells left to right, wrapping at the sheet's width; `place` draws a cell when given a
// context, and only measures when not.
template <typename Cell, typename Place>
double flow(cairo_t* cr, const std::vector<Cell>& cells, double top, Place place)
{
    // Returns the bottom of the last row plus a gap, which is where the next section starts.
    double x = gap;
    double y = top;
    double rowHeight = 0;
    for (const Cell& cell : cells) {
        const auto [width, height] = place(nullptr, cell, 0.0, 0.0);
        // A cell wraps only when it is not first in its row, so a cell wider than the sheet still
        // gets a row of its own; with 500-wide cells, x runs 16, 532, 1048, and the fourth at 1564
        // wraps since 2064 exceeds 1584.
        if (x > gap && x + width > sheetWidth - gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        if (cr != nullptr)
            place(cr, cell, x, y);
        x += width + gap;
        rowHeight = std::max(rowHeight, height);
    }
    return y + rowHeight + gap;
}

void writeSheet(const fs::path& assets, const fs::path& sheet)
{
    const std::vector<Entry> pictures = loadPictures(assets);
    const std::vector<Swatch> swatches = loadColours(assets);

    // A 1-pixel scratch context gives Lettering a cairo_t to measure with, in both passes, before
    // the real surface exists.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* measure = cairo_create(scratch);
    auto placeSwatch = [&](cairo_t* cr, const Swatch& swatch, double x, double y) {
        const double width = std::max(60.0, Lettering::width(measure, swatch.name, labelSize));
        if (cr != nullptr) {
            roundedRect(cr, {x, y, width, 40}, 6);
            setColour(cr, swatch.colour);
            cairo_fill_preserve(cr);
            setColour(cr, hex(0x000000));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            label(cr, swatch.name, x, y + 40 + labelHeight / 2 + 2);
        }
        return std::pair{width, 40 + labelHeight};
    };
    auto placePicture = [&](cairo_t* cr, const Entry& entry, double x, double y) {
        const double pictureWidth = cairo_image_surface_get_width(entry.picture);
        const double pictureHeight = cairo_image_surface_get_height(entry.picture);
        const double width = std::max(pictureWidth, Lettering::width(measure, entry.name, labelSize));
        if (cr != nullptr) {
            // The 1-point frame is stroked before the picture is painted over it, so only the
            // outer half of the line stays visible.
            cairo_rectangle(cr, x, y, pictureWidth, pictureHeight);
            setColour(cr, hex(0x3a3d44));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_set_source_surface(cr, entry.picture, x, y);
            cairo_paint(cr);
            label(cr, entry.name, x, y + pictureHeight + labelHeight / 2 + 2);
        }
        return std::pair{width, pictureHeight + labelHeight};
    };

    // The measuring passes give the swatches' end, used as the pictures' top, and the total
    // height; the drawing passes below reuse the same tops.
    const double swatchesEnd = flow(nullptr, swatches, gap, placeSwatch);
    const double height = flow(nullptr, pictures, swatchesEnd, placePicture);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(sheetWidth),
                                                          static_cast<int>(height));
    cairo_t* cr = cairo_create(surface);
    setColour(cr, hex(0x2a2c31));
    cairo_paint(cr);
    flow(cr, swatches, gap, placeSwatch);
    flow(cr, pictures, swatchesEnd, placePicture);
    const cairo_status_t status = cairo_surface_write_to_png(surface, sheet.c_str());

    // Every surface is released before the write status is checked, so a failed write still frees
    // them before throwing.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);
    for (const Entry& entry : pictures)
        cairo_surface_destroy(entry.picture);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + sheet.string());
}

} // namespace

void writeGallery(const fs::path& resources, const fs::path& sheets)
{
    fs::create_directories(sheets);
    // The resources folder is a candidate itself, along with each direct subfolder ending in
    // ".bundle"; folders without an Assets subfolder are skipped and a bundle's sheet takes its
    // stem, so "X.bundle" gives "X.png".
    std::vector<fs::path> folders = {resources};
    for (const auto& entry : fs::directory_iterator(resources))
        if (entry.is_directory() && entry.path().extension() == ".bundle")
            folders.push_back(entry.path());
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder / "Assets"))
            continue;
        const std::string name = folder == resources ? std::string("Resources") : folder.stem().string();
        writeSheet(folder / "Assets", sheets / (name + ".png"));
    }
}

} // namespace Assets

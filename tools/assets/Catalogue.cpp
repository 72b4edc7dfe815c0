/*
 * Writes asset catalogues to disk. For each catalogue the Assets folder is emptied and rebuilt,
 * its colours go to colors.json, and each image becomes a PNG at every scale in catalogueScales
 * plus a JSON manifest of its size, template flag and cap insets. writeCatalogues does the folder
 * work serially on the calling thread, then shares the images out as jobs among threads that take
 * indices from an atomic counter. renderImage draws one image into a new ARGB32 surface that the
 * caller then owns.
 */
#include "Catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Assets {

namespace {

namespace fs = std::filesystem;

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    // Ends the text with a newline; checking the stream afterwards catches a file that failed to
    // open as well as a failed write.
    out << text << '\n';
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

fs::path picturePath(const fs::path& assets, const std::string& name, int scale)
{
    return assets / (scale == 1 ? name + ".png" : name + "@" + std::to_string(scale) + "x.png");
}

void writeImage(const fs::path& assets, const ImageAsset& image)
{
    for (int scale : catalogueScales) {
        cairo_surface_t* surface = renderImage(image, scale);
        const fs::path path = picturePath(assets, image.name, scale);
        const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
        // The surface is destroyed before the status is checked, so a failed write does not leak
        // it.
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + path.string() + ": " + cairo_status_to_string(status));
    }
    nlohmann::json manifest = {{"size", {image.width, image.height}}, {"template", image.isTemplate}};
    // capInsets is written only when at least one inset is non-zero.
    if (image.capInsets != std::array<double, 4>{})
        manifest["capInsets"] = image.capInsets;
    writeText(assets / (image.name + ".json"), manifest.dump());
}

// Clears the catalogue's folder and makes every subfolder its pictures go into, so that the
// drawing threads only write files.
fs::path prepareFolder(const Catalogue& catalogue)
{
    const fs::path assets = catalogue.folder / "Assets";
    fs::remove_all(assets);
    fs::create_directories(assets);
    for (const ImageAsset& image : catalogue.images)
        fs::create_directories((assets / image.name).parent_path());
    return assets;
}

void writeColours(const fs::path& assets, const std::map<std::string, Rgba>& colours)
{
    nlohmann::json table = nlohmann::json::object();
    for (const auto& [name, colour] : colours)
        table[name] = {colour.r, colour.g, colour.b, colour.a};
    writeText(assets / "colors.json", table.dump(2));
}

} // namespace

cairo_surface_t* renderImage(const ImageAsset& image, int scale)
{
    // The pixel size is the point size times the scale, so 56 x 64 at scale 2 is 112 x 128;
    // scaling the context lets draw work in points.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width * scale, image.height * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    image.draw(cr);
    // cairo errors stay in the context, so one check after drawing catches any failure inside
    // draw.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error("drawing " + image.name + " failed: " + cairo_status_to_string(status));
    }
    return surface;
}

void writeCatalogues(const std::vector<Catalogue>& catalogues, unsigned threads)
{
    struct Job {
        fs::path assets;
        const ImageAsset* image;
    };
    // Jobs hold pointers into the catalogues, which must outlive this call.
    std::vector<Job> jobs;
    for (const Catalogue& catalogue : catalogues) {
        // Folders are prepared before any thread starts, so the workers never create folders or
        // remove files.
        const fs::path assets = prepareFolder(catalogue);
        writeColours(assets, catalogue.colours);
        for (const ImageAsset& image : catalogue.images)
            jobs.push_back({assets, &image});
    }

    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    auto work = [&] {
        // next++ is an atomic fetch-and-add, so each index goes to exactly one thread; an index
        // past the end stops that worker.
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                writeImage(jobs[index].assets, *jobs[index].image);
            } catch (const std::exception& error) {
                const std::lock_guard lock(failureLock);
                // Only the first message is kept; the remaining jobs still run.
                if (failure.empty())
                    failure = error.what();
            }
        }
    };
    std::vector<std::thread> workers;
    // The calling thread works as well, so threads - 1 workers are started, and 0 is treated as 1.
    for (unsigned i = 1; i < std::max(threads, 1u); ++i)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    // The failure is rethrown only after every worker has joined.
    if (!failure.empty())
        throw std::runtime_error(failure);
}

} // namespace Assets

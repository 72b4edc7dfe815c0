#include "CoreGraphics/detail/TextOutlines.h"

#include "CoreGraphics/detail/PangoText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

namespace CoreGraphics::detail {

namespace {

// What decides a run's coverage: the run, the transform's linear part, and where the origin lies
// within its pixel.
struct CoverageKey {
    CGTextRun run;
    double xx, yx, xy, yy;
    double originX, originY;

    friend bool operator==(const CoverageKey&, const CoverageKey&) = default;
};

struct CoverageKeyHash {
    std::size_t operator()(const CoverageKey& key) const
    {
        std::size_t hash = std::hash<std::string>{}(key.run.text);
        const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
        mix(std::hash<std::string>{}(key.run.fontFamily));
        mix(std::hash<int>{}(key.run.fontWeight));
        for (const double value : {key.run.fontSize, key.xx, key.yx, key.xy, key.yy, key.originX, key.originY})
            mix(std::hash<double>{}(value));
        return hash;
    }
};

// A run's coverage in device pixels, its top left this far from the pixel the origin lies in;
// none for a run that covers nothing (spaces).
struct Coverage {
    cairo_surface_t* mask = nullptr;
    int left = 0;
    int top = 0;
};

// The coverage of the runs filled last on this thread, the most recent first.
class CoverageCache {
public:
    CoverageCache() = default;
    CoverageCache(const CoverageCache&) = delete;
    CoverageCache& operator=(const CoverageCache&) = delete;
    ~CoverageCache()
    {
        for (const auto& [key, coverage] : recent)
            if (coverage.mask != nullptr)
                cairo_surface_destroy(coverage.mask);
    }

    const Coverage* find(const CoverageKey& key)
    {
        const auto found = index.find(key);
        if (found == index.end())
            return nullptr;
        recent.splice(recent.begin(), recent, found->second);
        return &found->second->second;
    }

    const Coverage& add(CoverageKey key, Coverage coverage)
    {
        if (recent.size() == capacity) {
            if (recent.back().second.mask != nullptr)
                cairo_surface_destroy(recent.back().second.mask);
            index.erase(recent.back().first);
            recent.pop_back();
        }
        recent.emplace_front(std::move(key), coverage);
        index.emplace(recent.front().first, recent.begin());
        return recent.front().second;
    }

private:
    // Enough for the texts of a few windows; a mask is a few kilobytes.
    static constexpr std::size_t capacity = 512;
    std::list<std::pair<CoverageKey, Coverage>> recent;
    std::unordered_map<CoverageKey, std::list<std::pair<CoverageKey, Coverage>>::iterator, CoverageKeyHash> index;
};

// Fills the run's outlines once, into a mask of device pixels around its ink.
Coverage fillCoverage(const cairo_matrix_t& matrix, const CGTextRun& run, double pixelX, double pixelY)
{
    PangoLayout* layout = makeLayout(run);
    const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    Coverage coverage;
    if (ink.width > 0 && ink.height > 0) {
        // The ink's corners in device space, with a pixel to spare for hinting and antialiasing.
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const int cornerX : {ink.x, ink.x + ink.width})
            for (const int cornerY : {ink.y, ink.y + ink.height}) {
                double x = static_cast<double>(cornerX) / PANGO_SCALE;
                double y = static_cast<double>(cornerY) / PANGO_SCALE - baseline;
                cairo_matrix_transform_point(&matrix, &x, &y);
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
        const int left = static_cast<int>(std::floor(minX)) - 2;
        const int top = static_cast<int>(std::floor(minY)) - 2;
        const int width = static_cast<int>(std::ceil(maxX)) + 2 - left;
        const int height = static_cast<int>(std::ceil(maxY)) + 2 - top;
        coverage.mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
        coverage.left = left - static_cast<int>(pixelX);
        coverage.top = top - static_cast<int>(pixelY);
        // The same transform moved by whole pixels: the outlines fall on the mask's pixels as they
        // would on the context's.
        cairo_matrix_t shifted = matrix;
        shifted.x0 -= left;
        shifted.y0 -= top;
        cairo_t* filler = cairo_create(coverage.mask);
        cairo_set_matrix(filler, &shifted);
        cairo_move_to(filler, 0, -baseline);
        pango_cairo_layout_path(filler, layout);
        cairo_fill(filler);
        cairo_destroy(filler);
    }
    g_object_unref(layout);
    return coverage;
}

} // namespace

void fillTextOutlines(cairo_t* cr, const CGTextRun& run)
{
    thread_local CoverageCache cache;
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // The pixel the origin lies in, and where within it.
    const double pixelX = std::floor(matrix.x0);
    const double pixelY = std::floor(matrix.y0);
    CoverageKey key{run, matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0 - pixelX, matrix.y0 - pixelY};
    const Coverage* coverage = cache.find(key);
    if (coverage == nullptr)
        coverage = &cache.add(std::move(key), fillCoverage(matrix, run, pixelX, pixelY));
    if (coverage->mask == nullptr)
        return;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, coverage->mask, pixelX + coverage->left, pixelY + coverage->top);
    cairo_restore(cr);
}

} // namespace CoreGraphics::detail

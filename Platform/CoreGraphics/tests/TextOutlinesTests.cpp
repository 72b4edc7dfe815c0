#include "CoreGraphics/CGBitmapContext.h"
#include "CoreGraphics/detail/PangoText.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace CoreGraphics {
namespace {

constexpr CGSize canvas{160, 40};

// The run's outlines filled straight into a surface like the context's at 1x (y up, scaled by
// `scale`), for comparison: no coverage kept between runs.
cairo_surface_t* filledStraight(const CGTextRun& run, CGPoint baselineOrigin, CGFloat scale, CGColor colour)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(canvas.width), int(canvas.height));
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, 0, canvas.height);
    cairo_scale(cr, scale, -scale);
    cairo_translate(cr, baselineOrigin.x, baselineOrigin.y);
    cairo_scale(cr, 1, -1);
    PangoLayout* layout = detail::makeLayout(run);
    cairo_move_to(cr, 0, -static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE);
    pango_cairo_layout_path(cr, layout);
    const auto& [red, green, blue, alpha] = colour.components();
    cairo_set_source_rgba(cr, red, green, blue, alpha);
    cairo_fill(cr);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

// The largest difference of any byte of the two pictures.
int largestDifference(const CGBitmapContext& drawn, cairo_surface_t* expected)
{
    int largest = 0;
    const unsigned char* want = cairo_image_surface_get_data(expected);
    for (int row = 0; row < drawn.pixelsHigh(); ++row)
        for (int byte = 0; byte < drawn.pixelsWide() * 4; ++byte)
            largest = std::max(largest, std::abs(drawn.data()[row * drawn.bytesPerRow() + byte]
                                                 - want[row * cairo_image_surface_get_stride(expected) + byte]));
    return largest;
}

TEST(TextOutlines, drawnFirstAndAgainSetThePixelsThatFillingTheOutlinesWould)
{
    struct Case {
        CGTextRun run;
        CGPoint at;
        CGFloat scale = 1;
    };
    const Case cases[] = {
        {{"Preset 12", "Dosis", 400, 13}, {10, 14}},
        {{"Preset 12", "Dosis", 400, 13}, {10.25, 14.5}},
        {{"Preset 12", "Dosis", 400, 13}, {10, 14}, 1.5},
        {{"gjpqy|ÅÉ", "Dosis", 700, 17}, {31.7, 12.3}},
        {{"Osc 1", "DejaVu Sans", 400, 11}, {3.5, 20}},
    };
    const CGColor colours[] = {{0, 0, 0, 1}, {0.2, 0.5, 0.9, 0.6}};
    for (const Case& c : cases)
        for (const CGColor& colour : colours) {
            SCOPED_TRACE(c.run.text + " at " + std::to_string(c.at.x) + ", " + std::to_string(c.at.y) + " scaled "
                         + std::to_string(c.scale));
            // Drawn three times: first, again in the same place, and a whole number of pixels away
            // and back, each on a fresh canvas.
            for (const CGPoint at : {c.at, c.at, CGPoint{c.at.x + 7, c.at.y - 3}}) {
                CGBitmapContext drawn(canvas, 1);
                drawn.scaleBy(c.scale, c.scale);
                drawn.setFillColor(colour);
                drawn.draw(c.run, at);
                cairo_surface_t* expected = filledStraight(c.run, at, c.scale, colour);
                EXPECT_LE(largestDifference(drawn, expected), 1);
                cairo_surface_destroy(expected);
            }
        }
}

} // namespace
} // namespace CoreGraphics

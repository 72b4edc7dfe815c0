#pragma once

#include <cairo.h>

namespace CoreGraphics::detail {

// A CGImage's pixels: one reference to a Cairo image surface (premultiplied ARGB), released with
// it. Made by the drawing back end, which draws the image from it.
struct ImageSurface {
    explicit ImageSurface(cairo_surface_t* surface) : handle(surface) {}
    ~ImageSurface() { cairo_surface_destroy(handle); }
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    cairo_surface_t* const handle;
};

} // namespace CoreGraphics::detail

#include "CoreGraphics/CGImage.h"

#include <cairo.h>

namespace CoreGraphics {

std::shared_ptr<CGImage> CGImage::fromPNG(const std::string& path, const std::string& name)
{
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return std::make_shared<CGImage>(surface, name.empty() ? path : name);
}

CGImage::CGImage(cairo_surface_t* surface, std::string name)
    : imageSurface(surface)
    , imageName(std::move(name))
{}

CGImage::~CGImage() { cairo_surface_destroy(imageSurface); }

int CGImage::width() const { return cairo_image_surface_get_width(imageSurface); }

int CGImage::height() const { return cairo_image_surface_get_height(imageSurface); }

std::shared_ptr<CGImage> CGImage::cropping(CGRect rect) const
{
    const CGRect part = rect.intersection({{0, 0}, {double(width()), double(height())}}).integral();
    if (part.isEmpty())
        return nullptr;
    // A copy rather than a view into this image: drawn scaled, the part's edges then blend with
    // its own edge pixels, never with the neighbouring pixels of the whole image.
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(part.width()), int(part.height()));
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, imageSurface, -part.minX(), -part.minY());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return std::make_shared<CGImage>(copy, imageName);
}

bool CGImage::writePNG(const std::string& path) const
{
    return cairo_surface_write_to_png(imageSurface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::vector<std::uint8_t> CGImage::pngEncoded() const
{
    std::vector<std::uint8_t> bytes;
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(closure);
        out.insert(out.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(imageSurface, append, &bytes) != CAIRO_STATUS_SUCCESS)
        bytes.clear();
    return bytes;
}

} // namespace CoreGraphics

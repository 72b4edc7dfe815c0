/*
 * Wraps a cairo ARGB32 image surface, owned through detail::ImageSurface, behind CGImage. Images
 * come from a PNG file, from rows that a callback writes, or from copying part of another image;
 * width, height, stride and pixels are all read back from the surface. Output is a PNG file or PNG
 * bytes in memory.
 */
#include "CoreGraphics/CGImage.h"

#include "CoreGraphics/detail/ImageSurface.h"

#include <cairo.h>

namespace CoreGraphics {

std::shared_ptr<CGImage> CGImage::fromPNG(const std::string& path, const std::string& name)
{
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    // cairo returns an error surface rather than null when the file cannot be read, and that
    // surface must still be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return std::make_shared<CGImage>(std::make_unique<detail::ImageSurface>(surface), name.empty() ? path : name);
}

std::shared_ptr<CGImage> CGImage::fromRows(int width, int height, std::string name,
                                           const std::function<void(int y, std::uint32_t* row)>& writeRow)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // The stride can be larger than width * 4, so each row pointer steps by the stride; the
    // ptrdiff_t keeps y * stride from overflowing int.
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y)
        writeRow(y, reinterpret_cast<std::uint32_t*>(pixels + std::ptrdiff_t(y) * stride));
    // Tells cairo that the pixels were written behind its back, so it drops anything cached from
    // before.
    cairo_surface_mark_dirty(surface);
    return std::make_shared<CGImage>(std::make_unique<detail::ImageSurface>(surface), std::move(name));
}

CGImage::CGImage(std::unique_ptr<detail::ImageSurface> surface, std::string name)
    : imageSurface(std::move(surface))
    , imageName(std::move(name))
{}

CGImage::~CGImage() = default;

int CGImage::width() const { return cairo_image_surface_get_width(imageSurface->handle); }

int CGImage::height() const { return cairo_image_surface_get_height(imageSurface->handle); }

const unsigned char* CGImage::data() const
{
    // Flushing completes any pending cairo drawing before the raw bytes are read.
    cairo_surface_flush(imageSurface->handle);
    return cairo_image_surface_get_data(imageSurface->handle);
}

int CGImage::bytesPerRow() const { return cairo_image_surface_get_stride(imageSurface->handle); }

std::shared_ptr<CGImage> CGImage::cropping(CGRect rect) const
{
    // Example: on a 4 by 4 image, rect (-2, 1) sized 5.5 by 3 is limited to (0, 1) sized 3.5 by 3
    // and made integral as (0, 1) sized 4 by 3.
    const CGRect part = rect.intersection({{0, 0}, {double(width()), double(height())}}).integral();
    if (part.isEmpty())
        return nullptr;
    // A copy rather than a view into this image: drawn scaled, the part's edges then blend with
    // its own edge pixels, never with the neighbouring pixels of the whole image.
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(part.width()), int(part.height()));
    cairo_t* cr = cairo_create(copy);
    // Shifting the source by minus the part's origin puts pixel (minX, minY) at (0, 0) of the
    // copy.
    cairo_set_source_surface(cr, imageSurface->handle, -part.minX(), -part.minY());
    // SOURCE replaces destination pixels rather than blending over them, so alpha is copied
    // exactly.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return std::make_shared<CGImage>(std::make_unique<detail::ImageSurface>(copy), imageName);
}

bool CGImage::writePNG(const std::string& path) const
{
    return cairo_surface_write_to_png(imageSurface->handle, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::vector<std::uint8_t> CGImage::pngEncoded() const
{
    std::vector<std::uint8_t> bytes;
    // cairo calls this once for each chunk of encoded output; each chunk is appended to the vector
    // passed as the closure.
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(closure);
        out.insert(out.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(imageSurface->handle, append, &bytes) != CAIRO_STATUS_SUCCESS)
        bytes.clear();
    return bytes;
}

} // namespace CoreGraphics

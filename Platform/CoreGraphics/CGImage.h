#pragma once

#include "CoreGraphics/CGRect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CoreGraphics {

namespace detail {
struct ImageSurface;
}

// A bitmap image: width by height pixels, 8-bit premultiplied RGBA. Immutable once made.
class CGImage {
public:
    // Reads a PNG file; nullptr when it cannot be read. Unnamed, the image is named after the path.
    static std::shared_ptr<CGImage> fromPNG(const std::string& path, const std::string& name = {});

    // An image whose rows `writeRow` fills, from the top: `width` pixels to a row, each 32-bit
    // pixel premultiplied ARGB in the machine's byte order (0xAARRGGBB as a 32-bit integer).
    static std::shared_ptr<CGImage> fromRows(int width, int height, std::string name,
                                             const std::function<void(int y, std::uint32_t* row)>& writeRow);

    // Made by the drawing back end, over its pixels.
    CGImage(std::unique_ptr<detail::ImageSurface> surface, std::string name);
    ~CGImage();
    CGImage(const CGImage&) = delete;
    CGImage& operator=(const CGImage&) = delete;

    // In pixels.
    int width() const;
    int height() const;
    // What the image is called in drawing logs: its file or asset name.
    const std::string& name() const { return imageName; }
    // The part inside a rectangle in pixels, origin at the top left, sharing this image's
    // pixels; the rectangle is first limited to the image and made integral. Nullptr when
    // nothing is left.
    std::shared_ptr<CGImage> cropping(CGRect rect) const;
    // Writes the image as a PNG file; false when it cannot.
    bool writePNG(const std::string& path) const;
    // The image as the bytes of a PNG file, 8 bits per sample; empty when it cannot be encoded.
    std::vector<std::uint8_t> pngEncoded() const;

    // The pixels: rows from the top, each 32-bit pixel premultiplied ARGB in the machine's byte
    // order (0xAARRGGBB as a 32-bit integer).
    const unsigned char* data() const;
    int bytesPerRow() const;

    // The pixels, for the drawing back end.
    const detail::ImageSurface& surface() const { return *imageSurface; }

private:
    std::unique_ptr<detail::ImageSurface> imageSurface;
    std::string imageName;
};

} // namespace CoreGraphics

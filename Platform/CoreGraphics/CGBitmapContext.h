#pragma once

#include "CoreGraphics/CGContext.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CoreGraphics {

// A context that draws into pixels.
class CGBitmapContext final : public CGContext {
public:
    // One pixel, not premultiplied.
    struct Pixel {
        std::uint8_t red, green, blue, alpha;
        friend bool operator==(const Pixel&, const Pixel&) = default;
    };

    // A transparent bitmap of the size in points at scale pixels per point (each side rounded
    // up to whole pixels); user space starts with the origin at the bottom left and y up.
    CGBitmapContext(CGSize size, CGFloat scale);
    ~CGBitmapContext() override;

    int pixelsWide() const;
    int pixelsHigh() const;
    // The pixels as drawn so far, for copying to a screen: rows from the top, each 32-bit pixel
    // premultiplied ARGB in the machine's byte order (0xAARRGGBB as a 32-bit integer).
    const unsigned char* data() const;
    int bytesPerRow() const;
    // The pixel in column x and row y, row 0 at the top.
    Pixel pixel(int x, int y) const;
    // A copy of the pixels drawn so far, named for drawing logs.
    std::shared_ptr<CGImage> makeImage(const std::string& name = "bitmap context") const;
    // Writes the pixels as a PNG file (so at the context's scale); false when it cannot.
    bool writePNG(const std::string& path) const;

private:
    void renderSave() override;
    void renderRestore() override;
    void renderClip(const CGPath& path, CGPathFillRule rule, const GraphicsState& state) override;
    void renderFill(const CGPath& path, CGPathFillRule rule, const GraphicsState& state) override;
    void renderStroke(const CGPath& path, const GraphicsState& state) override;
    void renderImage(const CGImage& image, CGRect rect, const GraphicsState& state) override;
    void renderMask(const CGImage& mask, CGRect rect, const GraphicsState& state) override;
    void renderText(const CGTextRun& run, CGPoint baselineOrigin, const GraphicsState& state) override;
    void renderBeginLayer(const std::optional<CGRect>& bounds) override;
    void renderEndLayer(const GraphicsState& state) override;

    // Sets the back end's matrix to the CTM followed by the device mapping; false when the result
    // cannot be inverted (a zero scale), so that nothing is drawn.
    bool applyTransform(const CGAffineTransform& ctm);
    void replay(const CGPath& path);
    void paintImage(const CGImage& image, CGRect rect, const GraphicsState& state, bool asMask);

    // The drawing back end's pixels and its drawing state on them.
    struct Canvas;
    std::unique_ptr<Canvas> canvas;
    // Whether each open layer narrowed the clip to its bounds, innermost last.
    std::vector<bool> boundedLayers;
};

} // namespace CoreGraphics

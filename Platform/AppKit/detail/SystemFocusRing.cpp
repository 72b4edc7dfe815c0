#include "AppKit/detail/SystemFocusRing.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSView.h"

#include "CoreGraphics/CGBitmapContext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace AppKit::detail {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

namespace {

// How far the ring reaches out from the mask's edge, in points; the window redraws 4 points
// around a view whose ring comes or goes.
constexpr CGFloat ringReach = 3;

// How much of each device pixel the mask covers, 0 to 1, rows from the top.
std::vector<float> coverage(const CoreGraphics::CGBitmapContext& mask)
{
    std::vector<float> covered(static_cast<std::size_t>(mask.pixelsWide() * mask.pixelsHigh()));
    for (int y = 0; y < mask.pixelsHigh(); ++y)
        for (int x = 0; x < mask.pixelsWide(); ++x)
            covered[static_cast<std::size_t>(y * mask.pixelsWide() + x)] = mask.pixel(x, y).alpha / 255.0f;
    return covered;
}

} // namespace

void drawSystemFocusRing(NSView& view, CoreGraphics::CGContext& context)
{
    const CGRect maskBounds = view.focusRingMaskBounds();
    if (maskBounds.isEmpty())
        return;
    // The mask drawn into pixels of its own, in the view's space, with room for the ring around.
    const CGRect area = maskBounds.insetBy(-ringReach - 1, -ringReach - 1).integral();
    const CGFloat scale = context.backingScale();
    const auto mask = std::make_shared<CoreGraphics::CGBitmapContext>(area.size, scale);
    if (view.isFlipped()) {
        mask->translateBy(0, area.height());
        mask->scaleBy(1, -1);
    }
    mask->translateBy(-area.minX(), -area.minY());
    NSGraphicsContext::saveGraphicsState();
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(mask, view.isFlipped()));
    view.drawFocusRingMask();
    NSGraphicsContext::restoreGraphicsState();

    // The ring covers what lies within its reach of the mask and outside it.
    const int width = mask->pixelsWide();
    const int height = mask->pixelsHigh();
    const std::vector<float> covered = coverage(*mask);
    if (std::none_of(covered.begin(), covered.end(), [](float c) { return c > 0; }))
        return;
    const int reach = static_cast<int>(std::lround(ringReach * scale));
    std::vector<float> ring(covered.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float nearby = 0;
            for (int dy = -reach; dy <= reach && nearby < 1; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (dx * dx + dy * dy <= reach * reach && nx >= 0 && ny >= 0 && nx < width && ny < height)
                        nearby = std::max(nearby, covered[static_cast<std::size_t>(ny * width + nx)]);
                }
            const std::size_t at = static_cast<std::size_t>(y * width + x);
            ring[at] = nearby * (1 - covered[at]);
        }
    const auto colour = NSColor::keyboardFocusIndicatorColor()->cgColor().components();
    const auto image = CoreGraphics::CGImage::fromRows(width, height, "focus ring", [&](int y, std::uint32_t* row) {
        for (int x = 0; x < width; ++x) {
            const double alpha = colour[3] * ring[static_cast<std::size_t>(y * width + x)];
            const auto channel = [alpha](double value) { return static_cast<std::uint32_t>(std::lround(value * alpha * 255)); };
            row[x] = channel(1) << 24 | channel(colour[0]) << 16 | channel(colour[1]) << 8 | channel(colour[2]);
        }
    });
    // The image's top row is the mask's; in a flipped space that is the area's minimum y.
    context.saveGState();
    if (view.isFlipped()) {
        context.translateBy(0, area.minY() + area.maxY());
        context.scaleBy(1, -1);
    }
    context.draw(*image, area);
    context.restoreGState();
}

} // namespace AppKit::detail
